/*
 * Runs a real mosquitto process on behalf of a test. Starting it picks a port, writes a
 * configuration into the object's temporary folder, launches the program and then probes the port
 * until a TCP connection succeeds. Killing, freezing and thawing act on that same process through
 * signals, and the destructor ends it if it still runs.
 */
#include "KyTestBroker.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>
#include <csignal>

namespace {

// Each test runs in its own network, so the numbers only need to differ within one test.
quint16 nextPort = 18830;

} // namespace

KyTestBroker::KyTestBroker() = default;

KyTestBroker::~KyTestBroker()
{
    if (m_process.state() != QProcess::NotRunning) {
        thaw();
        m_process.kill();
        // Waits for the process to end before m_process and then m_dir, which holds the broker's
        // files, are destroyed.
        m_process.waitForFinished(5000);
    }
}

quint16 KyTestBroker::unusedPort()
{
    // Draws from the same counter as start(), so the number differs from any port a broker here
    // was given automatically.
    return nextPort++;
}

bool KyTestBroker::start()
{
    return start(Config());
}

bool KyTestBroker::start(const Config &config)
{
    const QString program = QStandardPaths::findExecutable(
        QStringLiteral("mosquitto"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    if (program.isEmpty() || !m_dir.isValid())
        return false;
    // With port 0 the first broker gets 18830 and the next draw gives 18831.
    m_port = config.port ? config.port : nextPort++;

    QByteArray text = "listener " + QByteArray::number(m_port)
        + " 127.0.0.1\n"
          "persistence false\n"
          "log_type error\n"
          // Inside the test's namespace we are root, and the broker must not switch users.
          "user root\n";
    if (config.user.isEmpty()) {
        text += "allow_anonymous true\n";
    } else {
        const QString passwords = m_dir.filePath(QStringLiteral("passwords"));
        const int rc = QProcess::execute(QStringLiteral("mosquitto_passwd"),
            {QStringLiteral("-c"), QStringLiteral("-b"), passwords, config.user, config.password});
        // execute() returns a negative value when the tool cannot be started or crashes, so that
        // ends here as well.
        if (rc != 0)
            return false;
        QFile::setPermissions(passwords, QFile::ReadOwner | QFile::WriteOwner);
        text += "allow_anonymous false\npassword_file " + passwords.toUtf8() + "\n";
    }
    QFile file(m_dir.filePath(QStringLiteral("broker.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    // Closing flushes the text to disk before the broker reads it.
    file.close();

    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(program, {QStringLiteral("-c"), file.fileName()});
    if (!m_process.waitForStarted(5000))
        return false;
    // A started process is not yet listening, hence the probing. The loop also ends when the
    // broker exits early, which QProcess can notice while qWait() runs the event loop.
    for (int i = 0; i < 100 && m_process.state() == QProcess::Running; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), m_port);
        if (probe.waitForConnected(100))
            return true;
        QTest::qWait(50);
    }
    return false;
}

void KyTestBroker::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

void KyTestBroker::freeze()
{
    // processId() is 0 when nothing runs, and signalling process 0 would stop the test's own
    // process group.
    if (m_process.processId() > 0)
        ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void KyTestBroker::thaw()
{
    if (m_process.processId() > 0)
        ::kill(pid_t(m_process.processId()), SIGCONT);
}

/*
 * Runs a Mosquitto process as a child and turns its log into events. start() writes a fresh
 * configuration, launches the program and blocks until the log reports that it runs; from then on
 * the process's signals feed readLog(), which emits clientEvent for each line it recognises. The
 * state moves between stopped, running and frozen through setState(), whether by a call or because
 * the process ended by itself. stop() also serves the destructor and restart().
 */
#include "frame/ClassroomBroker.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int startTimeoutMs = 5000;
constexpr int stopTimeoutMs = 3000;
constexpr int maxLogLine = 4096;

// The broker must not outlive the appliance, even when the appliance is killed.
class ChildProcess : public QProcess
{
protected:
    // Runs in the child between fork and exec, and the setting survives the exec. SIGKILL also
    // ends a broker that freeze() has stopped.
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};

// Mosquitto's salted SHA-512 password entry: "$6$" base64(salt) "$" base64(sha512(password salt)).
QByteArray passwordEntry(const QString &user, const QString &password)
{
    // A new salt is drawn on each call, so the same password gives a different entry at each
    // start. The password must be hashed before the salt, as Mosquitto does when it checks a
    // login.
    QByteArray salt(12, Qt::Uninitialized);
    for (char &c : salt)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    QCryptographicHash hash(QCryptographicHash::Sha512);
    hash.addData(password.toUtf8());
    hash.addData(salt);
    return user.toUtf8() + ":$6$" + salt.toBase64() + '$' + hash.result().toBase64() + '\n';
}

// Maps log lines to event names; readLog() takes the first pattern that matches. It also relies on
// the groups: "connected" has three (peer, client, details), and the subscription patterns have
// the client first and the topic last. For example, "12: panel 1 a/b" is a subscription of "panel"
// to "a/b" with QoS 1, and "12: panel a/b" its end. The slash demanded in the topic keeps other
// short log lines out.
const struct
{
    const char *event;
    QRegularExpression pattern;
} logEvents[] = {
    // Order matters: a refusal is also a disconnection.
    {"connected", QRegularExpression(QStringLiteral(R"(New client connected from (\S+) as (\S+) \(([^)]*)\))"))},
    {"refused", QRegularExpression(QStringLiteral(R"(Client (\S+) disconnected, not authori[sz]ed)"))},
    {"disconnected", QRegularExpression(QStringLiteral(R"(Client (\S+) (?:closed its connection|disconnected))"))},
    // Subscriptions are logged bare: "<time>: <client> <qos> <topic>", and without the QoS
    // when one ends.
    {"subscribed", QRegularExpression(QStringLiteral(R"(^\d+: (\S+) ([0-2]) (\S*/\S*)$)"))},
    {"unsubscribed", QRegularExpression(QStringLiteral(R"(^\d+: (\S+) (\S*/\S*)$)"))},
};

} // namespace

ClassroomBroker::ClassroomBroker(const Config &config, QObject *parent) : QObject(parent), m_config(config) { }

ClassroomBroker::~ClassroomBroker()
{
    stop();
}

QString ClassroomBroker::stateName() const
{
    // Indexed by the state's value, so the names must follow the order of the State enum.
    static const char *names[] = {"stopped", "running", "frozen"};
    return QString::fromLatin1(names[m_state]);
}

bool ClassroomBroker::writeConfig(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder for the broker");
        return false;
    }
    QByteArray conf = "per_listener_settings false\n"
                      "allow_anonymous true\n"
                      "persistence false\n"
                      "log_dest stderr\n" // unbuffered, unlike stdout into a pipe
                      "log_type error\nlog_type warning\nlog_type notice\nlog_type information\n"
                      "log_type subscribe\nlog_type unsubscribe\n"
                      "connection_messages true\n"
                      // A flood reaches a slow reader whole rather than being cut at the queue's end.
                      "max_queued_messages 0\n";
    // In a user namespace we are root, and Mosquitto would otherwise switch to a user that
    // does not exist there.
    if (::geteuid() == 0)
        conf += "user root\n";
    // With a user configured, a client that gives a name is checked against this file, while one
    // that gives none is still admitted by allow_anonymous.
    if (!m_config.user.isEmpty()) {
        QFile pw(m_dir.filePath(QStringLiteral("passwd")));
        if (!pw.open(QIODevice::WriteOnly) || pw.write(passwordEntry(m_config.user, m_config.password)) < 0) {
            *error = QStringLiteral("cannot write the broker's password file");
            return false;
        }
        pw.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        pw.close();
        conf += "password_file " + pw.fileName().toUtf8() + '\n';
    }
    conf += "listener " + QByteArray::number(m_config.port) + ' ' + m_config.address.toUtf8() + '\n';
    QFile file(m_dir.filePath(QStringLiteral("mosquitto.conf")));
    // The flush makes a write error, such as a full disk, show up here instead of as a broker that
    // fails on half a configuration.
    if (!file.open(QIODevice::WriteOnly) || file.write(conf) != conf.size() || !file.flush()) {
        *error = QStringLiteral("cannot write the broker's configuration");
        return false;
    }
    return true;
}

bool ClassroomBroker::start(QString *error)
{
    // A frozen broker counts as started too and stays frozen; only thaw() or a restart gets it
    // going.
    if (m_state != Stopped)
        return true;
    if (!writeConfig(error))
        return false;
    m_process = std::make_unique<ChildProcess>();
    // The configuration logs to stderr, so the channels are merged for readAll() to see it.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(m_config.program, {QStringLiteral("-c"), m_dir.filePath(QStringLiteral("mosquitto.conf"))});
    if (!m_process->waitForStarted(startTimeoutMs)) {
        *error = QStringLiteral("cannot start %1: %2").arg(m_config.program, m_process->errorString());
        m_process.reset();
        return false;
    }
    // Mosquitto says "running" once its listeners are open.
    QByteArray seen;
    // This wait has its own 5 s on top of those for launching the process, so start() can block
    // for about 10 s. It ends early when the process exits, for instance because the port is
    // taken.
    QDeadlineTimer deadline(startTimeoutMs);
    while (!seen.contains(" running") && m_process->state() == QProcess::Running && !deadline.hasExpired()) {
        m_process->waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        seen += m_process->readAll();
    }
    // Collects what is still in the pipe without waiting, so that the last words of a broker that
    // has just exited reach the error text.
    m_process->waitForReadyRead(0);
    seen += m_process->readAll();
    if (!seen.contains(" running")) {
        *error = QStringLiteral("the broker did not start: %1").arg(QString::fromUtf8(seen.right(maxLogLine)));
        m_process->kill();
        m_process->waitForFinished(stopTimeoutMs);
        m_process.reset();
        return false;
    }
    // The start-up output goes through the parser as well, so a client that connected during the
    // wait is not missed. The signals are connected only now, which leaves the loop above as the
    // sole reader until then.
    m_logTail = seen;
    readLog();
    connect(m_process.get(), &QProcess::readyRead, this, [this] {
        m_logTail += m_process->readAll();
        readLog();
    });
    // Covers a broker that ends by itself. The process object remains until the next start() or
    // stop() replaces or deletes it.
    connect(m_process.get(), qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
        [this] { setState(Stopped); });
    setState(Running);
    return true;
}

void ClassroomBroker::stop()
{
    if (!m_process)
        return;
    QProcess *p = m_process.get();
    // Disconnected first, so that the waits below cannot run the handlers; the state then changes
    // once, at the end. Log lines written during the shutdown are not reported.
    p->disconnect(this);
    // A stopped process does not act on SIGTERM until it is continued; without this the wait would
    // run its full 3 s and end in a kill.
    if (m_state == Frozen)
        ::kill(static_cast<pid_t>(p->processId()), SIGCONT);
    p->terminate();
    if (!p->waitForFinished(stopTimeoutMs)) {
        p->kill();
        p->waitForFinished(stopTimeoutMs);
    }
    m_process.reset();
    setState(Stopped);
}

bool ClassroomBroker::restart(QString *error)
{
    stop();
    return start(error);
}

// SIGSTOP halts the process but leaves its sockets open, so clients meet silence instead of a
// disconnection, and what they send waits in the kernel's buffers until thaw().
bool ClassroomBroker::freeze()
{
    if (m_state != Running)
        return false;
    ::kill(static_cast<pid_t>(m_process->processId()), SIGSTOP);
    setState(Frozen);
    return true;
}

bool ClassroomBroker::thaw()
{
    if (m_state != Frozen)
        return false;
    ::kill(static_cast<pid_t>(m_process->processId()), SIGCONT);
    setState(Running);
    return true;
}

void ClassroomBroker::setState(State state)
{
    // Signals real changes only: calling stop() after the broker has died by itself does not
    // report "stopped" twice.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void ClassroomBroker::readLog()
{
    int end;
    // Takes complete lines only; a partial last line stays in m_logTail until the next output
    // completes it.
    while ((end = m_logTail.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_logTail.left(end));
        m_logTail.remove(0, end + 1);
        for (const auto &e : logEvents) {
            const auto m = e.pattern.match(line);
            if (!m.hasMatch())
                continue;
            QJsonObject event{{QStringLiteral("event"), QLatin1String(e.event)}};
            // Tested by name before the group count, because "subscribed" also captures three
            // groups and would otherwise be read as a connection.
            if (qstrcmp(e.event, "subscribed") == 0 || qstrcmp(e.event, "unsubscribed") == 0) {
                event.insert(QStringLiteral("clientId"), m.captured(1));
                event.insert(QStringLiteral("topic"), m.captured(m.lastCapturedIndex()));
            } else if (m.lastCapturedIndex() == 3) {
                event.insert(QStringLiteral("peer"), m.captured(1));
                event.insert(QStringLiteral("clientId"), m.captured(2));
                static const QRegularExpression user(QStringLiteral(R"(u'([^']*)')"));
                // The user stands in the details as u'name'; without one, "user" is empty.
                event.insert(QStringLiteral("user"), user.match(m.captured(3)).captured(1));
            } else {
                event.insert(QStringLiteral("clientId"), m.captured(1));
            }
            Q_EMIT clientEvent(event);
            break;
        }
    }
    // What remains has no line end; dropping it beyond 4096 bytes keeps the buffer from growing
    // without limit.
    if (m_logTail.size() > maxLogLine)
        m_logTail.clear();
}

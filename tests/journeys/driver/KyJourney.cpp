/*
 * Runs the two kinds of process a journey needs, appliances on addresses of a private network and
 * the program under test, and drives the program as a user would. A started program gets its own
 * folder and the path of a local socket; once the socket accepts a connection, each question or
 * command is one line of JSON sent through request(), and most other methods are thin wrappers
 * over that. Taps, typing and keys go through xdotool at coordinates that the socket reported. So
 * start() has to succeed before anything else is asked, and stop() ends the run and then searches
 * what it left on disk.
 */
#include "KyJourney.h"

#include "KyClassroomSecrets.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace KyJourney {

namespace {

constexpr int pollMs = 20;
// Applies to each step on its own: endProcess() can spend it twice, 5 s after the polite request
// and 5 s after the kill.
constexpr int stopTimeoutMs = 5000;

// Accepts null and a process that has already ended, so the stop methods may be called before a
// start and more than once.
void endProcess(QProcess *p)
{
    if (!p || p->state() == QProcess::NotRunning)
        return;
    p->terminate();
    if (!p->waitForFinished(stopTimeoutMs)) {
        p->kill();
        p->waitForFinished(stopTimeoutMs);
    }
}

// What a child printed so far, kept (its last part) so that every call sees all of it.
QString collectOutput(QProcess *p, QByteArray &kept)
{
    // Reading drains the process's channel, so older output exists only in `kept`; past 65536
    // bytes its beginning is dropped and the newest part stays.
    constexpr int maxKeptBytes = 64 * 1024;
    if (p)
        kept += p->readAll();
    if (kept.size() > maxKeptBytes)
        kept = kept.right(maxKeptBytes);
    return QString::fromUtf8(kept);
}

// Lies in the build tree and not in the program's own folder, so the pictures are kept apart from
// the files that the run leaves behind.
QString screenshotsDir()
{
    return binaryDir() + QStringLiteral("/screenshots");
}

} // namespace

// Waits in an event loop, not in a sleep, so timers, sockets and child processes of the test are
// still served meanwhile.
void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString sourceDir()
{
    return QStringLiteral(KY_SOURCE_DIR);
}

QString binaryDir()
{
    return QStringLiteral(KY_BINARY_DIR);
}

// Only stores the values and points the control client at the address; no process exists until
// start().
Appliance::Appliance(const QString &name, const QString &address, const QStringList &extraArguments)
    : m_name(name), m_address(address), m_arguments(extraArguments), m_control(address)
{ }

Appliance::~Appliance()
{
    stop();
}

// Returns true once the control client finds the appliance ready. The wait for the process to
// start and the wait for readiness each get the full `timeoutMs`, so a call can take about twice
// that.
bool Appliance::start(int timeoutMs)
{
    if (qEnvironmentVariableIsEmpty("KY_PRIVNET_DIR")) {
        qWarning("KyJourney: appliances need the private network (run under scripts/isolate)");
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // The name and address appear twice: first for the script that provides the host, then, behind
    // "--", as options of the KyClassroom command it is to run. Extra arguments come last and so
    // reach KyClassroom, not the script.
    QStringList args{m_name, m_address, QStringLiteral("--"), binaryDir() + QStringLiteral("/bin/KyClassroom"),
        QStringLiteral("--name"), m_name, QStringLiteral("--address"), m_address};
    args += m_arguments;
    m_process->start(sourceDir() + QStringLiteral("/scripts/privnet-host"), args);
    if (!m_process->waitForStarted(timeoutMs))
        return false;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
        // Waits in slices of at most a second and looks at the process between them, so an
        // appliance that exits early ends the loop before the deadline. With 2500 ms left the
        // slices are 1000, 1000 and 500.
        if (m_control.waitReady(qMin<qint64>(1000, deadline.remainingTime())))
            return true;
    }
    qWarning("KyJourney: appliance %s did not come up: %s", qPrintable(m_name), qPrintable(output()));
    return false;
}

void Appliance::stop()
{
    endProcess(m_process.get());
}

bool Appliance::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString Appliance::output() const
{
    return collectOutput(m_process.get(), m_output);
}

Program::Program() = default;

// A test function that returns early on a failed check still ends its program here, and the search
// for secrets still runs.
Program::~Program()
{
    stop();
}

bool Program::start()
{
    return start(Options());
}

// Calling it again restarts the program in the same folder, with the files of the run before still
// there. One deadline covers both the attempts to execute the copy and the wait for its socket.
bool Program::start(const Options &options, int timeoutMs)
{
    // Has to come before the files are written: the executable is replaced below, and the old run
    // is searched before its files can change.
    stop();
    if (!m_dir.isValid()) {
        qWarning("KyJourney: no folder for the program: %s", qPrintable(m_dir.errorString()));
        return false;
    }
    if (!writeFiles(options)) {
        qWarning("KyJourney: the program's files could not be written in %s", qPrintable(folder()));
        return false;
    }
    const QString app = folder();
    const QString copy = app + QStringLiteral("/KyControlGui");

    const QString socketPath = m_dir.filePath(QStringLiteral("driver.sock"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Home and runtime directory both lie inside the temporary folder, which keeps the user's own
    // settings out of the run and puts what is written there within reach of leakedSecrets().
    env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("KY_TEST_DRIVER"), socketPath);
    env.insert(QStringLiteral("KY_TEST_SHOTS"), screenshotsDir());
    // Inserted last, so a journey can override any of the variables set above.
    env.insert(options.environment);
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setProcessEnvironment(env);
    m_process->setWorkingDirectory(app);
    QDeadlineTimer deadline(timeoutMs);
    // A copy just written can be briefly "busy" for exec while another fork of this process
    // still holds it open: try again within the time given.
    for (;;) {
        m_process->start(copy, options.arguments);
        if (m_process->waitForStarted(timeoutMs))
            break;
        qWarning("KyJourney: the program did not start: %s", qPrintable(m_process->errorString()));
        if (deadline.hasExpired())
            return false;
        pause(pollMs);
    }
    while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
        // The process runs before its socket listens, so early attempts are expected to fail. Each
        // gets 100 ms, followed by a 20 ms pause.
        if (attach(socketPath, pollMs * 5))
            return true;
        pause(pollMs);
    }
    qWarning("KyJourney: the program did not open its test port: %s", qPrintable(output()));
    return false;
}

// Prepares the folder for one run: a fresh copy of the executable, the config folder, and the
// files the journey asked for. Returns false at the first of these that fails, apart from the
// folders made for single files, whose failure shows when the file is opened.
bool Program::writeFiles(const Options &options)
{
    // The program keeps config and logs beside its executable: give it a folder of its own.
    const QDir app(folder());
    const QString binary
        = options.binary.isEmpty() ? binaryDir() + QStringLiteral("/bin/KyControlGui") : options.binary;
    const QString copy = app.filePath(QStringLiteral("KyControlGui"));
    // QFile::copy() refuses to overwrite, so without this a restart would fail on the copy of the
    // run before.
    QFile::remove(copy);
    if (!QDir().mkpath(app.filePath(QStringLiteral("config"))) || !QFile::copy(binary, copy))
        return false;
    QMap<QString, QByteArray> files = options.files;
    // A restart of the same program keeps what it wrote itself.
    if (!files.contains(QStringLiteral("config/guiconfig.ini")) && !app.exists(QStringLiteral("config/guiconfig.ini")))
        files.insert(QStringLiteral("config/guiconfig.ini"), "[App]\nlanguage=" + options.language.toUtf8() + '\n');
    for (auto it = files.begin(); it != files.end(); ++it) {
        // Cleaning resolves ".." before the check, so a key such as "../app2/x" is refused. The
        // slash in the comparison matters: ".../app2/x" does begin with ".../app", but not with
        // ".../app/".
        const QString path = QDir::cleanPath(app.filePath(it.key()));
        if (!path.startsWith(app.path() + QLatin1Char('/')))
            return false;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// Makes one attempt with a new socket and leaves m_socket null on failure, which request() reports
// as "not attached".
bool Program::attach(const QString &socketPath, int timeoutMs)
{
    m_socket = std::make_unique<QLocalSocket>();
    // Half a line from an earlier connection would otherwise be glued to the first answer of this
    // one.
    m_buffer.clear();
    QEventLoop loop;
    QObject::connect(m_socket.get(), &QLocalSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(m_socket.get(), &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    // Bounds the wait even when the error signal came during connectToServer(), before the loop
    // ran to be quit by it.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    m_socket->connectToServer(socketPath);
    if (m_socket->state() != QLocalSocket::ConnectedState)
        loop.exec();
    if (m_socket->state() == QLocalSocket::ConnectedState)
        return true;
    m_socket.reset();
    return false;
}

void Program::stop()
{
    m_socket.reset();
    // Noted before the process is ended, because afterwards it can no longer be told. A second
    // stop(), such as the destructor's after an explicit one, then skips the search.
    const bool ran = m_process && m_process->state() != QProcess::NotRunning;
    endProcess(m_process.get());
    // Every journey doubles as a check that no secret reaches the program's logs or settings.
    const QStringList leaks = ran ? leakedSecrets() : QStringList();
    if (!leaks.isEmpty())
        qFatal("KyJourney: secrets in the program's files: %s", qPrintable(leaks.join(QStringLiteral(", "))));
}

// Returns one entry for each pair of file and matching pattern, with the path relative to the
// temporary folder; an empty list means no match.
QStringList Program::leakedSecrets() const
{
    QStringList leaks;
    if (!m_dir.isValid())
        return leaks;
    QList<QRegularExpression> patterns;
    // Escaped, so that characters such as "." or "+" in a text stand for themselves.
    for (QLatin1String secret : KyClassroomSecrets::texts)
        patterns.append(QRegularExpression(QRegularExpression::escape(secret)));
    // The broker password that the appliance hands out by default.
    patterns.append(QRegularExpression(QRegularExpression::escape(QStringLiteral(KY_CLASSROOM_MQTT_PASSWORD))));
    // A number only as a whole quoted or assigned value: thread ids and sizes are numbers too.
    for (QLatin1String secret : KyClassroomSecrets::numbers)
        patterns.append(
            QRegularExpression(QStringLiteral("(\"|=)%1(\"|\\s|$)").arg(secret), QRegularExpression::MultilineOption));
    QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The copied executable is input to the run, not something the program wrote; links are
        // left out so that the search stays with files that really lie in the folder.
        if (it.fileName() == QLatin1String("KyControlGui") || it.fileInfo().isSymLink())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression &pattern : patterns) {
            if (text.contains(pattern))
                leaks.append(QDir(m_dir.path()).relativeFilePath(path) + QStringLiteral(": ") + pattern.pattern());
        }
    }
    return leaks;
}

bool Program::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString Program::folder() const
{
    return m_dir.filePath(QStringLiteral("app"));
}

QString Program::output() const
{
    return collectOutput(m_process.get(), m_output);
}

// Sends one request and returns the answer with the same id. It does not fail by exception or
// null: without a connection or an answer in time it returns an object with "ok" false and an
// "error" text, so callers can read their field and get its default.
QJsonObject Program::request(QJsonObject request, int timeoutMs)
{
    if (!m_socket || m_socket->state() != QLocalSocket::ConnectedState)
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("not attached")}};
    // Ids keep rising across restarts. If request 7 times out and its answer arrives during
    // request 8, the id differs and the line is dropped instead of being taken for the answer to
    // 8.
    const int id = m_nextId++;
    request.insert(QStringLiteral("id"), id);
    m_socket->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    QDeadlineTimer deadline(timeoutMs);
    // A local event loop, not a blocking read: the port may live in this very process.
    while (!deadline.hasExpired()) {
        int end;
        // One read can bring several lines or only part of one: whole lines are taken off the
        // front, and a rest without a newline stays in the buffer for the next read.
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QJsonObject answer = QJsonDocument::fromJson(m_buffer.left(end)).object();
            m_buffer.remove(0, end + 1);
            if (answer.value(QStringLiteral("id")).toInt() == id)
                return answer;
        }
        QEventLoop loop;
        QObject::connect(m_socket.get(), &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
        QObject::connect(m_socket.get(), &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(qMax<qint64>(1, deadline.remainingTime()), &loop, &QEventLoop::quit);
        // Data that has already arrived would not signal readyRead again, so waiting for it here
        // could last until the time-out.
        if (!m_socket->bytesAvailable())
            loop.exec();
        m_buffer += m_socket->readAll();
        if (m_socket->state() != QLocalSocket::ConnectedState)
            break;
    }
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("no answer from the test port")}};
}

QString Program::text(const QString &name)
{
    return request({{QStringLiteral("cmd"), QStringLiteral("text")}, {QStringLiteral("name"), name}})
        .value(QStringLiteral("text"))
        .toString();
}

// False also when the widget is not found or the port does not answer, so a false result alone
// does not prove that a widget is hidden.
bool Program::isVisible(const QString &name)
{
    return request({{QStringLiteral("cmd"), QStringLiteral("visible")}, {QStringLiteral("name"), name}})
        .value(QStringLiteral("visible"))
        .toBool();
}

// Returns true as soon as one of `landings` is visible, whether a tap or the program itself led
// there.
bool Program::joinFirstDevice(int timeoutMs, const QStringList &landings)
{
    QDeadlineTimer deadline(timeoutMs);
    // "Join Device" lies in the lower right corner of the first card (526 x 282, 20 from the view).
    // The cards are scaled with the screen (in its pixels, as the port reports them).
    const QStringList screen = qEnvironmentVariable("KY_ISOLATE_SCREEN", QStringLiteral("1920x1080")).split('x');
    const double w = screen.value(0).toDouble(), h = screen.value(1).toDouble();
    // Takes the smaller of the two ratios to 1920x1080. On 1280x800 that is 1280 / 1920 = 0.667,
    // which puts the tap 317 right of and 173 below the view's corner instead of 476 and 260; on
    // 3840x1080 the height decides and the scale stays 1.
    const double scale = w * 9 > h * 16 ? h / 1080 : w / 1920;
    const auto landed
        = [&] { return std::any_of(landings.begin(), landings.end(), [&](const QString &n) { return isVisible(n); }); };
    const auto wait = [&](int ms) {
        QDeadlineTimer step(ms);
        while (!landed() && !step.hasExpired() && !deadline.hasExpired()) {
            QEventLoop pause;
            QTimer::singleShot(50, &pause, &QEventLoop::quit);
            pause.exec();
        }
    };
    // A program that remembers the appliance may join by itself. Otherwise the card may still be
    // settling after the search: tap until the program leaves the browser, and never tap the
    // page that replaced it.
    while (!landed() && !deadline.hasExpired()) {
        // Asked anew in each round, because the view may have moved or gone since the last tap.
        const QJsonObject cards
            = isVisible(QStringLiteral("searchView")) ? find(QStringLiteral("searchView/iconView")) : QJsonObject();
        if (!cards.value(QStringLiteral("found")).toBool()) {
            wait(50);
            continue;
        }
        const QString x = QString::number(cards.value(QStringLiteral("x")).toInt() + int((20 + 526 - 20 - 50) * scale));
        const QString y = QString::number(cards.value(QStringLiteral("y")).toInt() + int((20 + 282 - 20 - 22) * scale));
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), x, y, QStringLiteral("click"),
            QStringLiteral("1")});
        // Gives the tap a second to take effect before the next one, but returns as soon as a
        // landing shows.
        wait(1000);
    }
    // Asked once more rather than derived from the deadline, so a landing in the last moment still
    // counts.
    return landed();
}

// Changes the page from the appliance's side and lets the program follow. Any of `landmarks`
// counts as arrival, but the wait in each round is for the first, so the one most likely to appear
// belongs at the front.
bool Program::followToSettings(Appliance &room, const QStringList &landmarks, int attempts)
{
    const auto arrived = [&] {
        return std::any_of(landmarks.begin(), landmarks.end(), [&](const QString &n) { return isVisible(n); });
    };
    for (int attempt = 0; attempt < attempts && !arrived(); ++attempt) {
        // Going through page type 0 first makes every attempt a change to type 9, rather than the
        // same state set once more.
        room.control().setState(QStringLiteral("manager"),
            {{QStringLiteral("page"), QJsonObject{{QStringLiteral("type"), 0}, {QStringLiteral("last_type"), 9}}}});
        room.control().setState(QStringLiteral("manager"),
            {{QStringLiteral("page"), QJsonObject{{QStringLiteral("type"), 9}, {QStringLiteral("last_type"), 0}}}});
        waitVisible(landmarks.value(0), true, 3000);
    }
    return arrived();
}

// Taps one key per character, so "12" taps pbN1 and then pbN2. True means that all the taps went
// out, not that the pin was accepted; the caller has to wait for the page behind it.
bool Program::enterAdvanced(const QString &pin)
{
    if (!tap(QStringLiteral("pbSAdvanced")))
        return false;
    for (const QChar digit : pin) {
        if (!tap(QStringLiteral("pbN") + digit))
            return false;
    }
    return true;
}

// True says that the click was sent, not that the program reacted to it. A widget that is missing
// or still hidden after scrolling gives false without a click.
bool Program::tap(const QString &name)
{
    // Scrolled into view first, as a user would before tapping.
    const QJsonObject w = request({{QStringLiteral("cmd"), QStringLiteral("reveal")}, {QStringLiteral("name"), name}});
    if (!w.value(QStringLiteral("found")).toBool() || !w.value(QStringLiteral("visible")).toBool())
        return false;
    const QString x = QString::number(w.value(QStringLiteral("cx")).toInt());
    const QString y = QString::number(w.value(QStringLiteral("cy")).toInt());
    const int rc = xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), x, y, QStringLiteral("click"), QStringLiteral("1")});
    // Only -2 means that xdotool could not be started; a run that failed or hung gives another
    // value and is not replaced by a synthetic click.
    if (rc == -2) {
        // No xdotool: the port's synthetic click still reaches the widget.
        return request({{QStringLiteral("cmd"), QStringLiteral("click")}, {QStringLiteral("name"), name}})
            .value(QStringLiteral("ok"))
            .toBool();
    }
    return rc == 0;
}

// For buttons whose first tap may be lost: up to three taps, each with 4 s for the landmark to
// appear. The button is tapped again after a miss, so a second tap on it must do no harm.
bool Program::tapUntil(const QString &button, const QString &landmark)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (tap(button) && waitVisible(landmark, true, 4000))
            return true;
    }
    return false;
}

// The tap puts the pointer on the field and has to come first. The "--" keeps a text that begins
// with a dash from being read as an option.
bool Program::type(const QString &name, const QString &text)
{
    // The keyboard follows the pointer on the test's bare X server.
    return tap(name)
        && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), QStringLiteral("--"), text})
        == 0;
}

bool Program::key(const QString &keys)
{
    return xdotool({QStringLiteral("key"), QStringLiteral("--"), keys}) == 0;
}

// Returns xdotool's exit code, -1 when it crashed or had to be killed after 5 s, and -2 when it
// did not start.
int Program::xdotool(const QStringList &given)
{
    QStringList arguments = given;
    // "mousemove --sync" to where the pointer already is waits for a motion that never comes,
    // and the click after it is never sent; without the wait the events still arrive in order.
    if (arguments.size() >= 4 && arguments.at(0) == QLatin1String("mousemove")
        && arguments.at(1) == QLatin1String("--sync")) {
        // The second of two taps at 640, 360 thus goes out as "mousemove 640 360 click 1". Only
        // moves made through this method are remembered, so a test that moves the pointer by other
        // means must not leave it on the next target.
        const QStringList target = arguments.mid(2, 2);
        if (target == m_pointer)
            arguments.removeAt(1);
        m_pointer = target;
    }
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    if (!p.waitForStarted(stopTimeoutMs))
        return -2;
    // Keep serving this process's events meanwhile: the widget may live here.
    QEventLoop loop;
    QObject::connect(&p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    QTimer::singleShot(stopTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(stopTimeoutMs);
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The port does the waiting and is given `timeoutMs`; the local wait is 2 s longer, so for 10000
// the port's own refusal can still arrive within 12000 and is not left over for the next request.
bool Program::waitText(const QString &name, const QString &text, int timeoutMs)
{
    return request({{QStringLiteral("cmd"), QStringLiteral("waitText")}, {QStringLiteral("name"), name},
                       {QStringLiteral("text"), text}, {QStringLiteral("timeoutMs"), timeoutMs}},
        timeoutMs + 2000)
        .value(QStringLiteral("ok"))
        .toBool();
}

// Tries until the window is gone, at most five times with up to a second each. A window that is
// not visible at the start counts as answered, so the caller has to check first that it is up.
bool Program::answer(const QString &window, const QString &button)
{
    for (int attempt = 0; attempt < 5 && isVisible(window); ++attempt) {
        // Two real taps come first, as a user would do it; after that the port clicks the button
        // directly, which does not depend on where the pointer lands.
        if (attempt < 2)
            tap(button);
        else
            request({{QStringLiteral("cmd"), QStringLiteral("click")}, {QStringLiteral("name"), button}});
        waitVisible(window, false, 1000);
    }
    return !isVisible(window);
}

bool Program::waitVisible(const QString &name, bool visible, int timeoutMs)
{
    return request({{QStringLiteral("cmd"), QStringLiteral("waitVisible")}, {QStringLiteral("name"), name},
                       {QStringLiteral("visible"), visible}, {QStringLiteral("timeoutMs"), timeoutMs}},
        timeoutMs + 2000)
        .value(QStringLiteral("ok"))
        .toBool();
}

// Returns the path the port reports, or an empty string when the request fails.
QString Program::screenshot(const QString &name, bool settle)
{
    return request({{QStringLiteral("cmd"), QStringLiteral("screenshot")}, {QStringLiteral("file"), name},
                       {QStringLiteral("settle"), settle}},
        10000)
        .value(QStringLiteral("path"))
        .toString();
}

int Program::longestPauseMs(bool reset)
{
    const QJsonObject r = request({{QStringLiteral("cmd"), QStringLiteral("loop")}, {QStringLiteral("reset"), reset}});
    // -1 keeps a failed request apart from a real pause of 0 ms.
    return r.value(QStringLiteral("ok")).toBool() ? r.value(QStringLiteral("longestPauseMs")).toInt() : -1;
}

qint64 Program::pid() const
{
    return m_process ? m_process->processId() : 0;
}

// Reads Linux's /proc. For a process that is gone the status file does not open, and the untouched
// default values are returned.
ProcessStats processStats(qint64 pid)
{
    ProcessStats stats;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return stats;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // Runs of tabs and spaces become single spaces, so "VmRSS:   51200 kB" splits into three
        // parts and the second is the number.
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "VmRSS:")
            stats.rssKiB = parts[1].toLongLong();
        else if (parts[0] == "Threads:")
            stats.threads = parts[1].toInt();
    }
    // The entries are links, and those of sockets and pipes point to no real file; QDir lists such
    // links only with the System filter.
    stats.descriptors = static_cast<int>(QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                                             .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                                             .size());
    return stats;
}

QString screenSize()
{
    return qEnvironmentVariable("KY_ISOLATE_SCREEN", QStringLiteral("1920x1080"));
}

// Belongs in a test's _data function. At 1920x1080 it adds five rows; at other screen sizes only
// en_US, so the languages are not multiplied by the sizes.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    const bool fullHd = screenSize() == QLatin1String("1920x1080");
    for (const char *language : {"en_US", "zh_CN", "it_IT", "ja_JP", "ko_KR"}) {
        if (fullHd || QByteArray(language) == "en_US")
            QTest::newRow(language) << QString::fromLatin1(language);
    }
}

} // namespace KyJourney

/*
 * Brings the program to a page, with a question open on it if the case names one, disturbs it with
 * one fault and checks that it can be used again. The tables of pages, dialogs and "yes" commands
 * drive both the list of cases and the steps of a run. begin() has to come first, since it gives
 * the appliance the PIN that openPage() types and joins the program to it. run() then opens,
 * empties the appliance's logs, applies the fault, checks, and puts the simulated state back. The
 * steps that report in text return an empty string for success, and the counts taken from the logs
 * mean "since the fault" only because of that emptying.
 */
#include "KyJourneyFaults.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace KyJourney::Faults {
namespace {

// Shared by begin(), which stores it on the appliance, and openPage(), which taps it digit by
// digit; each character must have a keypad button named "pbN" plus that character.
const QString Pin = QStringLiteral("246810");

// Rows are told apart by name, not by number: "setting" and "setting-advanced" are both page 9 and
// differ only in the landmark.
struct Page
{
    const char *name;
    int type; // the appliance's page number; -1: reached by a tap from home
    // The widget whose visibility counts as "this page shows", for opening a page, for finding any
    // working page and for joining again.
    const char *landmark;
};

// "setting-advanced" is the administrator's column of the settings page, behind the PIN.
const Page Pages[] = {
    {"home", 0, "pbLive"},
    {"live", 1, "KyPageLive"},
    {"keying", 2, "KyPageVK"},
    {"file", 8, "KyPageFile"},
    {"setting", 9, "pbSBase"},
    {"setting-advanced", 9, "pbANetwork"},
    {"call", 6, "KySipH323CallWidget"},
    {"networkcheck", 10, "KyNetworkCheck"},
    {"remote", -1, "btnRemoteList"},
};

struct Dialog
{
    const char *page;
    const char *name;
    const char *window; // null: no question; the page's pictures must move again
    // Path of the button that declines, handed to Program::answer() by check(); a button that
    // agrees here would send the very command that unasked() looks for.
    const char *cancel;
};

const Dialog Dialogs[] = {
    {"home", "reboot", "KyPageBlockDialog", "KyPageBlockDialog/cancelBtn"},
    {"home", "shutdown", "KyPageBlockDialog", "KyPageBlockDialog/cancelBtn"},
    {"home", "update", "KyUpdateInfoDialog", "KyUpdateInfoDialog/pbCancel"},
    {"file", "delete", "KyAskDialog", "KyAskDialog/cancelBtn"},
    {"call", "add", "KyCallAddWidget", "KyCallAddWidget/pushButton"},
    {"home", "wifi", "KyWifiConnectDialog", "KyWifiConnectDialog/cancelBtn"},
    {"home", "logout", "KyPageBlockDialog", "KyPageBlockDialog/cancelBtn"},
    {"home", "restart", "KyCountdownDialog", "KyCountdownDialog/pbCancel"},
    {"live", "pictures", nullptr, nullptr},
    {"setting-advanced", "restore", "KyRestoreDefaultDialog", "KyRestoreDefaultDialog/pbCancel"},
};

// What only a "yes" sends: type, command and, where the command also does harmless things
// (the silent update check), its "func".
struct Yes
{
    const char *type;
    const char *cmd;
    const char *func;
};
// A null cmd is left out of the filter, so any message of that type counts; a null func accepts
// whatever func the message carries. Only "update" needs both: "online" alone is no proof of a
// yes, "online" with "start" is.
const Yes YesCommands[] = {
    {"mcu", "reboot", nullptr},
    {"mcu", "shutdown", nullptr},
    {"file", "deleteFile", nullptr},
    {"recycle_bin", "del", nullptr},
    {"recycle_bin", "clear", nullptr},
    {"user", "logout", nullptr},
    {"update", "online", "start"},
    {"restore_default_config", nullptr, nullptr},
    {"wifi", "connect", nullptr},
};

// Sampled pixels that differ clearly between two pictures of one size: a frozen picture gives
// none, the test pattern's moving ball some hundreds.
int changedPixels(const QImage &a, const QImage &b)
{
    // Pictures of different sizes count as unchanged, the same answer as for a frozen picture.
    if (a.size() != b.size())
        return 0;
    int changed = 0;
    // Every second pixel of every second row, without the border: about one pixel in four. A 100 x
    // 60 picture gives 49 x 29 = 1421 samples.
    for (int y = 1; y < a.height() - 1; y += 2) {
        for (int x = 1; x < a.width() - 1; x += 2) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The three channel differences are added up: 20 + 20 + 20 = 60 is still noise, 21 +
            // 20 + 20 counts as a change.
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 60)
                ++changed;
        }
    }
    return changed;
}

// The pointer leads into the static table, so it stays valid; null for an unknown name, which
// openPage() reports as a failure.
const Page *pageNamed(const QString &name)
{
    for (const Page &p : Pages) {
        if (name == QLatin1String(p.name))
            return &p;
    }
    return nullptr;
}

const Dialog *dialogNamed(const QString &page, const QString &name)
{
    for (const Dialog &d : Dialogs) {
        if (page == QLatin1String(d.page) && name == QLatin1String(d.name))
            return &d;
    }
    return nullptr;
}

// A fault's own length (how long the broker stays down or the video stalls), not a wait.
bool until(const std::function<bool()> &condition, int timeoutMs)
{
    // The condition is tested before the clock, so it runs at least once even with a time-out of
    // 0, and once more after the last pause. Time spent inside the condition, such as a request to
    // the program, can carry the wait past the deadline.
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        pause(100);
    }
    return true;
}

} // namespace

QList<Case> cases()
{
    // Each page comes first without a dialog, then once for each of its dialogs: "file" gives
    // {file, ""} and {file, delete}. The 9 pages and 10 dialogs make 19 cases. A dialog whose page
    // has no row in Pages would never be listed.
    QList<Case> all;
    for (const Page &p : Pages) {
        all.append({QLatin1String(p.name), {}});
        for (const Dialog &d : Dialogs) {
            if (qstrcmp(d.page, p.name) == 0)
                all.append({QLatin1String(p.name), QLatin1String(d.name)});
        }
    }
    return all;
}

QList<Fault> faults()
{
    return {Fault::Broker, Fault::Video, Fault::Page, Fault::Leave};
}

QList<Fault> faultsFor(const Case &at)
{
    // Opening acts on the live page's streams, so only the "pictures" case gets it: 18 cases with
    // 4 faults and one with 5 make 77 pairs.
    QList<Fault> all = faults();
    if (at.dialog == QLatin1String("pictures"))
        all.append(Fault::Opening);
    return all;
}

QString name(Fault fault)
{
    switch (fault) {
    case Fault::Broker:
        return QStringLiteral("broker");
    case Fault::Video:
        return QStringLiteral("video");
    case Fault::Page:
        return QStringLiteral("page");
    case Fault::Leave:
        return QStringLiteral("leave");
    case Fault::Opening:
        return QStringLiteral("opening");
    }
    return {};
}

// Neither object can be copied, so the walk refers to the caller's own and both must outlive it.
Walk::Walk(Appliance &room, Program &program) : m_room(room), m_program(program) { }

bool Walk::begin()
{
    // The whole setup object is read, changed in one key and sent back, so its other values go
    // along with the new PIN.
    QJsonObject setup = m_room.control().state(QStringLiteral("manager")).value(QStringLiteral("setup")).toObject();
    setup.insert(QStringLiteral("adminPass"), Pin);
    if (!m_room.control().setState(QStringLiteral("manager"), {{QStringLiteral("setup"), setup}}))
        return false;
    return m_program.joinFirstDevice(30000);
}

int Walk::joins()
{
    // Counts the program's announcements in the appliance's log. As run() empties that log just
    // before the fault, anything above 0 means that the program announced itself afterwards.
    return m_room.control()
        .received({{QStringLiteral("to"), QStringLiteral("tools")}, {QStringLiteral("type"), QStringLiteral("device")},
            {QStringLiteral("cmd"), QStringLiteral("gui_online")}})
        .size();
}

bool Walk::onWorkingPage()
{
    for (const Page &p : Pages) {
        if (m_program.isVisible(QLatin1String(p.landmark)))
            return true;
    }
    return false;
}

int Walk::appliancePage()
{
    // -1 when the appliance reports no page number; it equals none of the page types that
    // followTo() is called with.
    return m_room.control()
        .state(QStringLiteral("manager"))
        .value(QStringLiteral("page"))
        .toObject()
        .value(QStringLiteral("type"))
        .toInt(-1);
}

bool Walk::anyVisible(const QStringList &landmarks)
{
    return std::any_of(landmarks.begin(), landmarks.end(), [&](const QString &n) { return m_program.isVisible(n); });
}

bool Walk::followTo(int pageType, const QStringList &landmarks)
{
    // Each attempt waits up to 4 s for a landmark and then up to 3 s for home, so four failed
    // attempts take about 28 s plus the requests.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A program that joined again follows the appliance's page: only a page the appliance
        // also reports stays put.
        if (appliancePage() == pageType && anyVisible(landmarks))
            return true;
        m_room.control().setState(QStringLiteral("manager"),
            {{QStringLiteral("page"),
                QJsonObject{{QStringLiteral("type"), pageType}, {QStringLiteral("last_type"), appliancePage()}}}});
        if (until([&] { return anyVisible(landmarks); }, 4000))
            return true;
        // Back to home, so that for any other target the next attempt is again a change of page.
        // Whether home really shows is not tested, as the next attempt decides.
        m_room.control().setState(QStringLiteral("manager"),
            {{QStringLiteral("page"), QJsonObject{{QStringLiteral("type"), 0}, {QStringLiteral("last_type"), 0}}}});
        m_program.waitVisible(QStringLiteral("pbLive"), true, 3000);
    }
    return false;
}

bool Walk::openPage(const QString &page)
{
    const Page *p = pageNamed(page);
    if (!p)
        return false;
    const QString landmark = QLatin1String(p->landmark);
    // This page has no number that the appliance could report, so the way leads over home and a
    // real tap.
    if (page == QLatin1String("remote"))
        return followTo(0, {QStringLiteral("pbActivity")})
            && m_program.tapUntil(QStringLiteral("pbActivity"), landmark);
    // The settings page opens on the column last shown.
    const QStringList settings{QStringLiteral("pbSBase"), QStringLiteral("pbANetwork")};
    if (page == QLatin1String("setting"))
        return followTo(9, settings);
    if (page == QLatin1String("setting-advanced")) {
        if (!followTo(9, settings))
            return false;
        // The column may still be open from an earlier case; the keypad would then not come, and
        // typing the PIN would fail.
        if (m_program.isVisible(landmark))
            return true;
        // Either widget ends the loop: the column asks for the PIN, or it opens straight away. The
        // test after the loop tells the two apart.
        for (int attempt = 0; attempt < 3 && !anyVisible({QStringLiteral("pageSAdvanced"), landmark}); ++attempt) {
            m_program.tap(QStringLiteral("pbSAdvanced"));
            until([&] { return anyVisible({QStringLiteral("pageSAdvanced"), landmark}); }, 4000);
        }
        if (m_program.isVisible(landmark))
            return true;
        // The digit '2' taps "pbN2". One failed tap ends the attempt, because the PIN would be
        // incomplete without it.
        for (const QChar digit : Pin) {
            if (!m_program.tap(QStringLiteral("pbN") + digit))
                return false;
        }
        return m_program.waitVisible(landmark, true, 8000);
    }
    return followTo(p->type, {landmark});
}

bool Walk::openDialog(const QString &page, const QString &dialog)
{
    const Dialog *d = dialogNamed(page, dialog);
    if (!d)
        return false;
    // Empty for "pictures", whose window is null; that branch returns before the wait at the end
    // would use it.
    const QString window = QLatin1String(d->window);
    if (dialog == QLatin1String("reboot") || dialog == QLatin1String("shutdown")) {
        // Setting, network detection, reboot, shutdown: the keys skip the separators.
        if (!m_program.tapUntil(QStringLiteral("pbSetting"), QStringLiteral("settingMenu")))
            return false;
        const int entry = dialog == QLatin1String("reboot") ? 3 : 4;
        for (int i = 0; i < entry; ++i)
            m_program.key(QStringLiteral("Down"));
        m_program.key(QStringLiteral("Return"));
    } else if (dialog == QLatin1String("update")) {
        if (!m_program.waitVisible(QStringLiteral("updateTipButton"), true, 10000))
            return false;
        m_program.tap(QStringLiteral("updateTipButton/pbTip"));
    } else if (dialog == QLatin1String("delete")) {
        // The first row's check box, then Delete.
        if (!until([&] { return !m_program.text(QStringLiteral("fileView")).isEmpty(); }, 8000))
            return false;
        // tap() hits a widget's centre, so a point inside the list needs its own click: 90 px in
        // from the right edge and 42 px below the top. A list at x 100, y 200 and 800 wide is
        // clicked at 810, 242. The offsets depend on the list's layout.
        const QJsonObject view = m_program.find(QStringLiteral("fileView"));
        const QString x
            = QString::number(view.value(QStringLiteral("x")).toInt() + view.value(QStringLiteral("w")).toInt() - 90);
        const QString y = QString::number(view.value(QStringLiteral("y")).toInt() + 42);
        QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), x, y, QStringLiteral("click"),
                QStringLiteral("1")});
        m_program.tap(QStringLiteral("deleteBtn"));
    } else if (dialog == QLatin1String("restore")) {
        if (!m_program.tapUntil(QStringLiteral("pbASys"), QStringLiteral("pbRestoreDefault")))
            return false;
        m_program.tap(QStringLiteral("pbRestoreDefault"));
    } else if (dialog == QLatin1String("add")) {
        m_program.tap(QStringLiteral("btnAddCall"));
    } else if (dialog == QLatin1String("wifi")) {
        // The first network of the list, the strongest, is locked: a tap asks for its password.
        const QString list = QStringLiteral("WifiListView");
        // The device type has to change before the wait for the Wi-Fi button. setDeviceType()
        // remembers the former type, and run() puts it back after the check.
        if (!setDeviceType(QStringLiteral("tolmera")) || !m_program.waitVisible(QStringLiteral("pbWifi"), true, 8000))
            return false;
        if (!m_program.tapUntil(QStringLiteral("pbWifi"), list)
            || !until([&] { return !m_program.text(list).isEmpty(); }, 8000))
            return false;
        // The middle of the row: x 400 and width 300 give 550, y 220 and height 60 give 250.
        const QJsonObject row = m_program.find(list).value(QStringLiteral("rows")).toArray().first().toObject();
        QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                QString::number(row.value(QStringLiteral("x")).toInt() + row.value(QStringLiteral("w")).toInt() / 2),
                QString::number(row.value(QStringLiteral("y")).toInt() + row.value(QStringLiteral("h")).toInt() / 2),
                QStringLiteral("click"), QStringLiteral("1")});
    } else if (dialog == QLatin1String("logout")) {
        // The user is logged in on the appliance first, and the name label is awaited as the sign
        // that the program has taken this over; before that, the tap would not lead to the logout
        // question.
        if (!setLoggedIn(true) || !m_program.waitVisible(QStringLiteral("pbLogin/nameLabel"), true, 8000)
            || !m_program.tap(QStringLiteral("pbLogin")))
            return false;
    } else if (dialog == QLatin1String("restart")) {
        // The platform orders a restart; the count is long enough to outlast the case.
        m_room.control().inject(QStringLiteral("cloud"),
            {{QStringLiteral("type"), QStringLiteral("device_remote_ctrl")},
                {QStringLiteral("cmd"), QStringLiteral("reboot")}, {QStringLiteral("timeout"), 900}});
    } else if (dialog == QLatin1String("pictures")) {
        // The pictures play before the fault, or the case proves nothing.
        if (picturesMove(15000))
            return true;
        qWarning("pictures do not play; the appliance's RTSP server answers OPTIONS: %s", qPrintable(rtspAnswer()));
        return false;
    }
    // Judges the branches above that ignore the result of their last tap or key: without the
    // window within 6 s the dialog counts as not opened.
    return m_program.waitVisible(window, true, 6000);
}

QString Walk::apply(Fault fault, const QString &page)
{
    KyClassroomClient &control = m_room.control();
    switch (fault) {
    case Fault::Broker: {
        if (!control.broker(QStringLiteral("stop")))
            return QStringLiteral("the broker did not stop");
        // The length of the outage, during which the driver's event loop keeps running.
        pause(2000);
        if (!control.broker(QStringLiteral("start")))
            return QStringLiteral("the broker did not start");
        // Back on the bus means online again: announced, answered, and asking for the state.
        // An announcement that reached the appliance is not enough.
        if (!until([&] { return joins() > 0; }, 30000))
            return QStringLiteral("the program did not come back on the bus (connected: %1)").arg(connects());
        if (!until([&] { return statusRequests() > 0; }, 30000))
            return QStringLiteral("the program announced itself but did not come online (connected: %1)")
                .arg(connects());
        return {};
    }
    case Fault::Video: {
        // The stream names are read once, so the stall is lifted from the same streams that it was
        // put on.
        const QJsonObject streams
            = control.state(QStringLiteral("mediaserver")).value(QStringLiteral("streams")).toObject();
        const auto stall = [&](bool stalled) {
            QJsonObject all;
            for (auto it = streams.begin(); it != streams.end(); ++it)
                all.insert(it.key(), QJsonObject{{QStringLiteral("stalled"), stalled}});
            return control.setState(QStringLiteral("mediaserver"), {{QStringLiteral("streams"), all}});
        };
        if (!stall(true))
            return QStringLiteral("the video did not stall");
        pause(3000);
        if (!stall(false))
            return QStringLiteral("the video did not resume");
        return {};
    }
    case Fault::Page: {
        // Another panel opens the settings page, or home when this is a settings page.
        const bool toHome = page.startsWith(QLatin1String("setting"));
        const int current = control.state(QStringLiteral("manager"))
                                .value(QStringLiteral("page"))
                                .toObject()
                                .value(QStringLiteral("type"))
                                .toInt();
        // The target is a different page from the case's own, so its landmark shows that the
        // program really moved: "setting-advanced" goes to 0, "call" goes to 9.
        const int target = toHome ? 0 : 9;
        control.setState(QStringLiteral("manager"),
            {{QStringLiteral("page"),
                QJsonObject{{QStringLiteral("type"), target}, {QStringLiteral("last_type"), current}}}});
        const QStringList landmarks = toHome ? QStringList{QStringLiteral("pbLive")}
                                             : QStringList{QStringLiteral("pbSBase"), QStringLiteral("pbANetwork")};
        if (!until([&] { return anyVisible(landmarks); }, 10000))
            return QStringLiteral("the program did not follow the other panel");
        return {};
    }
    case Fault::Opening: {
        // Home and back: the live page opens its seven streams against an appliance whose one
        // RTSP client thread answers each of the first DESCRIBE requests later than a player waits.
        const QString media = QStringLiteral("mediaserver");
        const QString held = QStringLiteral("heldDescribes");
        // Home comes first and the hold is set while it shows, so that the requests held are those
        // of the live page opening afresh.
        if (!followTo(0, {QStringLiteral("pbLive")}))
            return QStringLiteral("home did not show");
        if (!control.setState(media, {{held, 7}, {QStringLiteral("heldLateMs"), 2500}}))
            return QStringLiteral("the appliance did not hold its answers");
        if (!followTo(1, {QStringLiteral("KyPageLive")}))
            return QStringLiteral("the live page did not show");
        // The count reaches 0 once all seven held answers are used up. At 2.5 s each, one after
        // another, that is 17.5 s, well within the 60 s.
        const bool answered = until([&] { return control.state(media).value(held).toInt() == 0; }, 60000);
        // Also reset after a time-out, or the remaining held answers would delay the streams of
        // later cases.
        control.setState(media, {{held, 0}});
        if (!answered)
            return QStringLiteral("the program did not ask for the streams again");
        return {};
    }
    case Fault::Leave: {
        // The home button may be hidden at this moment; the other button is tapped first to bring
        // it up.
        if (!m_program.isVisible(QStringLiteral("homeButton")))
            m_program.tap(QStringLiteral("showButton"));
        m_program.tap(QStringLiteral("homeButton"));
        // A question open is modal to real taps: the port's own click takes the way that a
        // leave from inside the program takes, with the question still open.
        if (!m_program.waitVisible(QStringLiteral("searchView"), true, 3000))
            m_program.request({{QStringLiteral("cmd"), QStringLiteral("click")},
                {QStringLiteral("name"), QStringLiteral("homeButton")}});
        if (!m_program.waitVisible(QStringLiteral("searchView"), true, 8000))
            return QStringLiteral("the device list did not show");
        // The appliance may still be on the page of the case, so a landmark of any page counts as
        // having joined, not just home's.
        QStringList landings;
        for (const Page &p : Pages)
            landings.append(QLatin1String(p.landmark));
        if (!m_program.joinFirstDevice(30000, landings))
            return QStringLiteral("the program did not join again");
        return {};
    }
    }
    return {};
}

QString Walk::connects()
{
    // Text for failure messages only. Of the client ID the part before the first underscore is
    // kept, so "panel_17" reads "panel"; a subscription counts only for a topic ending in
    // "/invoke", and other events are left out.
    QStringList events;
    for (const QJsonValue &v : m_room.control().entries(QStringLiteral("connections"))) {
        const QJsonObject e = v.toObject();
        const QString event = e.value(QStringLiteral("event")).toString();
        const QString who = e.value(QStringLiteral("clientId")).toString().section(QLatin1Char('_'), 0, 0);
        if (event == QLatin1String("connected"))
            events.append(who + QStringLiteral(" connected"));
        else if (event == QLatin1String("subscribed")
            && e.value(QStringLiteral("topic")).toString().endsWith(QLatin1String("/invoke")))
            events.append(who + QStringLiteral(" took commands"));
    }
    return events.join(QStringLiteral(", "));
}

QString Walk::rtspAnswer()
{
    // Diagnosis only, on a plain blocking socket: it may hold the driver for up to 2 s + 3 s. The
    // text tells apart no connection, a connection without an answer, and the first line of an
    // answer.
    QTcpSocket socket;
    socket.connectToHost(m_room.address(), 8554);
    if (!socket.waitForConnected(2000))
        return QStringLiteral("no connection: ") + socket.errorString();
    socket.write("OPTIONS rtsp://" + m_room.address().toLatin1() + ":8554/mix_live RTSP/1.0\r\nCSeq: 1\r\n\r\n");
    if (!socket.waitForReadyRead(3000))
        return QStringLiteral("connected, no answer within 3 s");
    return QString::fromLatin1(socket.readLine()).trimmed();
}

bool Walk::setDeviceType(const QString &type)
{
    QJsonObject device = m_room.control().state(QStringLiteral("manager")).value(QStringLiteral("device")).toObject();
    // Only the first change stores the type, so a second change before the reset cannot overwrite
    // the original. An empty argument restores it: after "a" became "tolmera", the call with {}
    // sends "a" again.
    if (!type.isEmpty() && m_deviceType.isEmpty())
        m_deviceType = device.value(QStringLiteral("type")).toString();
    device.insert(QStringLiteral("type"), type.isEmpty() ? m_deviceType : type);
    // Only after the line above has used it; an empty value also tells run() that there is nothing
    // to restore.
    if (type.isEmpty())
        m_deviceType.clear();
    return m_room.control().setState(QStringLiteral("manager"), {{QStringLiteral("device"), device}});
}

bool Walk::setLoggedIn(bool loggedIn)
{
    QJsonObject user{{QStringLiteral("login"), loggedIn}};
    if (loggedIn) {
        user.insert(QStringLiteral("name"), QStringLiteral("teacher"));
        user.insert(QStringLiteral("token"), QStringLiteral("fault-walk-token"));
    }
    return m_room.control().setState(QStringLiteral("manager"), {{QStringLiteral("user"), user}});
}

int Walk::statusRequests()
{
    // Used by the broker fault as the proof that the program is online: after announcing itself it
    // asks the manager for its state.
    return m_room.control()
        .received({{QStringLiteral("to"), QStringLiteral("manager")},
            {QStringLiteral("type"), QStringLiteral("status")}, {QStringLiteral("cmd"), QStringLiteral("get")}})
        .size();
}

bool Walk::picturesMove(int timeoutMs)
{
    const QJsonObject w = m_program.find(QStringLiteral("liveCanvas"));
    const QRect frame(w.value(QStringLiteral("x")).toInt(), w.value(QStringLiteral("y")).toInt(),
        w.value(QStringLiteral("w")).toInt(), w.value(QStringLiteral("h")).toInt());
    // A canvas that was not found reads as 0 x 0 and ends here too, without waiting out the
    // time-out.
    if (frame.width() < 40 || frame.height() < 40)
        return false;
    // A name of this program's own: a bench and a soak may run side by side.
    const QString file = QStringLiteral("faults-pictures-%1").arg(m_program.pid());
    // Null until the first picture is taken, so a verdict needs at least two pictures, each
    // compared with the one just before it.
    QImage before;
    return until(
        [&] {
            const QString path = m_program.screenshot(file);
            QImage now(path);
            QFile::remove(path);
            if (now.isNull())
                return false;
            // Cropped to the canvas, so that a change elsewhere on the screen does not pass for a
            // playing video.
            now = now.copy(frame);
            // A ball's width in pixels sampled: more than a caption or a cursor changes.
            const bool moved = !before.isNull() && changedPixels(before, now) > 150;
            before = now;
            return moved;
        },
        timeoutMs);
}

QString Walk::check(const QString &dialog)
{
    if (!until([&] { return onWorkingPage(); }, 30000))
        return QStringLiteral("no working page");
    // Stays null for a case without a dialog. The search goes by name alone, which works because
    // no two rows of Dialogs share a name.
    const Dialog *d = nullptr;
    for (const Dialog &each : Dialogs) {
        if (dialog == QLatin1String(each.name))
            d = &each;
    }
    const auto maskShown
        = [&] { return m_program.find(QStringLiteral("KyMaskLayer")).value(QStringLiteral("visible")).toBool(); };
    const auto dialogShown = [&] { return d && d->window && m_program.isVisible(QLatin1String(d->window)); };
    // The question may have survived the fault or be gone; both are accepted. What fails is a mask
    // that remains for 5 s with no question on it, as it would cover the page.
    if (!until([&] { return dialogShown() || !maskShown(); }, 5000))
        return QStringLiteral("a mask without a dialog");
    if (dialogShown()) {
        if (!m_program.answer(QLatin1String(d->window), QLatin1String(d->cancel)))
            return QStringLiteral("the dialog did not close on Cancel");
        if (!until([&] { return !maskShown(); }, 5000))
            return QStringLiteral("the mask stayed after Cancel");
    }
    // A tap on a visible button works: nothing invisible lies over the page.
    if (!followTo(0, {QStringLiteral("pbLive")}))
        return QStringLiteral("home did not come back");
    if (!m_program.tap(QStringLiteral("pbSetting"))
        || !m_program.waitVisible(QStringLiteral("settingMenu"), true, 4000))
        return QStringLiteral("a tap on home's menu did nothing");
    // Closes the menu again so that it does not lie over the page when the next case begins.
    m_program.key(QStringLiteral("Escape"));
    m_program.waitVisible(QStringLiteral("settingMenu"), false, 3000);
    return {};
}

QString Walk::unasked()
{
    // The walk itself answers questions only with Cancel, so one of these messages in the log
    // since the fault is a consent that nobody gave.
    for (const Yes &yes : YesCommands) {
        QJsonObject filter{{QStringLiteral("type"), QLatin1String(yes.type)}};
        if (yes.cmd)
            filter.insert(QStringLiteral("cmd"), QLatin1String(yes.cmd));
        const QJsonArray found = m_room.control().received(filter);
        for (const QJsonValue &entry : found) {
            // func lies two "data" levels below the message and reads as empty when a level is
            // missing, which does not equal "start".
            const QString func = entry.toObject()
                                     .value(QStringLiteral("message"))
                                     .toObject()
                                     .value(QStringLiteral("data"))
                                     .toObject()
                                     .value(QStringLiteral("data"))
                                     .toObject()
                                     .value(QStringLiteral("func"))
                                     .toString();
            if (!yes.func || func == QLatin1String(yes.func))
                return QStringLiteral("the appliance received %1 %2 %3 unasked")
                    .arg(QLatin1String(yes.type), QLatin1String(yes.cmd), QLatin1String(yes.func));
        }
    }
    return {};
}

QString Walk::run(const Case &at, Fault fault)
{
    if (!openPage(at.page))
        return QStringLiteral("could not open the page");
    if (!at.dialog.isEmpty() && !openDialog(at.page, at.dialog))
        return QStringLiteral("could not open the dialog");
    // Emptied after the dialog is open and before the fault: messages sent while opening must not
    // count as a return to the bus or as an unasked command.
    m_room.control().clear(QStringLiteral("received"));
    m_room.control().clear(QStringLiteral("connections"));
    QString error = apply(fault, at.page);
    if (error.isEmpty() && at.dialog == QLatin1String("pictures")) {
        // After a stall the pictures return by themselves within 5 s; after the other faults
        // once the live page shows again.
        if (fault == Fault::Video) {
            if (!picturesMove(5000))
                error = QStringLiteral("the pictures did not come back within 5 s of the video");
        } else if (!followTo(1, {QStringLiteral("KyPageLive")}) || !picturesMove(10000)) {
            error = QStringLiteral("the pictures did not come back on the live page");
        }
    }
    if (error.isEmpty())
        error = check(at.dialog);
    // Undone even when the case failed, so that the login does not carry over into the next one.
    if (at.dialog == QLatin1String("logout"))
        setLoggedIn(false);
    if (!m_deviceType.isEmpty())
        setDeviceType({});
    const QString yes = unasked();
    if (yes.isEmpty())
        return error;
    // An unasked command comes first, in front of whatever else went wrong, and turns a case that
    // otherwise passed into a failure.
    return error.isEmpty() ? yes : yes + QStringLiteral("; ") + error;
}

QString table(const QList<Outcome> &outcomes)
{
    // Negative widths align to the left and pad with spaces: "file" fills 18 columns. Longer text
    // is not cut and shifts the rest of its row.
    QString text = QStringLiteral("%1 %2 %3 %4\n")
                       .arg(QStringLiteral("page"), -18)
                       .arg(QStringLiteral("dialog"), -10)
                       .arg(QStringLiteral("fault"), -8)
                       .arg(QStringLiteral("result"));
    for (const Outcome &o : outcomes) {
        text += QStringLiteral("%1 %2 %3 %4\n")
                    .arg(o.at.page, -18)
                    .arg(o.at.dialog.isEmpty() ? QStringLiteral("-") : o.at.dialog, -10)
                    .arg(name(o.fault), -8)
                    .arg(o.error.isEmpty() ? QStringLiteral("ok") : QStringLiteral("fault: ") + o.error);
    }
    return text;
}

} // namespace KyJourney::Faults

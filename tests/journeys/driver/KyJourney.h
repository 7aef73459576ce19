#pragma once

#include "KyClassroomClient.h"

#include <QImage>
#include <QJsonObject>
#include <QMap>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QLocalSocket;
class QProcess;

// The journey driver: simulated appliances on hosts of the private LAN and the program as a
// separate process, driven through its test port. Runs inside scripts/isolate. Every wait is
// for a condition, with a time-out.
namespace KyJourney {

QString sourceDir();
// Lets the event loop run for `ms` (an answer the driver waits for may arrive meanwhile).
void pause(int ms);
QString binaryDir();

// One simulated appliance: scripts/privnet-host NAME ADDRESS -- KyClassroom ...
class Appliance
{
public:
    Appliance(const QString &name, const QString &address, const QStringList &extraArguments = {});
    ~Appliance();

    // Until its control channel answers and its own bus client is connected.
    bool start(int timeoutMs = 20000);
    void stop();
    bool isRunning() const;

    QString name() const { return m_name; }
    QString address() const { return m_address; }
    KyClassroomClient &control() { return m_control; }
    // What the appliance printed, for a failure message.
    QString output() const;

private:
    QString m_name;
    QString m_address;
    QStringList m_arguments;
    std::unique_ptr<QProcess> m_process;
    mutable QByteArray m_output;
    KyClassroomClient m_control;
};

// The program, started from a copy in a folder of its own (settings and logs beside it, as the
// program keeps them), with its test port open.
class Program
{
public:
    struct Options
    {
        QString language = QStringLiteral("en_US");
        QStringList arguments;
        QProcessEnvironment environment; // added to the inherited one
        QString binary;                  // default: build/bin/KyControlGui
        // Files written into the program's folder before it starts, by relative path
        // ("config/devices.json"); "config/guiconfig.ini" replaces the one made from `language`.
        // A second start() keeps the folder, so what the program saved is still there.
        QMap<QString, QByteArray> files;
    };

    Program();
    ~Program();

    bool start(const Options &options, int timeoutMs = 20000);
    bool start();
    // Talks to a test port that is already open (one in the test's own process).
    bool attach(const QString &socketPath, int timeoutMs = 5000);
    void stop();
    bool isRunning() const;
    QString folder() const;
    QString output() const;
    // "file: secret" for each password or token of the simulated classroom found in the files
    // that the program wrote (its logs and settings).
    QStringList leakedSecrets() const;

    // One request to the test port; the answer, or {"ok": false, "error"} on a time-out.
    QJsonObject request(QJsonObject request, int timeoutMs = 5000);

    QJsonObject find(const QString &name)
    {
        return request({{QStringLiteral("cmd"), QStringLiteral("find")}, {QStringLiteral("name"), name}});
    }
    QString text(const QString &name);
    bool isVisible(const QString &name);
    // Names may be "parent/child" to pick one of several widgets of the same name.
    // A real click at the widget's centre (xdotool on the test's own X server).
    bool tap(const QString &name);
    // Taps the widget, then types the text with real key presses.
    bool type(const QString &name, const QString &text);
    // Key names as xdotool knows them ("Return", "ctrl+a").
    bool key(const QString &keys);
    bool waitText(const QString &name, const QString &text, int timeoutMs = 5000);
    bool waitVisible(const QString &name, bool visible = true, int timeoutMs = 5000);
    // Answers a freshly shown window, which under the window manager may take the first click
    // for itself: real taps first, then the port's own click, until the window is gone.
    bool answer(const QString &window, const QString &button);
    // Taps until the landmark shows: the first tap on a window just shown may go to the window
    // manager instead of the button.
    bool tapUntil(const QString &button, const QString &landmark);
    // The screen as build/screenshots/NAME.png; returns the path, or empty. With `settle` the
    // program repaints its windows first; without, the screen is as the user sees it now.
    QString screenshot(const QString &name, bool settle = true);

    // Joins the first appliance the device browser found.
    // Joined once one of `landings` shows: the home page, or a room the appliance opens by itself.
    bool joinFirstDevice(int timeoutMs = 20000, const QStringList &landings = {QStringLiteral("pbLive")});

    // Another surface opens the settings page (the appliance reports page 9 after 0), and this
    // program follows, until one of `landmarks` shows.
    bool followToSettings(Appliance &room, const QStringList &landmarks, int attempts = 5);
    // "Advanced" on the settings page, then the administrator's PIN on the keypad.
    bool enterAdvanced(const QString &pin);

    // The longest pause of the program's event loop since the last reset, in ms (-1: no answer).
    int longestPauseMs(bool reset = false);
    qint64 pid() const;

private:
    bool writeFiles(const Options &options);
    // Exit code; -1 when it hung or crashed, -2 when it is not installed.
    int xdotool(const QStringList &arguments);

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    mutable QByteArray m_output;
    std::unique_ptr<QLocalSocket> m_socket;
    QByteArray m_buffer;
    int m_nextId = 1;
    QStringList m_pointer; // where this driver last put the pointer: x, y
};

// What a process holds, from /proc: for figures that must stay flat.
struct ProcessStats
{
    qint64 rssKiB = -1;
    int threads = -1;
    int descriptors = -1;
};
ProcessStats processStats(qint64 pid);

// The screen the test runs on, "WIDTHxHEIGHT", as the isolating runner set it up.
QString screenSize();

// The "language" rows of a journey that walks screens in every language: all five at full HD,
// English alone at the other sizes.
void addLanguageRows();

// Whether a pixel of a screen grab is within `tolerance` of the colour in each channel.
inline bool near(QRgb pixel, const QColor &colour, int tolerance = 40)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
        && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// How many pixels of a rectangle of the picture are near the colour.
inline int count(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 40)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    return n;
}

} // namespace KyJourney

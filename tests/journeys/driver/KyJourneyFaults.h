#pragma once

#include "KyJourney.h"

#include <QList>
#include <QString>

// Faults applied to the running program on a page, with or without one of its questions open:
// the broker killed and restarted, the video stalled, the page switched by a second panel, and
// the appliance left and joined again. After each the program must be back on a working page
// by itself, with no mask left over a closed question, taps reaching its buttons, and no
// command sent that only a "yes" would send. On the live page's pictures, also the appliance
// answering the streams' first requests late while the page opens them.
namespace KyJourney::Faults {

enum class Fault { Broker, Video, Page, Leave, Opening };

struct Case
{
    QString page;   // "home", "live", ... (see cases())
    QString dialog; // empty: none open; "pictures": none, and the live page's pictures must play again
};

struct Outcome
{
    Case at;
    Fault fault;
    QString error; // empty: ok
};

// Every page with each of its questions.
QList<Case> cases();
QList<Fault> faults();
// faults() and those that only a case with pictures can show.
QList<Fault> faultsFor(const Case &at);
QString name(Fault fault);

class Walk
{
public:
    Walk(Appliance &room, Program &program);

    // Sets up the appliance (administrator PIN, an offered update) and joins it.
    bool begin();
    // Opens the page and the dialog, applies the fault and checks the program; empty when ok.
    QString run(const Case &at, Fault fault);

private:
    bool openPage(const QString &page);
    bool openDialog(const QString &page, const QString &dialog);
    QString apply(Fault fault, const QString &page);
    QString check(const QString &dialog);
    // The appliance reports the page (as a second panel would) until one of the landmarks shows.
    bool followTo(int pageType, const QStringList &landmarks);
    int appliancePage();
    bool anyVisible(const QStringList &landmarks);
    bool onWorkingPage();
    // Who connected to the broker since the case began, and who subscribed to the commands, in
    // order (for a failure's message).
    QString connects();
    bool setLoggedIn(bool loggedIn);
    QString rtspAnswer();
    // The appliance's model; empty: back to the one it had.
    bool setDeviceType(const QString &type);
    // Full-state requests received since the case began: the program is online again.
    int statusRequests();
    // Until two pictures of the live page's programme frame differ.
    bool picturesMove(int timeoutMs);
    // A command that only a "yes" sends, received since the case began.
    QString unasked();
    int joins();

    Appliance &m_room;
    Program &m_program;
    QString m_deviceType; // the model before a case changed it
};

// page × dialog × fault → ok/fault, one line a case.
QString table(const QList<Outcome> &outcomes);

} // namespace KyJourney::Faults

#include <QMetaType>
Q_DECLARE_METATYPE(KyJourney::Faults::Fault)

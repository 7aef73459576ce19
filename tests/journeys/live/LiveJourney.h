#pragma once

#include "KyJourney.h"

#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QUrlQuery>

#include <functional>
#include <memory>

// What the live journeys share: their start, taps at a point of a widget, the media core's
// requests as the appliance received them, and colours read from a screenshot.
namespace LiveJourney {

struct Start
{
    // The page opened once joined, through its button on the home page.
    QString button = QStringLiteral("pbLive");
    QString page = QStringLiteral("KyPageLive");
    // The appliance's state set before the program starts; false fails the start.
    std::function<bool(KyClassroomClient &)> prepare;
};

// Starts the simulated appliance and the program in the journey's language (KY_JOURNEY_LANGUAGE),
// joins the first device and opens the page. Empty when all went well, else what failed.
inline QString start(
    std::unique_ptr<KyJourney::Appliance> &room, KyJourney::Program &program, QString &language, const Start &how = {})
{
    language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    if (!room->start())
        return "the appliance did not start: " + room->output();
    if (how.prepare && !how.prepare(room->control()))
        return QStringLiteral("the appliance's state was not set");
    KyJourney::Program::Options options;
    options.language = language;
    if (!program.start(options))
        return "the program did not start: " + program.output();
    if (!program.joinFirstDevice())
        return "the program did not join the device: " + program.output();
    if (!program.tap(how.button))
        return "no " + how.button + " to tap";
    if (!program.waitVisible(how.page, true, 8000))
        return how.page + " did not show";
    return {};
}

inline QString px(int v)
{
    return QString::number(v);
}

inline bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// A tap, or a press held for `holdMs`, at a point of a widget in its own coordinates.
inline bool tapAt(KyJourney::Program &program, const QString &name, double fx, double fy)
{
    const QJsonObject w = program.find(name);
    if (!w.value("found").toBool() || !w.value("visible").toBool())
        return false;
    return xdotool({"mousemove", "--sync", px(w.value("x").toInt() + int(fx * w.value("w").toInt())),
        px(w.value("y").toInt() + int(fy * w.value("h").toInt())), "click", "1"});
}

// The media core's "http" requests of one API path that the appliance received, as queries.
inline QList<QUrlQuery> coreRequests(KyClassroomClient &control, const QString &api)
{
    QList<QUrlQuery> list;
    for (const QJsonValue &v : control.received({{"to", "zududo"}, {"type", "http"}})) {
        const QJsonObject data
            = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
        if (data.value("api").toString() == api)
            list << QUrlQuery(data.value("query").toString());
    }
    return list;
}

// A request to the media core as another panel sends it; its reply reaches every panel.
inline bool corePost(KyClassroomClient &control, const QString &api, const QString &query)
{
    return control.command(
        "zududo", {{"type", "http"}, {"cmd", "post"}, {"data", QJsonObject{{"api", api}, {"query", query}}}});
}

using KyJourney::count;
using KyJourney::near;

} // namespace LiveJourney

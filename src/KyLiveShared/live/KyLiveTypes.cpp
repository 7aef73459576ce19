/*
 * Prepares the live and record types for queued signals, formats running times for display, and
 * turns a collected live into the JSON for the cloud request. The functions share no state.
 */
#include "live/KyLiveTypes.h"

namespace KyLive {

void registerTypes()
{
    qRegisterMetaType<LiveStatus>("LiveStatus");
    qRegisterMetaType<RecordStatus>("RecordStatus");
    qRegisterMetaType<KyLiveInfo>("KyLiveInfo");
}

QString elapsedText(qint64 seconds)
{
    // A negative count shows as 00:00:00 instead of putting minus signs into the fields.
    if (seconds < 0)
        seconds = 0;
    // 3725 seconds give 01:02:05 and 360000 give 100:00:00, since 2 is a minimum width and the
    // hours are not wrapped.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace KyLive

#include <QJsonObject>

namespace KyLive {

QJsonObject liveAddData(const KyLiveInfo &info)
{
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
    return QJsonObject{{QStringLiteral("liveName"), info.liveName},
        {QStringLiteral("startTime"), info.startTime.toString(format)},
        {QStringLiteral("endTime"), info.endTime.toString(format)},
        {QStringLiteral("livePublicFlag"), info.livePublicFlag}, {QStringLiteral("password"), info.password},
        {QStringLiteral("visibility"), info.visibility}, {QStringLiteral("gradeId"), info.gradeId},
        {QStringLiteral("gradeName"), info.gradeName}, {QStringLiteral("subjectId"), info.subjectId},
        {QStringLiteral("subjectName"), info.subjectName}, {QStringLiteral("location"), info.location},
        {QStringLiteral("intro"), info.intro}, {QStringLiteral("liveType"), info.liveType}};
}

} // namespace KyLive

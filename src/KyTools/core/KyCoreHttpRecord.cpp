/*
 * Turns recording, streaming, playback and settings actions into messages for the appliance. Typed
 * commands (type, cmd and optional data) go straight to the controller, while playback, source
 * list and thumbnail requests go through get() and post() as API calls. The senders return at once
 * without a result. Only the FTP settings and the record source lists are read back here, from
 * members kept in this object.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreNames.h"
#include "core/KyCoreQuery.h"
#include "link/KyController.h"

#include "KyLogMask.h"

using namespace KyCoreIPCDef;

namespace {

// Only the log line is masked; the command itself is sent unchanged.
void sendLogged(const char *name, const QJsonObject &command)
{
    // Live "info" carries the stream password; the mask blanks it.
    qDebug() << name << KyLogMask::safe(command);
    KyController::instance()->sendMqtt(KyController::T_ZUDudo, command);
}

// Leaves out "data", so pauseRecord() and stopLive() can send the result as it is and the others
// insert their own.
QJsonObject typed(const char *type, const char *cmd)
{
    return {{QStringLiteral("type"), QLatin1String(type)}, {QStringLiteral("cmd"), QLatin1String(cmd)}};
}

} // namespace

// The page travels as its enumeration number, here and in startLive(), so renumbering PageType
// changes what the appliance receives.
void KyCoreHttp::startRecord(const QJsonObject &info, const QString &dirName)
{
    QJsonObject command = typed("record", "start");
    command.insert(QStringLiteral("data"),
        QJsonObject{{QStringLiteral("info"), info}, {QStringLiteral("page"), int(m_curPageType)},
            {QStringLiteral("dirName"), dirName}});
    sendLogged("KyCoreHttp::startRecord", command);
}

void KyCoreHttp::pauseRecord(bool pause)
{
    sendLogged("KyCoreHttp::pauseRecord", typed("record", pause ? "pause" : "unpause"));
}

void KyCoreHttp::stopRecord(bool force)
{
    QJsonObject command = typed("record", "stop");
    command.insert(QStringLiteral("data"), QJsonObject{{QStringLiteral("force"), force}});
    sendLogged("KyCoreHttp::stopRecord", command);
}

void KyCoreHttp::startLive(const QJsonObject &info, const QString &urlMain, const QString &urlSub)
{
    QJsonObject command = typed("live", "start");
    command.insert(QStringLiteral("data"),
        QJsonObject{{QStringLiteral("info"), info}, {QStringLiteral("urlMain"), urlMain},
            {QStringLiteral("urlSub"), urlSub}, {QStringLiteral("page"), int(m_curPageType)}});
    sendLogged("KyCoreHttp::startLive", command);
}

void KyCoreHttp::stopLive()
{
    sendLogged("KyCoreHttp::stopLive", typed("live", "stop"));
}

void KyCoreHttp::setLiveInfo(const QJsonObject &data)
{
    QJsonObject command = typed("live_info", "set");
    command.insert(QStringLiteral("data"), data);
    sendLogged("KyCoreHttp::setLiveInfo", command);
}

// Writes into the caller's object: "app" is added, or replaced if already there. That id is what
// lets parseParamSet() recognise the message when it is echoed back.
void KyCoreHttp::setCoreParam(QJsonObject &data)
{
    qDebug() << "KyCoreHttp::setCoreParam" << KyLogMask::safe(data);
    data.insert(QStringLiteral("app"), appId());
    QJsonObject command = typed("param", "set");
    command.insert(QStringLiteral("data"), data);
    KyController::instance()->sendMqtt(KyController::T_ZUDudo, command);
}

void KyCoreHttp::setFtpParam(const QJsonObject &ftp)
{
    // Stored here because parseParamSet() ignores our own echo; without this, ftpParam() would
    // keep returning the old settings.
    m_ftp = ftp;
    QJsonObject param{{QStringLiteral("param"), QStringLiteral("ftp")}, {QStringLiteral("data"), ftp}};
    setCoreParam(param);
}

const QJsonObject &KyCoreHttp::ftpParam() const
{
    return m_ftp;
}

void KyCoreHttp::setPlayback(const QRect &rect)
{
    // Panel coordinates are doubled to canvas coordinates by the scale set in init(): a 400x225
    // rectangle at 10,20 is sent as 800x450 at 20,40.
    const QRect r = m_canvasTransform.mapRect(rect);
    post(QStringLiteral("/action/setuiplayback"),
        KyCoreQuery::make({{"x", QString::number(r.x())}, {"y", QString::number(r.y())},
            {"w", QString::number(r.width())}, {"h", QString::number(r.height())}}),
        appId());
}

void KyCoreHttp::stopPlayback()
{
    post(QStringLiteral("/action/actplayback"), KyCoreQuery::make({{"act", QStringLiteral("stop")}}), appId());
}

// Sends view words joined by "|", and an empty string for an empty list. The local lists stay as
// they were, so getRecordSourceList() does not reflect the change by itself.
void KyCoreHttp::setRecordSourceList(const QList<SourceType> &list)
{
    QStringList names;
    for (const SourceType type : list)
        names.append(KyCoreNames::word(KyCoreNames::Views, type));
    post(QStringLiteral("/action/setrecordsourcelist"),
        KyCoreQuery::make({{"sourcelist", names.join(QLatin1Char('|'))}}), QString());
}

// The slot numbers must agree with the code that fills recordSources. Pages without a slot get an
// empty list.
QList<SourceType> KyCoreHttp::getRecordSourceList() const
{
    switch (m_curPageType) {
    case Page_Live:
        return m_sources.recordSources[0];
    case Page_ActivityConf:
        return m_sources.recordSources[1];
    case Page_VK:
        return m_sources.recordSources[2];
    case Page_VKActivityConf:
        return m_sources.recordSources[3];
    default:
        return {};
    }
}

// get() takes the id before the query, while post() takes it last; both are strings in get(), so a
// swap would still compile.
void KyCoreHttp::getPlaybackInfo()
{
    get(QStringLiteral("/action/getplaybackinfo"), appId(), QString());
}

void KyCoreHttp::getUsbDiskInfo()
{
    get(QStringLiteral("/action/getusbdiskinfo"), appId(), QString());
}

void KyCoreHttp::getUIThumbnail(const SourceType &type, const QSize &size)
{
    post(QStringLiteral("/action/getuithumbnail"),
        KyCoreQuery::make({{"index", QString::number(int(type))}, {"w", QString::number(size.width())},
            {"h", QString::number(size.height())}}),
        appId());
}

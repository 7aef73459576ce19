#include "core/KyCoreMqtt.h"
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "core/KyCoreNames.h"
#include "link/KyController.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QScreen>

using namespace KyCoreIPCDef;

KyCoreMqtt *KyCoreMqtt::instance()
{
    static KyCoreMqtt *const parser = new KyCoreMqtt;
    return parser;
}

KyCoreMqtt::KyCoreMqtt()
{
    connect(KyController::instance(), &KyController::sgnlMqttDataRecv, this,
        [this](KyController::MqttTarget target, const QJsonObject &json) { onMqttRecv(int(target), json); });
}

QString KyCoreMqtt::screenshotFolder()
{
    return QStringLiteral("/userdata/kynvr/screenshot");
}

void KyCoreMqtt::onMqttRecv(int target, const QJsonObject &json)
{
    if (target != KyController::T_ZUDudo || json.value(QStringLiteral("type")).toString() != QLatin1String("mqtt"))
        return;
    const QJsonObject data = json.value(QStringLiteral("data")).toObject();
    parseMessage(data.value(QStringLiteral("recv")).toObject(), data.value(QStringLiteral("topic")).toString());
}

void KyCoreMqtt::parseMessage(const QJsonObject &json, const QString &topic)
{
    using Handler = void (*)(KyCoreMqtt &, const QJsonObject &);
    static const QHash<QString, Handler> topics = {
        {QStringLiteral("usbdisk.add"),
            [](KyCoreMqtt &, const QJsonObject &j) { emit KyCoreIPC::instance()->sgnlUdiskAdd(j); }},
        {QStringLiteral("usbdisk.delete"),
            [](KyCoreMqtt &, const QJsonObject &j) { emit KyCoreIPC::instance()->sgnlUdiskDelete(j); }},
        {QStringLiteral("playback.stat"),
            [](KyCoreMqtt &, const QJsonObject &j) { emit KyCoreIPC::instance()->sgnlPlaybackStat(j); }},
        {QStringLiteral("view.stat.change"),
            [](KyCoreMqtt &, const QJsonObject &j) { KyCoreHttp::instance()->updateViewStat(j); }},
        {QStringLiteral("h323.event"), callEvent},
        {QStringLiteral("sip.event"), callEvent},
        {QStringLiteral("harddisk.stat.change"),
            [](KyCoreMqtt &, const QJsonObject &j) {
                const QString stat = j.value(QStringLiteral("stat")).toString();
                const DiskState state = stat == QLatin1String("format.begin") ? Disk_FormatBegin
                    : stat == QLatin1String("format.end")                     ? Disk_FormatEnd
                    : stat == QLatin1String("format.err")                     ? Disk_FormatErr
                                                                              : Disk_None;
                emit KyCoreIPC::instance()->sgnlDiskStateChanged(state, j.value(QStringLiteral("errcode")).toInt());
            }},
        {QStringLiteral("matting.auto.param"),
            [](KyCoreMqtt &, const QJsonObject &j) { KyCoreHttp::instance()->parseAutoMattingParam(j); }},
        {QStringLiteral("music.stat"),
            [](KyCoreMqtt &, const QJsonObject &j) {
                const QString stat = j.value(QStringLiteral("stat")).toString();
                if (stat == QLatin1String("music.run"))
                    emit KyCoreIPC::instance()->sgnlMusicPlayStateChanged(1);
                else if (stat == QLatin1String("music.stop") || stat == QLatin1String("music.shut")
                    || stat == QLatin1String("music.err"))
                    emit KyCoreIPC::instance()->sgnlMusicPlayStateChanged(2);
            }},
        {QStringLiteral("gui_grab"), [](KyCoreMqtt &self, const QJsonObject &) { self.grabScreen(); }},
    };
    const Handler handler = topics.value(topic);
    if (handler)
        handler(*this, json);
}

void KyCoreMqtt::callEvent(KyCoreMqtt &, const QJsonObject &json)
{
    const QString type = json.value(QStringLiteral("type")).toString();
    if (!KyCoreNames::hasWord(KyCoreNames::CallEvents, type))
        return;
    emit KyCoreIPC::instance()->sgnlH323EventChanged(
        H323Event(KyCoreNames::value(KyCoreNames::CallEvents, type)), json);
}

void KyCoreMqtt::grabScreen()
{
    const QString folder = screenshotFolder();
    QDir().mkpath(folder);
    const QString file
        = QStringLiteral("%1/%2.jpg").arg(folder, QTime::currentTime().toString(QStringLiteral("hh-mm-ss-zzz")));
    QScreen *screen = QGuiApplication::primaryScreen();
    const bool saved = screen && screen->grabWindow(0).save(file, "JPG");
    qDebug() << "KyCoreMqtt::parseMessage"
             << "gui_grab" << file << saved;
}

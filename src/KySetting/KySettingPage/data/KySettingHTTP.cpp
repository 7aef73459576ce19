#include "data/KySettingHTTP.h"

#include "KyLogMask.h"
#include "KyQuery.h"

#include <QtDebug>

namespace {
// Asked for on every (re)connection, in this order, so the caches refill by themselves.
const char *const connectGetsBeforeNames[]
    = {"/action/getvideodevicelist", "/action/getvimuxallinfo", "/action/getcrossvenc"};
const char *const connectGetsAfterNames[]
    = {"/action/getcrossglobal", "/action/geth323", "/action/geth323enc", "/action/geth323reg", "/action/getsip",
        "/action/getsipenc", "/action/getsipreg", "/action/gettracerurl", "/action/gethdmiglobal"};

KyController *controller()
{
    return KyController::instance();
}
} // namespace

KySettingHTTP *KySettingHTTP::instance()
{
    static KySettingHTTP *const self = new KySettingHTTP;
    return self;
}

KySettingHTTP::KySettingHTTP() : QObject(nullptr)
{
    connect(controller(), &KyController::sgnlMqttDataRecv, this, &KySettingHTTP::onMqttRecv);
    connect(controller(), &KyController::sgnlMqttStateChanged, this, &KySettingHTTP::onMqttStateChanged);
    connect(controller(), &KyController::sgnlChannelNameChanged, this,
        [this] { m_channelNames = controller()->channelNameList(); });
    // Another appliance's accounts and cameras must never be shown or saved to the next one;
    // a mere link drop keeps them.
    connect(controller(), &KyController::sgnlChangeMqtt, this, &KySettingHTTP::clearCaches);
}

void KySettingHTTP::onMqttStateChanged(bool connected)
{
    if (!connected)
        return;
    for (const char *api : connectGetsBeforeNames)
        get(QLatin1String(api));
    m_channelNames = controller()->channelNameList();
    for (const char *api : connectGetsAfterNames)
        get(QLatin1String(api));
}

void KySettingHTTP::clearCaches()
{
    m_crossVenc = {};
    m_channelNames.clear();
    m_videoDeviceList = {};
    m_videoChanParaList.clear();
    m_crossGlobal = {};
    m_h323 = {};
    m_h323Enc = {};
    m_h323Reg = {};
    m_sip = {};
    m_sipEnc = {};
    m_sipReg = {};
    m_tracerUrl.clear();
    m_hdmiSize.clear();
    m_hdmiSrc.clear();
}

void KySettingHTTP::get(const QString &api)
{
    qDebug() << "KySettingHTTP::get" << api;
    const QJsonObject command{{"type", "http"}, {"cmd", "get"}, {"data", QJsonObject{{"api", api}}}};
    controller()->sendMqtt(KyController::T_ZUDudo, command, KyController::AtMostOnce);
    Q_EMIT requestSent(command);
}

void KySettingHTTP::post(const QString &api, const QUrlQuery &query)
{
    qDebug() << "KySettingHTTP::post" << api;
    const QJsonObject data{{"api", api}, {"query", query.toString(QUrl::FullyEncoded)}};
    const QJsonObject command{{"type", "http"}, {"cmd", "post"}, {"data", data}};
    controller()->sendMqtt(KyController::T_ZUDudo, command, KyController::AtMostOnce);
    Q_EMIT requestSent(command);
}

void KySettingHTTP::setUrlQuery(const QJsonObject &object, QUrlQuery &query)
{
    for (const QString &key : object.keys()) {
        const QJsonValue value = object.value(key);
        QString text = value.isDouble() ? QString::number(value.toInt(0)) : value.toString();
        if (text.isNull())
            text = QStringLiteral(""); // "on=": the item keeps its "="

        if (KyLogMask::isSecretKey(key))
            qDebug() << "Key:" << key << "Value:";
        else // a camera URL may carry its user and password
            qDebug() << "Key:" << key << "Value:" << KyLogMask::safe(text);
        KyQuery::addItem(query, key, text);
    }
}

void KySettingHTTP::postObject(const char *api, const QJsonObject &object)
{
    QUrlQuery query;
    setUrlQuery(object, query);
    post(QLatin1String(api), query);
}

void KySettingHTTP::onMqttRecv(const KyController::MqttTarget &target, const QJsonObject &message)
{
    if (target == KyController::T_ZUDudo) {
        const QJsonObject data = message.value("data").toObject();
        parse(data.value("api").toString(), data.value("reply").toObject());
        return;
    }
    if (target != KyController::T_Tools || message.value("type").toString() != QLatin1String("camera_search"))
        return;
    qDebug() << "KySettingHTTP::onMqttRecv" << KyLogMask::safe(message);
    if (message.value("cmd").toString() == QLatin1String("get"))
        Q_EMIT sigCameraSearchInfo(message.value("data").toArray());
}

const QJsonObject &KySettingHTTP::getLocalVideoDeviceList() const
{
    qDebug() << "KySettingHTTP::getLocalVideoDeviceList" << KyLogMask::safe(m_videoDeviceList);
    return m_videoDeviceList;
}

void KySettingHTTP::getHdmiInfo(QString &hdmiSrc, QString &hdmiSize) const
{
    hdmiSrc = m_hdmiSrc;
    hdmiSize = m_hdmiSize;
}

void KySettingHTTP::changeChannelName(KyCoreIPCDef::SourceType type, const QString &name)
{
    controller()->changeChannelName(type, name);
}

void KySettingHTTP::getCameraSearch()
{
    const QJsonObject command{
        {"type", "camera_search"}, {"cmd", "get"}, {"appid", qApp->property("appgui_id").toString()}};
    controller()->sendMqtt(KyController::T_Tools, command, KyController::AtMostOnce);
}

void KySettingHTTP::setCameraSearch(const QJsonObject &object)
{
    const QJsonObject command{{"type", "camera_search"}, {"cmd", "set"}, {"data", object}};
    controller()->sendMqtt(KyController::T_Tools, command, KyController::AtMostOnce);
}

void KySettingHTTP::onChannelParams(const QJsonObject &answer)
{
    // One record per channel, replaced by its newer reply: counting replies would let one lost
    // answer shift every later pass, and a bound camera would lose its protection.
    const int index = answer.value("index").toInt();
    for (int i = m_videoChanParaList.size() - 1; i >= 0; --i) {
        if (m_videoChanParaList.at(i).value("index").toInt() == index)
            m_videoChanParaList.removeAt(i);
    }
    m_videoChanParaList.append(answer);
    Q_EMIT sigGetVideoChanPara(answer);
}

void KySettingHTTP::onSelectVideoDevice(const QJsonObject &answer)
{
    const int index = answer.value("index").toInt();
    for (int i = 0; i < m_videoChanParaList.size(); ++i) {
        if (m_videoChanParaList.at(i).value("index").toInt() == index) {
            m_videoChanParaList.removeAt(i);
            m_videoChanParaList.append(answer);
            break;
        }
    }
    Q_EMIT sigSelectVideoDevice(answer);
}

void KySettingHTTP::clearVideoDevice(const QJsonObject &object)
{
    postObject("/action/clearvideodevice", object);
    const int index = object.value("index").toInt();
    for (int i = 0; i < m_videoChanParaList.size(); ++i) {
        if (m_videoChanParaList.at(i).value("index").toInt() == index) {
            m_videoChanParaList.removeAt(i);
            m_videoChanParaList.append(QJsonObject{{"index", index}, {"uuid", ""}, {"url", ""}});
            break;
        }
    }
}

void KySettingHTTP::actHardDisk()
{
    postObject("/action/actharddisk", QJsonObject{{"format", "act"}});
}

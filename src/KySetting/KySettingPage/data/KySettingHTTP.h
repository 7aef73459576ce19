#pragma once

#include "core/KyCoreIPCDef.h"
#include "link/KyController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrlQuery>

// The settings forms' client of the media core's configuration: HTTP-style requests on
// "/action/" paths tunnelled over the appliance bus, the last answers of several gets kept
// for the forms to read, and a read-back after every accepted set. Replies are matched by
// their path only, so another surface's replies refresh the caches as well.
class KySettingHTTP : public QObject
{
    Q_OBJECT
public:
    using ChannelNames = QList<QPair<KyCoreIPCDef::SourceType, QString>>;

    static KySettingHTTP *instance();

    // ---- transport ----
    void get(const QString &api);
    void post(const QString &api, const QUrlQuery &query);
    // One item per member, in key order: whole numbers as digits, any other number as "0",
    // strings verbatim (with "%" escaped), every other kind as an empty text.
    static void setUrlQuery(const QJsonObject &object, QUrlQuery &query);
    void parse(const QString &api, const QJsonObject &answer);

    // ---- endpoints ----
    void getAiAllInfoNew();
    void setAiNew(const QJsonObject &object);
    void getCrossGlobal();
    void setCrossGlobal(const QJsonObject &object);
    void getCrossVenc();
    void setCrossVenc(const QJsonObject &object);
    void getH323();
    void setH323(const QJsonObject &object);
    void getH323Enc();
    void setH323Enc(const QJsonObject &object);
    void getH323Reg();
    void setH323Reg(const QJsonObject &object);
    void getSip();
    void setSip(const QJsonObject &object);
    void getSipEnc();
    void setSipEnc(const QJsonObject &object);
    void getSipReg();
    void setSipReg(const QJsonObject &object);
    void getHdmiGlobal();
    void setHdmiGlobal(const QJsonObject &object);
    void getTracerUrl();
    void setTracerUrl(const QJsonObject &object);
    void getLiveAllInfo();
    void setLive(const QJsonObject &object);
    void getRecordData();
    void setRecordData(const QJsonObject &object);
    void getRecordGlobal();
    void setRecordGlobal(const QJsonObject &object);
    void getVideoDeviceList();
    void addVideoDevice(const QJsonObject &object);
    void deleteVideoDevice(const QJsonObject &object);
    void selectVideoDevice(const QJsonObject &object);
    void getVideoChanPara(const QJsonObject &object);
    void setVideoChanPara(const QJsonObject &object);
    void clearVideoDevice(const QJsonObject &object);
    void actHardDisk();

    void changeChannelName(KyCoreIPCDef::SourceType type, const QString &name);
    void getCameraSearch();
    void setCameraSearch(const QJsonObject &object);

    // ---- caches (empty before the first reply and after leaving an appliance) ----
    const QJsonObject &crossVenc() const { return m_crossVenc; }
    const QJsonObject &crossGlobal() const { return m_crossGlobal; }
    const QJsonObject &h323() const { return m_h323; }
    const QJsonObject &h323Enc() const { return m_h323Enc; }
    const QJsonObject &h323Reg() const { return m_h323Reg; }
    const QJsonObject &sip() const { return m_sip; }
    const QJsonObject &sipEnc() const { return m_sipEnc; }
    const QJsonObject &sipReg() const { return m_sipReg; }
    const QJsonObject &getLocalVideoDeviceList() const;
    const QList<QJsonObject> &videoChanParaList() const { return m_videoChanParaList; }
    const ChannelNames &channelNames() const { return m_channelNames; }
    const QString &tracerUrl() const { return m_tracerUrl; }
    void getHdmiInfo(QString &hdmiSrc, QString &hdmiSize) const;

    static constexpr int maxChannelParams = 6;

Q_SIGNALS:
    void sigGetAI(QJsonObject answer);
    void sigGetLive(QJsonObject answer);
    void sigRecordData(QJsonObject answer);
    void sigGetRecordGlobal(QJsonObject answer);
    void sigAddVideoDevice(QJsonObject answer);
    void sigGetVideoChanPara(QJsonObject answer);
    void sigSelectVideoDevice(QJsonObject answer);
    void sigCameraSearchInfo(QJsonArray cameras);
    // Emitted only by the video-input dialogs, which use the instance as their bus.
    void sigShowManageCamera();
    void sigEditVideoDevice(QJsonObject entry);
    // Every request as it goes to the media core.
    void requestSent(QJsonObject command);

private:
    KySettingHTTP();
    void onMqttRecv(const KyController::MqttTarget &target, const QJsonObject &message);
    void onMqttStateChanged(bool connected);
    void clearCaches();
    void postObject(const char *api, const QJsonObject &object);
    void onChannelParams(const QJsonObject &answer);
    void onSelectVideoDevice(const QJsonObject &answer);

    QJsonObject m_crossVenc;
    ChannelNames m_channelNames;
    QJsonObject m_videoDeviceList;
    QList<QJsonObject> m_videoChanParaList;
    QJsonObject m_crossGlobal;
    QJsonObject m_h323;
    QJsonObject m_h323Enc;
    QJsonObject m_h323Reg;
    QJsonObject m_sip;
    QJsonObject m_sipEnc;
    QJsonObject m_sipReg;
    QString m_tracerUrl;
    QString m_hdmiSize;
    QString m_hdmiSrc;

    friend struct KySettingRoutes;
};

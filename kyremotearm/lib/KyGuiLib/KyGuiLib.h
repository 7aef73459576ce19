#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QVariantList>
#include <QVariantMap>

class KyGuiLibPrivate;
class QWidget;

// The remote-classroom module as the host pages see it. The main window creates it and is its
// only link to the rest of the program: everything the module shows or does is reached through
// these slots, and everything the host must learn comes out of the signals.
class KyGuiLib : public QObject
{
    Q_OBJECT
public:
    explicit KyGuiLib(QObject *parent = nullptr);
    ~KyGuiLib() override;

    // The bridge's name on the appliance's topic, before its instance identity.
    static constexpr const char *ClientName = "kyclient";

    KyGuiLibPrivate *d() const { return m_d; }

public Q_SLOTS:
    void autoLogin();
    bool isLogin();
    void remoteTeachingList(QWidget *pButton, QWidget *pMainWidget);
    void createInteract(QWidget *pMainWidget);
    QWidget *joinInteract();
    void enterForeverRoom(QVariantMap mapRoomInfo);
    void initRemote(QWidget *parent);
    QWidget *getMainVideoWidget();
    void joinRemoteRoom(QVariantMap room);
    void setDirectorSetting(bool compound, int autoType, int videoType);
    void setDirectorSetting(bool compound, int autoType);
    void setDirectorSource(QVariantMap map);
    void setAiSource(bool open, QVariantMap mapSource, QVariantList listEnabled, QVariantList listChecked);
    void setLiveResult(bool result, int state, int duration, QString err);
    void setRecordResult(bool result, int state, int duration, QString err);
    void changeAccout();
    void syncRemoteRoom();
    void setASRWidget(QWidget *asrWidget);
    void setASREnabled(bool enabled);
    void setMicVolume(int value);
    void setSpeakerVolume(int value);
    void setMicEnabled(bool enable);
    void setRemoteType(int type);
    void changeServer(QString host, int port);
    // Re-opens the bridge's client session on the broker now held in device_mqtt_host and
    // device_mqtt_port: the appliance link announces every change of them.
    void changeMqtt();
    void setDeviceType(int type);
    void changeRemoteFinish();

Q_SIGNALS:
    void enterSet();
    void joinRecord();
    void toastTip(QString strTip, bool error);
    void toastTip(QString strTip);
    void hideMask();
    void showMaskLayer(QList<QWidget *> clipWidgets, QWidget *autoCloseWidget, bool mouseTransparet);
    void showMaskLayer(QList<QWidget *> clipWidgets, QWidget *autoCloseWidget);
    void showMaskLayer(QList<QWidget *> clipWidgets);
    void closeMaskLayer(bool interrupt);
    void closeMaskLayer();
    void createRemoteRoomResult(QVariantMap room);
    void deleteRemoteRoomResult(QString courseId);
    void micEnableChanged(bool enabled);
    void liveStateChanged(QVariantMap data, int state);
    void recordStateChanged(int state);
    void AiOpenChanged(bool open);
    void AiCheckedChanged(int id, bool checked);
    void directorChanged(int autoType, int videoType);
    void speakerVolumeChanged(int value);
    void asrEnableChanged(bool enabled);
    void fullScreenChanged(bool isFull, QRect rect);
    void joinRemoteRoomResult(bool result, QString err, QVariantMap room);
    void joinRemoteRoomResult(bool result, QString err);
    void leaveRemoteRoom();
    void enterHudong();
    // Declared for the host; nothing in the module emits it.
    void hudongChanged(bool on);

private:
    KyGuiLibPrivate *m_d = nullptr;
};

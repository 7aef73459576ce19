#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

// The module's command bridge to the appliance's remote-classroom service and to any other
// control surface on the same appliance: numbered commands on one topic, each stamped with
// this bridge's endpoint name. Nothing is paired, acknowledged or resent; a command sent while
// the session is down is lost. The thread runs only an empty event loop: the bridge itself,
// its timer and the session live on the thread that created them, the GUI thread.
class KyBridgeSocket : public QThread
{
    Q_OBJECT
public:
    static KyBridgeSocket *getInstance();
    ~KyBridgeSocket() override;

    void sendData(uint command, const QJsonObject &payload);

    // Not part of the wire: the random identity of this bridge (in braces) and its name on the topic.
    QString instanceUuid() const { return m_instanceUuid; }
    QString endpointName() const { return m_endpoint; }

public Q_SLOTS:
    // As a client of the broker named by the application properties device_mqtt_host and
    // device_mqtt_port; disconnects first from any earlier broker.
    void startClient(const QString &name);
    // On the local broker; the program itself does not use it.
    void startServer(const QString &name);

    void sendLogin(QString userId);
    void sendDisConnectSignal();
    void sendJoinRoomRQ(QString roomId, QVariantMap map);
    void sendJoinRoomRS(QString roomId, bool result, QString err, QVariantMap map);
    void sendJoinRoomReady();
    void sendLeaveRoomRQ();
    void sendLeaveRoomRS(int code);
    void sendLeaveRoomEnd();
    void sendLeaveRoomTimeout();

    void sendUserNums(int nums);
    void sendUserAdd(QVariantMap map);
    void sendUserRemove(QString userId);
    void sendUserUpdate(QVariantMap map);
    void sendUserList(QVariantList list);
    void sendUserClear();
    void sendRoomKick(QString userId);
    void sendUserConflict();
    void sendUpdateUserStatus(int type, bool enabled, QString userId);
    void sendUserStage(bool stage);
    void sendAccountChanged();

    void sendVideoAdd(QVariantMap map);
    void sendVideoRemove(QString userId);
    void sendVideoUpdate(QVariantMap map);
    void sendVideoList(QVariantList list);
    void sendVideoClear();
    void sendUpdateVideoLayout();
    void sendVideoLoop(bool isAuto);
    void sendHisiVideoUpdate(QVariantList list);
    void sendVideoSecond(int type, QString userId, QString name);

    void sendInfoNormal(QString msg, QString title);
    void sendInfoError(QString msg, QString title);
    void sendServerInfo(QString ip, int port);
    void sendStartPpt();
    void sendStopPpt();
    void sendMicMutex(bool isMute);
    void sendRoomStatus(QVariantMap map);
    void sendLostStatus(QVariantMap map);
    void sendJoinEnd();
    void sendCommandRQ(QString roomId, QVariantMap mapData);
    void sendCommandRS(QString roomId, QVariantMap map, QString sender = QString());
    void sendSyncRequest();
    void sendSyncData(QString requestId, int type, QVariantMap &data);
    void sendLoading(int code, bool show);
    void sendMsgTip(int code);
    void sendNetworkStatus(int lostCount, int lost, int rtt);
    void sendServerChange(QString ip, int port);
    void sendHttpRQ(
        QString url, QMap<QString, QString> header, QByteArray body, int headerType, int httpMethod, int extend);
    void sendHttpRS(QString url, QByteArray data, int extend);

Q_SIGNALS:
    void login(QString userId);
    void disConnectSignal();
    void joinRoomRQ(QString roomId, QVariantMap map);
    void joinRoomRS(QString roomId, bool result, QString err, QVariantMap map);
    void joinRoomReady();
    void leaveRoomRQ();
    void leaveRoomRS(int code);
    void leaveRoomEnd();
    void leaveRoomTimeout();

    void userNums(int nums);
    void userAdd(QVariantMap map);
    void userRemove(QString userId);
    void userUpdate(QVariantMap map);
    void userList(QVariantList list);
    void userClear();
    void roomKick(QString userId);
    void userConflict();
    void updateUserStatus(int type, bool enabled, QString userId);
    void sigUserStage(bool bStage);
    void accountChanged();

    void videoAdd(QVariantMap map);
    void videoRemove(QString userId);
    void videoUpdate(QVariantMap map);
    void videoList(QVariantList list, bool sync = false);
    void videoClear();
    void updateVideoLayout();
    void videoLoop(bool isAuto);
    void hisiVideoUpdate(QVariantList list);
    void videoSecond(int type, QString userId, QString name, bool sync = false);

    void infoNormal(QString msg, QString title);
    void infoError(QString msg, QString title);
    void serverInfo(QString ip, int port);
    void startPpt();
    void stopPpt();
    void micMutex(bool isMute);
    void roomStatus(QVariantMap map);
    void lostStatus(QVariantMap map);
    void joinEnd();
    void commandRQ(QString roomId, QVariantMap map, QString sender);
    void commandRS(QString roomId, QVariantMap map, bool sync = false);
    void roomSyncRQ(QString requestId);
    void roomSyncRS(int type, QVariantMap data);
    void loading(int code, bool show);
    void msgTips(int code);
    void sigNetworkStatus(QVariantMap mapData);
    void serverChanged(QString ip, int port);
    void httpRQ(QString url, QVariantMap header, QByteArray body, int headerType, int method, int extend);
    void httpRS(QString url, QByteArray data, int extend);

private Q_SLOTS:
    void onDealMqttMsg(const QString &topic, const QByteArray &data);
    void onMqttStateChange(int state);
    void onRecvData(uint type, const QByteArray &data);

private:
    KyBridgeSocket();
    // The one path of every table command: the slot's arguments in the table's order.
    void send(uint command, const QVariantList &args);
    // Commands whose handling is more than reading members into one signal.
    void onCommandAnswer(const QJsonObject &payload);
    void onSyncAnswer(const QJsonObject &payload);
    void onHttpRequest(const QJsonObject &payload);
    void onHttpAnswer(const QJsonObject &payload);

    QString m_instanceUuid;
    QString m_host;
    int m_port = 0;
    QString m_endpoint;
    QList<int> m_quietCommands;
    QTimer m_retryTimer;
};

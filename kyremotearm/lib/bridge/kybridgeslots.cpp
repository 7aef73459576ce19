#include "kybridgesocket.h"

#include <QJsonDocument>

// Every send slot hands its arguments, in order, to the command table.

void KyBridgeSocket::sendLogin(QString userId)
{
    send(1, {userId});
}
void KyBridgeSocket::sendDisConnectSignal()
{
    send(2, {});
}
void KyBridgeSocket::sendJoinRoomRQ(QString roomId, QVariantMap map)
{
    send(3, {roomId, map});
}
void KyBridgeSocket::sendJoinRoomRS(QString roomId, bool result, QString err, QVariantMap map)
{
    send(4, {roomId, result, err, map});
}
void KyBridgeSocket::sendJoinRoomReady()
{
    send(5, {});
}
void KyBridgeSocket::sendLeaveRoomRQ()
{
    send(6, {});
}
void KyBridgeSocket::sendLeaveRoomRS(int code)
{
    send(7, {code});
}
void KyBridgeSocket::sendLeaveRoomEnd()
{
    send(8, {});
}
void KyBridgeSocket::sendLeaveRoomTimeout()
{
    send(9, {});
}

void KyBridgeSocket::sendUserNums(int nums)
{
    send(101, {nums});
}
void KyBridgeSocket::sendUserAdd(QVariantMap map)
{
    send(102, {map});
}
void KyBridgeSocket::sendUserRemove(QString userId)
{
    send(103, {userId});
}
void KyBridgeSocket::sendUserUpdate(QVariantMap map)
{
    send(104, {map});
}
void KyBridgeSocket::sendUserList(QVariantList list)
{
    send(105, {QVariant(list)});
}
void KyBridgeSocket::sendUserClear()
{
    send(106, {});
}
void KyBridgeSocket::sendRoomKick(QString userId)
{
    send(107, {userId});
}
void KyBridgeSocket::sendUserConflict()
{
    send(108, {});
}
void KyBridgeSocket::sendUpdateUserStatus(int type, bool enabled, QString userId)
{
    send(109, {type, enabled, userId});
}
void KyBridgeSocket::sendUserStage(bool stage)
{
    send(110, {stage});
}
void KyBridgeSocket::sendAccountChanged()
{
    send(111, {});
}

void KyBridgeSocket::sendVideoAdd(QVariantMap map)
{
    send(201, {map});
}
void KyBridgeSocket::sendVideoRemove(QString userId)
{
    send(202, {userId});
}
void KyBridgeSocket::sendVideoUpdate(QVariantMap map)
{
    send(203, {map});
}
void KyBridgeSocket::sendVideoList(QVariantList list)
{
    send(204, {QVariant(list)});
}
void KyBridgeSocket::sendVideoClear()
{
    send(205, {});
}
void KyBridgeSocket::sendUpdateVideoLayout()
{
    send(206, {});
}
void KyBridgeSocket::sendVideoLoop(bool isAuto)
{
    send(207, {isAuto});
}
void KyBridgeSocket::sendHisiVideoUpdate(QVariantList list)
{
    send(208, {QVariant(list)});
}
void KyBridgeSocket::sendVideoSecond(int type, QString userId, QString name)
{
    send(209, {type, userId, name});
}

void KyBridgeSocket::sendInfoNormal(QString msg, QString title)
{
    send(301, {msg, title});
}
void KyBridgeSocket::sendInfoError(QString msg, QString title)
{
    send(302, {msg, title});
}
void KyBridgeSocket::sendServerInfo(QString ip, int port)
{
    send(304, {ip, port});
}
void KyBridgeSocket::sendStartPpt()
{
    send(305, {});
}
void KyBridgeSocket::sendStopPpt()
{
    send(306, {});
}
void KyBridgeSocket::sendMicMutex(bool isMute)
{
    send(307, {isMute});
}
void KyBridgeSocket::sendRoomStatus(QVariantMap map)
{
    send(308, {map});
}
void KyBridgeSocket::sendLostStatus(QVariantMap map)
{
    send(309, {map});
}
void KyBridgeSocket::sendJoinEnd()
{
    send(310, {});
}
void KyBridgeSocket::sendCommandRQ(QString roomId, QVariantMap mapData)
{
    send(311, {roomId, mapData});
}
void KyBridgeSocket::sendCommandRS(QString roomId, QVariantMap map, QString sender)
{
    send(312, {roomId, map, sender});
}
void KyBridgeSocket::sendSyncRequest()
{
    send(313, {});
}
void KyBridgeSocket::sendSyncData(QString requestId, int type, QVariantMap &data)
{
    send(314, {requestId, type, data});
}
void KyBridgeSocket::sendLoading(int code, bool show)
{
    send(315, {code, show});
}
void KyBridgeSocket::sendMsgTip(int code)
{
    send(316, {code});
}
void KyBridgeSocket::sendNetworkStatus(int lostCount, int lost, int rtt)
{
    send(317, {lostCount, lost, rtt});
}
void KyBridgeSocket::sendServerChange(QString ip, int port)
{
    send(318, {ip, port});
}

void KyBridgeSocket::sendHttpRQ(
    QString url, QMap<QString, QString> header, QByteArray body, int headerType, int httpMethod, int extend)
{
    QJsonObject headers;
    for (auto it = header.cbegin(); it != header.cend(); ++it)
        headers.insert(it.key(), it.value());
    // The relay carries only JSON objects; any other body arrives empty.
    sendData(319,
        {{QStringLiteral("url"), url}, {QStringLiteral("header"), headers},
            {QStringLiteral("body"), QJsonDocument::fromJson(body).object()},
            {QStringLiteral("headerType"), headerType}, {QStringLiteral("method"), httpMethod},
            {QStringLiteral("extend"), extend}});
}

void KyBridgeSocket::sendHttpRS(QString url, QByteArray data, int extend)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    const bool object = document.isObject() && !document.object().isEmpty();
    sendData(320,
        {{QStringLiteral("url"), url}, {QStringLiteral("extend"), extend},
            {QStringLiteral("data"),
                object ? QJsonValue(document.object()) : QJsonValue(QString::fromLatin1(data.toBase64()))}});
}

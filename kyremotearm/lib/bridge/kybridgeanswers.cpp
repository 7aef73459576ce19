#include "kybridgesocket.h"

#include "KyLogMask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBridge)

namespace {

const int FullscreenDelayMs = 500;

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

} // namespace

void KyBridgeSocket::onCommandAnswer(const QJsonObject &payload)
{
    if (payload.value(QLatin1String("sender")).toString() == m_instanceUuid)
        return;
    Q_EMIT commandRS(payload.value(QLatin1String("roomId")).toString(),
        payload.value(QLatin1String("data")).toObject().toVariantMap(), true);
}

void KyBridgeSocket::onSyncAnswer(const QJsonObject &payload)
{
    if (payload.value(QLatin1String("requestId")).toString() != m_instanceUuid)
        return;
    QVariantMap data = payload.value(QLatin1String("data")).toObject().toVariantMap();
    const int type = payload.value(QLatin1String("type")).toInt();
    qCInfo(lcBridge) << "sssssssssssssssync" << type << KyLogMask::safe(data);
    switch (type) {
    case 0:
        Q_EMIT joinRoomRS(text(data, "syncRoomId"), true, QString(), data);
        return;
    case 1: {
        const QVariantList users
            = QJsonValue::fromVariant(data.value(QStringLiteral("user"))).toArray().toVariantList();
        Q_EMIT userList(users);
        Q_EMIT userNums(users.size());
        return;
    }
    case 2:
        Q_EMIT videoList(data.value(QStringLiteral("video")).toList(), true);
        return;
    case 3:
        break;
    default:
        Q_EMIT roomSyncRS(type, data);
        return;
    }

    // A room's state as single room commands; full screen last, once the layout has settled.
    const QString roomId = text(data, "syncRoomId");
    data.remove(QStringLiteral("syncRoomId"));
    const bool hasSecond = data.contains(QStringLiteral("second"));
    for (const char *key : {"hide", "layout"}) {
        if (data.contains(QLatin1String(key)))
            Q_EMIT commandRS(roomId, data.take(QLatin1String(key)).toMap(), true);
    }
    if (hasSecond) {
        const QVariantMap second = data.take(QStringLiteral("second")).toMap();
        Q_EMIT videoSecond(0, text(second, "userId"), text(second, "name"), true);
    }
    if (data.contains(QStringLiteral("max")))
        Q_EMIT commandRS(roomId, data.take(QStringLiteral("max")).toMap(), true);
    if (data.contains(QStringLiteral("fullscreen"))) {
        const QVariantMap fullscreen = data.take(QStringLiteral("fullscreen")).toMap();
        QTimer::singleShot(
            FullscreenDelayMs, this, [this, roomId, fullscreen] { Q_EMIT commandRS(roomId, fullscreen, true); });
    }
    // QVariantMap iterates in ascending key order.
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        qCInfo(lcBridge) << "ssssssssssssynnn" << KyLogMask::safe(it.value());
        Q_EMIT commandRS(roomId, it.value().toMap(), true);
    }
}

void KyBridgeSocket::onHttpRequest(const QJsonObject &payload)
{
    Q_EMIT httpRQ(payload.value(QLatin1String("url")).toString(),
        payload.value(QLatin1String("header")).toObject().toVariantMap(),
        QJsonDocument(payload.value(QLatin1String("body")).toObject()).toJson(QJsonDocument::Compact),
        payload.value(QLatin1String("headerType")).toInt(), payload.value(QLatin1String("method")).toInt(),
        payload.value(QLatin1String("extend")).toInt());
}

void KyBridgeSocket::onHttpAnswer(const QJsonObject &payload)
{
    const QJsonValue data = payload.value(QLatin1String("data"));
    const QByteArray body = data.isObject() ? QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact)
                                            : QByteArray::fromBase64(data.toString().toUtf8());
    Q_EMIT httpRS(payload.value(QLatin1String("url")).toString(), body, payload.value(QLatin1String("extend")).toInt());
}

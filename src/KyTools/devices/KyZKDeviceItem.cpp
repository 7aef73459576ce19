#include "devices/KyZKDeviceItem.h"

#include <QJsonDocument>

namespace {
// Registered once, so that the record travels in a QVariant under its own name.
const int kRegistered = qRegisterMetaType<KyZKDeviceItem>("KyZKDeviceItem");
} // namespace

KyZKDeviceItem::KyZKDeviceItem(const QByteArray &json)
{
    Q_UNUSED(kRegistered);
    if (!json.isEmpty())
        fromJson(QJsonDocument::fromJson(json).object());
}

void KyZKDeviceItem::fromJson(const QJsonObject &object)
{
    ip = object.value(QStringLiteral("ip")).toString();
    sn = object.value(QStringLiteral("sn")).toString();
    modelHuman = object.value(QStringLiteral("modelHuman")).toString();
    roomName = object.value(QStringLiteral("roomName")).toString();
    version = object.value(QStringLiteral("version")).toString();
    type = object.value(QStringLiteral("type")).toString();
    const QJsonValue kind = object.value(QStringLiteral("deviceType"));
    deviceType = kind.isDouble() ? kind.toInt() : 0;
}

QJsonObject KyZKDeviceItem::toJson() const
{
    return {
        {QStringLiteral("ip"), ip},
        {QStringLiteral("sn"), sn},
        {QStringLiteral("modelHuman"), modelHuman},
        {QStringLiteral("roomName"), roomName},
        {QStringLiteral("version"), version},
        {QStringLiteral("deviceType"), deviceType},
        {QStringLiteral("type"), type},
    };
}

bool KyZKDeviceItem::sameStored(const KyZKDeviceItem &other) const
{
    return toJson() == other.toJson();
}

#include "MqttProtocol.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMqttProtocol, "ky.remote.mqtt")

MqttProtocol::MqttProtocol() : MqttProtocol(QString(), QString(), QString(), QByteArray()) { }

MqttProtocol::MqttProtocol(const QString &type, const QString &action, const QString &sender, const QByteArray &data)
    : m_id(QString::number(QDateTime::currentMSecsSinceEpoch())),
      m_platform(QStringLiteral("windows")),
      m_source(QStringLiteral("pc")),
      m_type(type),
      m_action(action),
      m_sender(sender),
      m_data(data)
{ }

MqttProtocol MqttProtocol::fromJson(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcMqttProtocol) << "MqttProtocol::fromJson" << error.error << error.errorString();
        return MqttProtocol();
    }
    const QJsonObject object = document.object();
    const QJsonValue data = object.value(QLatin1String("data"));
    MqttProtocol protocol(object.value(QLatin1String("type")).toString(),
        object.value(QLatin1String("action")).toString(), object.value(QLatin1String("sender")).toString(),
        data.isString() ? data.toString().toUtf8() : QByteArray());
    protocol.setId(object.value(QLatin1String("id")).toString());
    protocol.setPlatform(object.value(QLatin1String("platform")).toString());
    protocol.setSource(object.value(QLatin1String("source")).toString());
    return protocol;
}

QByteArray MqttProtocol::toString() const
{
    QJsonObject object{
        {QStringLiteral("id"), m_id},
        {QStringLiteral("platform"), m_platform},
        {QStringLiteral("source"), m_source},
        {QStringLiteral("type"), m_type},
        {QStringLiteral("action"), m_action},
        {QStringLiteral("sender"), m_sender},
    };
    object.insert(QStringLiteral("data"), m_data.isEmpty() ? QJsonValue(QJsonValue::Null) : QString::fromUtf8(m_data));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QVariant MqttProtocol::value(const QString &key) const
{
    const QJsonDocument document = QJsonDocument::fromJson(m_data);
    if (!document.isObject())
        return {};
    const QJsonObject object = document.object();
    const auto it = object.constFind(key);
    return it == object.constEnd() ? QVariant() : it->toVariant();
}

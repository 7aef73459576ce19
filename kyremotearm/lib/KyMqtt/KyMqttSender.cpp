#include "KyMqttSender.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace KyMqtt {

Sender::Sender(const QString &uuid, int role, const QString &name, const QString &viaUrl)
    : m_uuid(uuid), m_role(role), m_name(name), m_viaUrl(viaUrl)
{ }

Sender Sender::fromJson(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    const QJsonObject object = document.object();
    return Sender(object.value(QLatin1String("uuid")).toString(), object.value(QLatin1String("role")).toInt(),
        object.value(QLatin1String("name")).toString(), object.value(QLatin1String("avatar")).toString());
}

Sender Sender::fromJson(const std::string &text)
{
    return fromJson(QString::fromStdString(text));
}

QString Sender::toJson() const
{
    const QJsonObject object{
        {QStringLiteral("uuid"), m_uuid},
        {QStringLiteral("role"), m_role},
        {QStringLiteral("name"), m_name},
        {QStringLiteral("avatar"), m_viaUrl},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace KyMqtt

#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// The envelope of every message on the module's topic. The payload travels as JSON text in
// "data"; receivers read only "type" and "data".
class MqttProtocol
{
public:
    MqttProtocol();
    MqttProtocol(const QString &type, const QString &action, const QString &sender, const QByteArray &data);

    static MqttProtocol fromJson(const QString &text);
    // Compact JSON; an empty payload is written as null.
    QByteArray toString() const;
    // A member of the JSON object held in the payload; invalid when there is none.
    QVariant value(const QString &key) const;

    QString id() const { return m_id; }
    QString platform() const { return m_platform; }
    QString source() const { return m_source; }
    QString type() const { return m_type; }
    QString action() const { return m_action; }
    QString sender() const { return m_sender; }
    QByteArray data() const { return m_data; }

    void setId(const QString &id) { m_id = id; }
    void setPlatform(const QString &platform) { m_platform = platform; }
    void setSource(const QString &source) { m_source = source; }

private:
    QString m_id;
    QString m_platform;
    QString m_source;
    QString m_type;
    QString m_action;
    QString m_sender;
    QByteArray m_data;
};

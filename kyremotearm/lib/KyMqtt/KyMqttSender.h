#pragma once

#include <QString>
#include <string>

namespace KyMqtt {

// A participant on the module's topic. Two records are the same participant when their
// uuids agree, whatever their other fields.
class Sender
{
public:
    Sender() = default;
    Sender(const QString &uuid, int role, const QString &name, const QString &viaUrl);

    static Sender fromJson(const QString &text);
    static Sender fromJson(const std::string &text);
    QString toJson() const;

    QString uuid() const { return m_uuid; }
    int role() const { return m_role; }
    QString name() const { return m_name; }
    QString viaUrl() const { return m_viaUrl; }
    void setUuid(const QString &uuid) { m_uuid = uuid; }
    void setRole(int role) { m_role = role; }
    void setName(const QString &name) { m_name = name; }
    void setViaUrl(const QString &viaUrl) { m_viaUrl = viaUrl; }

    bool operator==(const Sender &other) const { return m_uuid == other.m_uuid; }
    bool operator!=(const Sender &other) const { return !(*this == other); }

private:
    QString m_uuid;
    int m_role = 0;
    QString m_name;
    QString m_viaUrl;
};

} // namespace KyMqtt

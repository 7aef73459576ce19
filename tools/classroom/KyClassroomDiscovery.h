#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>

class QUdpSocket;

// The appliance's side of LAN discovery on UDP port 13006: "scan" (multicast) is answered
// with "info", "add" with "reAdd" and "online" with "reOnline", each carrying the device
// object. A silent appliance hears but does not answer, as one that was switched off.
class KyClassroomDiscovery : public QObject
{
    Q_OBJECT
public:
    static constexpr int Port = 13006;

    explicit KyClassroomDiscovery(QObject *parent = nullptr);

    // Binds the port and joins the group; false when the port is taken.
    bool start();

    // The device object sent in every answer ("ip", "sn", "roomName", ...).
    QJsonObject device() const { return m_device; }
    void setDevice(const QJsonObject &device) { m_device = device; }
    void setField(const QString &key, const QJsonValue &value) { m_device.insert(key, value); }

    bool silent() const { return m_silent; }
    void setSilent(bool silent) { m_silent = silent; }

    // What was received, as "type from-address" lines, oldest first (bounded).
    QStringList received() const { return m_received; }

Q_SIGNALS:
    void messageReceived(QString type, QString from);

private:
    void onReadyRead();

    QUdpSocket *m_socket = nullptr;
    QJsonObject m_device;
    bool m_silent = false;
    QStringList m_received;
};

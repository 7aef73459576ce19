/*
 * Plays an appliance on the discovery port. Nothing is heard until start() has bound the socket;
 * from then on readyRead drives onReadyRead(), which logs each datagram, announces it by signal
 * and answers the known types. The device object is read when a reply is built, so a changed field
 * shows in the next one.
 */
#include "KyClassroomDiscovery.h"

#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {
constexpr int MaxReceivedLog = 1000;

// An empty result means "no reply"; it also covers datagrams that are not JSON, whose type reads
// as empty.
QString answerTo(const QString &type)
{
    if (type == QLatin1String("scan"))
        return QStringLiteral("info");
    if (type == QLatin1String("add"))
        return QStringLiteral("reAdd");
    if (type == QLatin1String("online"))
        return QStringLiteral("reOnline");
    return {};
}
} // namespace

// These defaults stand until setDevice() or setField() changes them; "ip" goes out empty until
// then.
KyClassroomDiscovery::KyClassroomDiscovery(QObject *parent)
    : QObject(parent),
      m_device{{QStringLiteral("ip"), QString()}, {QStringLiteral("sn"), QStringLiteral("KY0000000001")},
          {QStringLiteral("modelHuman"), QStringLiteral("KY-R2")},
          {QStringLiteral("roomName"), QStringLiteral("Room 101")},
          {QStringLiteral("version"), QStringLiteral("2.4.1")}, {QStringLiteral("deviceType"), 0},
          {QStringLiteral("type"), QStringLiteral("nvr")}}
{ }

bool KyClassroomDiscovery::start()
{
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(QHostAddress::AnyIPv4, Port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    m_socket->joinMulticastGroup(QHostAddress(QStringLiteral("239.2.3.3")));
    connect(m_socket, &QUdpSocket::readyRead, this, &KyClassroomDiscovery::onReadyRead);
    return true;
}

void KyClassroomDiscovery::onReadyRead()
{
    // Drains the socket, because readyRead is not emitted again while a datagram is left unread.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram(4096);
        const QString type = QJsonDocument::fromJson(datagram.data()).object().value(QStringLiteral("type")).toString();
        const QString from = QHostAddress(datagram.senderAddress().toIPv4Address()).toString();
        if (m_received.size() >= MaxReceivedLog)
            m_received.removeFirst();
        m_received.append(type + QLatin1Char(' ') + from);
        // Emitted before m_silent and m_device are read, so a directly connected slot can still
        // alter or suppress this very reply.
        Q_EMIT messageReceived(type, from);
        const QString answer = answerTo(type);
        if (answer.isEmpty() || m_silent)
            continue;
        const QJsonObject reply{{QStringLiteral("type"), answer}, {QStringLiteral("data"), m_device}};
        m_socket->writeDatagram(QJsonDocument(reply).toJson(QJsonDocument::Compact), datagram.senderAddress(),
            quint16(datagram.senderPort()));
    }
}

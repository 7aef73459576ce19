#include "discovery/KyZKDevicesScan.h"

#include "KyIpv4.h"
#include "discovery/KyZKUDPSend.h"
#include "net/KyNetAdapters.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUdpSocket>

KyZKDevicesScan::KyZKDevicesScan(QObject *parent) : QObject(parent)
{
    resetUdp();
    onCheckNetwork();

    m_scanTimer = new QTimer(this);
    m_scanTimer->setSingleShot(true);
    m_scanTimer->setInterval(ScanWindowMs);
    connect(m_scanTimer, &QTimer::timeout, this, &KyZKDevicesScan::sigScanEnd);

    m_keepTimer = new QTimer(this);
    m_keepTimer->setInterval(KeepAliveMs);
    connect(m_keepTimer, &QTimer::timeout, this, &KyZKDevicesScan::onKeepLiveTimeout);

    m_checkTimer = new QTimer(this);
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(KeepAliveAnswerMs);
    connect(m_checkTimer, &QTimer::timeout, this, &KyZKDevicesScan::onCheckKeepLiveTimeout);
}

KyZKDevicesScan::~KyZKDevicesScan()
{
    // Receivers are children, but they must stop before the maps they report into go.
    qDeleteAll(m_receivers);
    m_receivers.clear();
}

QVariantMap KyZKDevicesScan::adapterInfo(const QString &localIp)
{
    return KyNetAdapters::adapterInfo(localIp);
}

bool KyZKDevicesScan::scanWindowOpen() const
{
    return m_scanTimer->isActive();
}

QByteArray KyZKDevicesScan::message(const char *type)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("type"), QString::fromLatin1(type)}})
        .toJson(QJsonDocument::Compact);
}

void KyZKDevicesScan::resetUdp()
{
    delete m_socket;
    m_socket = new QUdpSocket(this);
    const bool bound = m_socket->bind(
        QHostAddress::AnyIPv4, quint16(m_port), QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    qInfo() << "general udp bind:" << bound << m_socket->errorString();
    // Answers normally reach the per-address receivers; one that arrives while a scan is
    // replacing them lands here and still counts.
    connect(m_socket, &QUdpSocket::readyRead, this, &KyZKDevicesScan::onReadPendingDatagrams);
}

void KyZKDevicesScan::onCheckNetwork()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        const bool qualifies = flags.testFlag(QNetworkInterface::IsUp)
            && flags.testFlag(QNetworkInterface::CanMulticast) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack)
            && !iface.humanReadableName().contains(QLatin1String("VMware"))
            && !iface.humanReadableName().contains(QLatin1String("VirtualBox"))
            && (iface.type() == QNetworkInterface::Ethernet || iface.type() == QNetworkInterface::Wifi);
        if (!qualifies)
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            const QString ip = entry.ip().toString();
            const QVariantMap info = adapterInfo(ip);
            const QString des = info.value(QStringLiteral("des")).toString();
            // An adapter without a gateway still counts: an isolated classroom LAN has none.
            const bool selected = !info.isEmpty() && !des.contains(QLatin1String("VirtualBox"))
                && !des.contains(QLatin1String("VMware"));
            if (!selected) {
                qInfo() << "not select network:" << info << iface.hardwareAddress() << iface.name() << ip;
                continue;
            }
            if (m_currentInterface.isValid() && m_currentInterface.index() != iface.index())
                resetUdp();
            m_currentInterface = iface;
            m_currentIp = ip;
            if (!m_localIps.contains(ip))
                m_localIps.append(ip);
            qDebug() << "select Interface network:" << info << iface.hardwareAddress() << iface.name() << ip
                     << info.value(QStringLiteral("gateway")).toString();
        }
    }
}

void KyZKDevicesScan::createSocket(const QString &localIp)
{
    delete m_receivers.take(localIp); // its destructor stops and joins the thread
    auto *receiver = new KyZKUDPSend(localIp, m_groupIp, m_port, this);
    // Answers already queued when a later scan replaces the receiver still arrive here.
    connect(receiver, &KyZKUDPSend::sigDataRecv, this,
        [this, alive = QPointer<KyZKUDPSend>(receiver)](QString ip, int port, QByteArray data) {
            if (alive)
                alive->delivered();
            onRecvData(ip, port, data);
        });
    receiver->start(QThread::InheritPriority);
    qDebug() << "udp receiver for" << localIp;
    m_receivers.insert(localIp, receiver);
}

void KyZKDevicesScan::sendGroupData(const QByteArray &data)
{
    onCheckNetwork();
    qDebug() << "scan through" << m_currentInterface.name() << data;
    for (const QString &ip : std::as_const(m_localIps)) {
        createSocket(ip);
        m_receivers.value(ip)->enqueue(data);
    }
}

void KyZKDevicesScan::sendData(const QHostAddress &address, int port, const QByteArray &data)
{
    if (m_socket->writeDatagram(data, address, quint16(port)) != data.size())
        qWarning() << "write failed" << address.toString() << data;
}

void KyZKDevicesScan::startScan()
{
    sendGroupData(message("scan"));
    qDebug() << "scan send";
    m_scanTimer->start();
}

void KyZKDevicesScan::onSendScan()
{
    sendGroupData(message("scan"));
    qDebug() << "scan send";
}

void KyZKDevicesScan::stopScan()
{
    m_scanTimer->stop();
}

void KyZKDevicesScan::sendOnline(const QString &ip)
{
    sendData(QHostAddress(ip), m_port, message("online"));
}

void KyZKDevicesScan::sendAddDevice(const QString &ip)
{
    for (auto it = m_pendingAdds.begin(); it != m_pendingAdds.end();)
        it = it->hasExpired() ? m_pendingAdds.erase(it) : std::next(it);
    if (!m_pendingAdds.contains(ip) && m_pendingAdds.size() >= MaxPendingAdds) {
        qWarning() << "too many adds waiting, not sent:" << ip;
        return;
    }
    m_pendingAdds.insert(ip, QDeadlineTimer(AddAnswerMs));
    sendData(QHostAddress(ip), m_port, message("add"));
}

bool KyZKDevicesScan::takePendingAdd(const QString &ip)
{
    const auto it = m_pendingAdds.constFind(ip);
    if (it == m_pendingAdds.cend())
        return false;
    const bool waiting = !it->hasExpired();
    m_pendingAdds.erase(it);
    return waiting;
}

void KyZKDevicesScan::setKeepTimerInterval(int ms)
{
    m_keepTimer->setInterval(ms);
}

void KyZKDevicesScan::setScanTimerInterval(int ms)
{
    m_scanTimer->setInterval(ms);
}

void KyZKDevicesScan::setCheckTimerInterval(int ms)
{
    m_checkTimer->setInterval(ms);
}

void KyZKDevicesScan::startKeepTimer()
{
    onKeepLiveTimeout();
    m_keepTimer->start();
}

void KyZKDevicesScan::stopKeepTimer()
{
    m_keepTimer->stop();
}

void KyZKDevicesScan::addDevice(const QString &ip, const QString &sn)
{
    if (!m_watch.contains(ip)) {
        if (m_watch.size() >= MaxWatched) {
            qWarning() << "watch list full, not watched:" << ip;
            return;
        }
        m_watch.append(ip);
    }
    m_sns.insert(ip, sn);
}

void KyZKDevicesScan::onKeepLiveTimeout()
{
    for (const QString &ip : std::as_const(m_watch)) {
        m_online.insert(ip, false);
        sendOnline(ip);
    }
    m_checkTimer->start();
}

void KyZKDevicesScan::onCheckKeepLiveTimeout()
{
    for (const QString &ip : std::as_const(m_watch))
        Q_EMIT sigDeviceStatusChanged(ip, m_sns.value(ip), m_online.value(ip, false));
}

void KyZKDevicesScan::onReadPendingDatagrams()
{
    while (m_socket->hasPendingDatagrams()) {
        QHostAddress from;
        quint16 port = 0;
        const qint64 size = m_socket->pendingDatagramSize();
        if (size < 0 || size > KyZKUDPSend::ReceiveBufferBytes) {
            m_socket->readDatagram(nullptr, 0); // over-long: dropped
            continue;
        }
        QByteArray data(int(size), '\0');
        const qint64 n = m_socket->readDatagram(data.data(), data.size(), &from, &port);
        if (n >= 0)
            onRecvData(QHostAddress(from.toIPv4Address()).toString(), port, data.left(int(n)));
    }
}

void KyZKDevicesScan::onRecvData(const QString &ip, int port, const QByteArray &data)
{
    if (ip == m_currentIp)
        return;
    const QJsonObject message = QJsonDocument::fromJson(data).object();
    const QString type = message.value(QStringLiteral("type")).toString();
    if (type != QLatin1String("info") && type != QLatin1String("reOnline") && type != QLatin1String("reAdd"))
        return;
    // An answer nobody asked for would invent appliances: the saved list takes whatever
    // "reAdd" brings. Only the asked address counts, once, and "reOnline" only from one
    // under watch.
    if (type == QLatin1String("reAdd") && !takePendingAdd(ip)) {
        qDebug() << "reAdd not asked for, dropped:" << ip;
        return;
    }
    if (type == QLatin1String("reOnline") && !m_watch.contains(ip)) {
        qDebug() << "reOnline from an address not watched, dropped:" << ip;
        return;
    }
    QJsonObject info = message.value(QStringLiteral("data")).toObject();
    QString address = info.value(QStringLiteral("ip")).toString();
    // The address ends up in URLs and settings: only a dotted IPv4 text is taken from the
    // datagram, anything else is replaced by the address it came from.
    if (!KyIpv4::isValid(address))
        address = ip;
    info.insert(QStringLiteral("ip"), address);
    const QString sn = info.value(QStringLiteral("sn")).toString();
    if (address.isEmpty() || sn.isEmpty()) {
        qInfo() << "info error:" << ip << data.left(512) << port;
        return;
    }
    addDevice(address, sn);
    if (m_watch.contains(address)) // a full watch list takes no more flags either
        m_online.insert(address, true);
    const QByteArray compact = QJsonDocument(info).toJson(QJsonDocument::Compact);
    if (type == QLatin1String("info")) {
        if (m_scanTimer->isActive())
            Q_EMIT sigScanDeviceInfo(sn, compact);
    } else if (type == QLatin1String("reOnline")) {
        Q_EMIT sigDeviceInfo(sn, compact);
    } else {
        Q_EMIT sigAddDeviceInfo(sn, compact);
    }
}

#include "moc_KyZKDevicesScan.cpp"

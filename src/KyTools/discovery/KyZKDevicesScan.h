#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class KyZKUDPSend;
class QTimer;
class QUdpSocket;

// The discovery protocol engine: "scan" to the multicast group from every usable local
// address, "add" and "online" probes to one appliance, and the keep-alive that reports
// whether each watched appliance still answers. Lives in the discovery worker thread.
class KyZKDevicesScan : public QObject
{
    Q_OBJECT
public:
    static constexpr int Port = 13006;
    static constexpr int ScanWindowMs = 5000;
    static constexpr int KeepAliveMs = 30000;
    static constexpr int KeepAliveAnswerMs = 5000;
    static constexpr int MaxWatched = 1024; // a LAN flooding answers must not grow the probes without end
    // An "add" waits this long for its "reAdd"; the user adds by hand, so few wait at once.
    static constexpr int AddAnswerMs = 10000;
    static constexpr int MaxPendingAdds = 64;

    explicit KyZKDevicesScan(QObject *parent = nullptr);
    ~KyZKDevicesScan() override;

    static QVariantMap adapterInfo(const QString &localIp);

    // For tests and diagnostics.
    QStringList localAddresses() const { return m_localIps; }
    QStringList watchList() const { return m_watch; }
    QString serialOf(const QString &ip) const { return m_sns.value(ip); }
    bool scanWindowOpen() const;
    int receiverCount() const { return int(m_receivers.size()); }

public Q_SLOTS:
    void startScan();
    void stopScan();
    void sendOnline(const QString &ip);
    void sendAddDevice(const QString &ip);
    void setKeepTimerInterval(int ms);
    void startKeepTimer();
    void stopKeepTimer();
    void addDevice(const QString &ip, const QString &sn);
    void setScanTimerInterval(int ms);
    void setCheckTimerInterval(int ms);

Q_SIGNALS:
    void sigDeviceStatusChanged(QString ip, QString sn, bool isOnline);
    void sigScanDeviceInfo(QString sn, QByteArray data);
    void sigDeviceInfo(QString sn, QByteArray data);
    void sigAddDeviceInfo(QString sn, QByteArray data);
    void sigScanEnd();

private Q_SLOTS:
    void onSendScan();
    void onKeepLiveTimeout();
    void onCheckKeepLiveTimeout();
    void onCheckNetwork();
    void onRecvData(const QString &ip, int port, const QByteArray &data);
    void onReadPendingDatagrams();

private:
    void createSocket(const QString &localIp);
    void resetUdp();
    void sendData(const QHostAddress &address, int port, const QByteArray &data);
    void sendGroupData(const QByteArray &data);
    static QByteArray message(const char *type);
    // True once for an address that was sent "add" and has not answered or timed out.
    bool takePendingAdd(const QString &ip);

    QUdpSocket *m_socket = nullptr;
    int m_port = Port;
    QString m_groupIp = QStringLiteral("239.2.3.3");
    QTimer *m_scanTimer = nullptr;
    QTimer *m_keepTimer = nullptr;
    QTimer *m_checkTimer = nullptr;
    QMap<QString, bool> m_online;
    QStringList m_watch;
    QMap<QString, QString> m_sns;
    QString m_currentIp;
    QNetworkInterface m_currentInterface;
    QStringList m_localIps;
    QMap<QString, KyZKUDPSend *> m_receivers;
    QHash<QString, QDeadlineTimer> m_pendingAdds; // address -> end of its answer window
};

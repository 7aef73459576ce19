/*
 * Gives callers in other threads one object to talk to, while the engine itself stays hidden
 * behind a forward declaration. Public slots turn a call into a request signal, which run() has
 * connected to the engine, and the engine's reports come back as signals with the same arguments.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

class KyZKDevicesScan;

// The discovery worker thread, process-wide. Callers use only its slots (any thread) and
// its report signals; every request reaches the engine queued into the worker.
class KyZKDevicesScanThread : public QThread
{
    Q_OBJECT
public:
    static KyZKDevicesScanThread *instance();
    ~KyZKDevicesScanThread() override;

public Q_SLOTS:
    // The slots run in the caller's thread and touch no shared data; the emit copies its arguments
    // into an event, so the caller does not wait for the engine.
    void startScan() { Q_EMIT sigStartScan(); }
    void stopScan() { Q_EMIT sigStopScan(); }
    void sendOnline(QString ip) { Q_EMIT sigSendOnline(ip); }
    void sendAddDevice(QString ip) { Q_EMIT sigSendAddDevice(ip); }
    void setKeepTimerInterval(int ms) { Q_EMIT sigSetKeepTimerInterval(ms); }
    void startKeepTimer() { Q_EMIT sigStartKeepTimer(); }
    void stopKeepTimer() { Q_EMIT sigStopKeepTimer(); }
    void addDevice(QString ip, QString sn) { Q_EMIT sigAddDevice(ip, sn); }
    void setScanTimerInterval(int ms) { Q_EMIT sigSetScanTimerInterval(ms); }
    void setCheckTimerInterval(int ms) { Q_EMIT sigSetCheckTimerInterval(ms); }

Q_SIGNALS:
    void sigStartScan();
    void sigStopScan();
    void sigSendOnline(QString ip);
    void sigSendAddDevice(QString ip);
    void sigSetKeepTimerInterval(int ms);
    void sigStartKeepTimer();
    void sigStopKeepTimer();
    void sigAddDevice(QString ip, QString sn);
    void sigSetScanTimerInterval(int ms);
    void sigSetCheckTimerInterval(int ms);

    // Reports, passed on from the engine with unchanged arguments; the signatures must stay
    // compatible with the engine's signals.
    void sigDeviceStatusChanged(QString ip, QString sn, bool isOnline);
    void sigScanDeviceInfo(QString sn, QByteArray data);
    void sigDeviceInfo(QString sn, QByteArray data);
    void sigAddDeviceInfo(QString sn, QByteArray data);
    void sigScanEnd();

protected:
    void run() override;

private:
    KyZKDevicesScanThread();
};

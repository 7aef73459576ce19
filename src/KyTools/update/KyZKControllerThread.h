#pragma once

#include <QJsonObject>
#include <QThread>

// The self-update worker thread, process-wide. Callers use its slots (any thread) and its
// report signals, which arrive queued in the caller's thread.
class KyZKControllerThread : public QThread
{
    Q_OBJECT
public:
    static KyZKControllerThread *instance();
    ~KyZKControllerThread() override;

public Q_SLOTS:
    void checkVersion(QJsonObject obj, QString ip) { Q_EMIT sigCheckVersion(obj, ip); }
    void changeVersionAndRun() { Q_EMIT sigChangeVersionAndRun(); }
    void usbUpdate() { Q_EMIT sigRunUsbUpdate(); }

Q_SIGNALS:
    void sigCheckVersion(QJsonObject obj, QString ip);
    void sigChangeVersionAndRun();
    void sigRunUsbUpdate();

    void sigChangeVersion();
    void sigOldVersion();
    void sigUsbUpdate();

protected:
    void run() override;

private:
    KyZKControllerThread();
};

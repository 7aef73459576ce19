#pragma once

#include <QFile>
#include <QJsonObject>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;

// One local download: fetches one appliance file over HTTP and writes it to its
// destination. An ordinary object on the GUI thread; the network work is Qt's.
class KyFileDownLoadThread : public QObject
{
    Q_OBJECT
public:
    // Largest piece moved from the reply to the file at once.
    static constexpr qint64 ReadChunk = 4000000;
    // A transfer that moves no byte for this long has stalled and fails; the queue behind
    // it would otherwise wait for good.
    static constexpr int IdleTimeoutMs = 30000;

    explicit KyFileDownLoadThread(QObject *parent = nullptr);
    ~KyFileDownLoadThread() override;

    void setTask(const QJsonObject &task);
    QString taskId() const { return m_taskId; }
    bool startDownLoadTask();
    bool stopDownLoadTask();
    void setIdleTimeoutMs(int ms) { m_idleTimeoutMs = ms; }

Q_SIGNALS:
    void sigFinished(QString sTaskId);
    void sigProgressChange(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal);
    void sigError(QString sTaskId);

private Q_SLOTS:
    void slotErrorSlot(QNetworkReply::NetworkError code);

private:
    void onReadyRead();
    void onFinished();
    // Ends the task as failed: closes the file, drops the reply, reports once.
    void fail(const QString &why);
    void releaseReply();

    QString m_taskId;
    QJsonObject m_task;
    QFile *m_file = nullptr;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    qint64 m_written = 0;
    int m_idleTimeoutMs = IdleTimeoutMs;
    bool m_ended = false;
};

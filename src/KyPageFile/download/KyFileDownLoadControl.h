#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

class KyFileDownLoadThread;

// The queue of local downloads: turns a prepared file list of the file service into tasks
// with free local destinations and runs them one at a time.
class KyFileDownLoadControl : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxRunning = 1;
    // Folders asked for by "checkDownloadFile" that are remembered for their answers.
    static constexpr int maxExpectedFolders = 32;
    // Tasks prepared but not started; a larger list is cut and the rest logged.
    static constexpr int maxWaiting = 100000;

    explicit KyFileDownLoadControl(QObject *parent = nullptr);

    // A folder this program asked the file service to prepare a download into. Only such
    // folders are accepted as "toPath" of a prepared list.
    void expectDestination(const QString &toPath);
    void downloadFile(const QJsonObject &data);
    // How long a download may move no byte before it fails; for tasks created afterwards.
    void setIdleTimeoutMs(int ms) { m_idleTimeoutMs = ms; }

    int runningCount() const { return m_runningTasks.size(); }
    int waitingCount() const { return m_waitingTasks.size(); }

public Q_SLOTS:
    void slotStopDownload(QString sTaskId);

Q_SIGNALS:
    void sigCheckDownloadResule(QJsonObject downloadJson);
    void sigProgressChange(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal);
    void sigFinished(QString sTaskId);
    void sigError(QString sTaskId);

private Q_SLOTS:
    void progressChangeSlot(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal);
    void finishedSlot(QString sTaskId);
    void errorSlot(QString sTaskId);

private:
    void takeTask(const QString &sTaskId);
    void startNext();
    void run(KyFileDownLoadThread *task);
    bool isTaken(const QString &path) const;
    bool isExpected(const QString &toPath) const;

    QList<KyFileDownLoadThread *> m_runningTasks;
    QList<KyFileDownLoadThread *> m_waitingTasks;
    QStringList m_expected;
    int m_idleTimeoutMs;
    bool m_starting = false;
    bool m_startAgain = false;
};

#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QWidget>

// A transfer list of the file page (uploads, or copies and disc burns). It mirrors the
// tasks that the file service reports.
class KyResourceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyResourceListWidget(QWidget *parent = nullptr);

    void setCopyList(const QStringList &files, const QString &toPath);
    void setUploadList(const QStringList &files, const QString &target);
    bool contains(const QString &path) const;
    bool isEmpty() const;
    void clearTasks();
    void removeByPath(const QString &path);
    void markFailed(const QString &path);
    void uploadFailed(const QString &path);
    void copyFileFailed(const QJsonObject &disk);
    void setPauseState(const QString &path, bool isPause);
    void setAllPaused(bool bPause);

public Q_SLOTS:
    void progressChangeSlot(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal);
    void copyProgressChangeSlot(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal);
    void finishedSlot(QString sTaskId);
    void slotCheckFileResule(QJsonObject uploadJson);
    void slotCheckCopyFileResule(QJsonObject copyJson);
    void slotUploadResetResult(QString sTaskId, bool bUploading, qlonglong bytesReceived, qlonglong bytesTotal);
    void dvdWriteProgress(QString sTaskId, QString state, double value, QJsonObject copyJson, QString name);

Q_SIGNALS:
    void sigAllFileSuccess(bool bTrue);
    void sigStartUploadFile();
    void sigStartCopyFile();
    void sigStopDownload(QString name);

private:
    QStringList m_paths;
};

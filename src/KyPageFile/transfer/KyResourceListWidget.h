/*
 * Joins a form, a model and a delegate into one transfer list. Callers ask through the set and
 * remove methods, progress and check results enter through the public slots, and the signals tell
 * the owner when transfers start or have succeeded. setDownloadControl() has to be called before
 * copies can report progress, while the upload slots are left for the owner to connect.
 */
#pragma once

#include "transfer/TransferFileInfo.h"

#include <QJsonObject>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class KySelectedListModel;
class KySelectedListDelegate;
class KyFileDownLoadControl;
class QListView;

// Plain pointers, null until setupUi() has run. The widgets belong to their Qt parents, so
// destroying this struct does not delete them.
struct KyResourceListWidgetForm
{
    QWidget *backWidget = nullptr;
    QListView *listView = nullptr;

    void setupUi(QWidget *widget);
};

// One list of running and queued transfers (uploads, or copies, downloads and disc burns).
// It turns the user's requests into the file service's check commands and the service's
// notifications into rows.
class KyResourceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyResourceListWidget(QWidget *parent = nullptr);
    ~KyResourceListWidget() override;

    // The local download queue whose tasks this (copy) list shows.
    void setDownloadControl(KyFileDownLoadControl *control);
    // Where commands go; the controller's bus unless replaced (tests).
    void setSender(std::function<void(const QJsonObject &)> sender);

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

    KySelectedListModel *model() const { return m_model; }
    QListView *listView() const { return ui->listView; }

public Q_SLOTS:
    // In this and the other slots sTaskId is the path that identifies the row.
    void progressChangeSlot(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal);
    void copyProgressChangeSlot(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal);
    void finishedSlot(QString sTaskId);
    void slotCheckFileResule(QJsonObject uploadJson);
    void slotCheckCopyFileResule(QJsonObject copyJson);
    void slotUploadResetResult(QString sTaskId, bool bUploading, qlonglong bytesReceived, qlonglong bytesTotal);
    // The value is stored as the row's dVal, separate from the byte counts, which stay 0 for
    // discs.
    void dvdWriteProgress(QString sTaskId, KyTransferState state, double value, QJsonObject copyJson, QString name);
    void dvdWriteProgress(QString sTaskId, KyTransferState state, double value, QJsonObject copyJson);
    void deleteItemByIndex(int index, QJsonObject data);
    void slotReset(int index, QJsonObject data);

Q_SIGNALS:
    void sigAllFileSuccess(bool bTrue);
    void sigStartUploadFile();
    void sigStartCopyFile();
    // Despite its parameter name it carries the row's path.
    void sigStopDownload(QString name);

private:
    void send(const QJsonObject &command);
    // ctrlType is read as a Latin-1 string and must not be null; the callers pass literals.
    void progress(const QString &id, KyTransferState state, qlonglong done, qlonglong total, const char *ctrlType);

    std::unique_ptr<KyResourceListWidgetForm> ui;
    KySelectedListModel *m_model = nullptr;
    KySelectedListDelegate *m_delegate = nullptr;
    // Not owned, and null for a list without a local queue, so setCopyList() tests it.
    KyFileDownLoadControl *m_downloads = nullptr;
    // Empty by default, which makes send() use the controller.
    std::function<void(const QJsonObject &)> m_sender;
};

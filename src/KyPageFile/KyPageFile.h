#pragma once

#include "controls/KyPageBase.h"
#include "link/KyController.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>

struct KyPageFileForm;
class KyImportDlg;
class KyRecycleBinWgt;
class KyHotplugWatcher;
class KyFileDownLoadControl;

// The page of the appliance's recordings (page type 8). It owns no file data: it asks the
// file service for listings and changes and shows what the service answers. Every file
// service message reaches it through onMqttRecv and is handed to the grid, the transfer
// lists, the recycle bin, the download queue or the import dialog.
class KyPageFile : public KyPageBase
{
    Q_OBJECT
public:
    explicit KyPageFile(QWidget *parent = nullptr);
    ~KyPageFile() override;

    void resetData(bool sync) override;
    void aboutToHide() override;

    // The folder being listed: "root" or an absolute path on the appliance.
    QString currentPath() const { return m_currentPath; }

    void importPic();
    void importPicture(const QJsonObject &message);

    // Sends a command to the file service.
    void send(const QJsonObject &command);

Q_SIGNALS:
    void sigDelete();
    // Every command the page sent to the file service, as sent.
    void commandSent(QJsonObject command);

public Q_SLOTS:
    void onMqttRecv(KyController::MqttTarget type, QJsonObject json);

    void on_closeBtn_clicked();
    void on_oneLevelUpBtn_clicked();
    void on_localListBtn_clicked();
    void on_uploadingBtn_clicked();
    void on_copyingBtn_clicked();
    void slot_recycleTabBtnClicked();
    void on_selectAllBtn_clicked();
    void on_selectAllFileBtn_clicked(bool checked);
    void on_deleteBtn_clicked();
    void on_deleteFileBtn_clicked();
    void slotDeleteFile(QString path);
    void slot_renameBtnClicked();
    void slotPathChanged(QString path);
    void setBtnStatus(bool isEnabled);
    void setFileBtnStatus(bool bCopy, bool bUpload, bool bDelete);
    void slotVideoPreview(QString path, bool isPlay, bool isVideo);
    void slotAllFileSuccess(bool bTrue);
    void slot_recycleClearBtnClicked();
    void slot_recycleDeleteBtnClicked();
    void slot_recycleRestoreBtnClicked();
    void slot_recycleAllBtnClicked();

    // Transfers, drives and picture import.
    void on_copyBtn_clicked();
    void on_copyFileBtn_clicked();
    void slotCopyFile(QString path);
    void slotFilePath(QString path);
    void slotStartCopyFile();
    void on_uploadBtn_clicked();
    void on_uploadFileBtn_clicked();
    void slotUploadFile(QString path);
    void slotStartUploadFile();
    void handleLocalUploadInfo_PT(QJsonObject json);
    void handleLocalUploadInfo_FTP(QJsonObject json);
    void slotUdiskAdd(QJsonObject json);
    void slotUdiskDelete(QJsonObject json);
    void slotUSBDiskInfo(QJsonObject json);
    void slotShowUDiskList();
    void slotUsbDisk(bool isInsert);
    void slotDVDDisk(bool isInsert);

protected:
    void reservedRightChanged() override;

private:
    enum class TitleAction { Back, LevelUp };

    void connectTransfers();
    // A file service message of the transfer, drive and import flows; false when it is none.
    bool handleTransferMessage(const QString &cmd, const QJsonObject &json);
    void handleDiscMessage(const QString &cmd, const QJsonObject &json);

    void requestListing();
    void showListing(const QJsonObject &json);
    void setRootMode(bool isRoot);
    void returnToRoot();
    void deleteReply(const QJsonObject &json);
    void renameReply(const QJsonObject &json);
    void askDelete();
    void sendRecycle(const QString &cmd, const QJsonValue &data = QJsonValue(QJsonValue::Undefined),
        const char *logText = "recycle_bin send->");
    void reply_getRecycleData(const QJsonObject &json);
    void reply_moveoutAskData(const QJsonObject &json);
    void updateRecycleButtons();
    void initHandUploadPTData(bool isOnline);
    // Clears and closes the picture import when the drive it browses goes away.
    void closeImportFor(const QString &mountPath);
    void updateRenameButton();

    std::unique_ptr<KyPageFileForm> ui;
    QString m_currentPath = QStringLiteral("root");
    KyImportDlg *m_importDialog = nullptr;
    KyRecycleBinWgt *m_recycleBin = nullptr;
    bool m_restorePageAfterReload = false;
    bool m_localUploadInfoPending = true;
    KyHotplugWatcher *m_hotplugWatcher = nullptr;
    KyFileDownLoadControl *m_downloadControl = nullptr;
    // What the title button does; its text is only shown, never compared.
    TitleAction m_titleAction = TitleAction::Back;
};

// Copies, uploads, drives and picture import of the file page.
#include "KyPageFile.h"

#include "KyLogMask.h"
#include "core/KyCoreIPC.h"
#include "dialogs/KyFilePicker.h"
#include "dialogs/KyUploadSelectedDlg.h"
#include "download/KyFileDownLoadControl.h"
#include "drives/KyDeviceManage.h"
#include "drives/KyHotplugWatcher.h"
#include "grid/KyFileTableWidget.h"
#include "page/KyPageFileForm.h"
#include "statusbar/KyStatusTipButtons.h"
#include "theme/KyTheme.h"
#include "transfer/KyResourceListWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>

namespace {

// How long a copy or upload button rests before it can be pressed again, in milliseconds.
constexpr int reenableMs = 3000;
constexpr int copyFailDelayMs = 1000;

void enableLater(QPushButton *button)
{
    // The button is the timer's context object, so the call is dropped if the button is destroyed
    // within the three seconds.
    QTimer::singleShot(reenableMs, button, [button] { button->setEnabled(true); });
}

// The folder the download dialog opens in: the desktop, or home where there is none.
QString startFolder()
{
    // writableLocation may name a folder that does not exist, hence the isDir test.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

// Entries that are not strings become empty strings, so the list keeps the length of the array.
QStringList stringList(const QJsonArray &array)
{
    QStringList list;
    for (const QJsonValue &v : array)
        list.append(v.toString());
    return list;
}

// Byte counts can exceed an int: for 5,000,000,000 toInt() would give its default of 0. A double
// holds whole numbers exactly up to 2^53, so going through it keeps file sizes intact.
qlonglong toInt64(const QJsonValue &v)
{
    return qlonglong(v.toDouble());
}

} // namespace

// Meant to run once for a page: a second call would connect every slot again and replace the
// watcher and the download control.
void KyPageFile::connectTransfers()
{
    connect(ui->uploadView, &KyResourceListWidget::sigStartUploadFile, this, &KyPageFile::slotStartUploadFile);
    connect(ui->copyView, &KyResourceListWidget::sigStartCopyFile, this, &KyPageFile::slotStartCopyFile);

    KyController *controller = KyController::instance();
    // Asks for the drives each time the connection comes up, so the list is renewed after a
    // reconnect as well. The answer arrives in slotUSBDiskInfo.
    connect(controller, &KyController::sgnlMqttStateChanged, this, [](bool connected) {
        if (connected)
            KyCoreIPC::instance()->getUsbDiskInfo();
    });
    connect(controller, &KyController::sgnlShowUDiskList, this, &KyPageFile::slotShowUDiskList);
    KyCoreIPC *core = KyCoreIPC::instance();
    connect(core, &KyCoreIPC::sgnlUdiskAdd, this, &KyPageFile::slotUdiskAdd);
    connect(core, &KyCoreIPC::sgnlUdiskDelete, this, &KyPageFile::slotUdiskDelete);
    connect(core, &KyCoreIPC::sgnlUSBDiskInfo, this, &KyPageFile::slotUSBDiskInfo);

    // Kept for the life of the process; its reports arrive queued from its own thread.
    m_hotplugWatcher = new KyHotplugWatcher;
    // The same two slots also serve the core's own signals, so one drive may be reported twice and
    // the slots must cope with repeats.
    connect(m_hotplugWatcher, &KyHotplugWatcher::deviceAdded, this, &KyPageFile::slotUdiskAdd);
    connect(m_hotplugWatcher, &KyHotplugWatcher::deviceRemoved, this, &KyPageFile::slotUdiskDelete);

    m_downloadControl = new KyFileDownLoadControl(this);
    // Also connects a failed download to its row, which then reads "Failed".
    ui->copyView->setDownloadControl(m_downloadControl);
}

// Hands each known command to the upload list, the copy list or a handler, and returns false for a
// command it does not know, so the caller can tell. A missing `data` becomes an empty object,
// whose fields then read as empty, 0 or false.
bool KyPageFile::handleTransferMessage(const QString &cmd, const QJsonObject &json)
{
    const QJsonObject data = json.value(QLatin1String("data")).toObject();
    const QString name = data.value(QLatin1String("name")).toString();
    KyResourceListWidget *uploads = ui->uploadView;
    KyResourceListWidget *copies = ui->copyView;
    KyController *controller = KyController::instance();
    if (cmd == QLatin1String("checkUploadFileResult")) {
        controller->closeToast();
        uploads->slotCheckFileResule(data);
    } else if (cmd == QLatin1String("uploadProgress")) {
        uploads->progressChangeSlot(data.value(QLatin1String("sTaskId")).toString(),
            toInt64(data.value(QLatin1String("bytesReceived"))), toInt64(data.value(QLatin1String("bytesTotal"))));
    } else if (cmd == QLatin1String("uploadResetResult")) {
        uploads->slotUploadResetResult(data.value(QLatin1String("sTaskId")).toString(),
            data.value(QLatin1String("bUploading")).toBool(), toInt64(data.value(QLatin1String("bytesReceived"))),
            toInt64(data.value(QLatin1String("bytesTotal"))));
    } else if (cmd == QLatin1String("Finished")) {
        // Decides only whether the toast appears; the row itself is finished either way. A
        // taskType other than "copy", or none at all, counts as an upload.
        const bool all = data.value(QLatin1String("isAllFinished")).toBool();
        if (data.value(QLatin1String("taskType")).toString() == QLatin1String("copy")) {
            copies->finishedSlot(name);
            if (all)
                controller->showToast(tr("Copy finished"), false);
        } else {
            uploads->finishedSlot(name);
            if (all)
                controller->showToast(tr("Uploaded successfully"), false);
        }
    } else if (cmd == QLatin1String("checkCopyFileResult")) {
        copies->slotCheckCopyFileResule(data);
    } else if (cmd == QLatin1String("copyFileError")) {
        copies->markFailed(name);
    } else if (cmd == QLatin1String("copyProgress")) {
        copies->copyProgressChangeSlot(data.value(QLatin1String("sTaskId")).toString(),
            toInt64(data.value(QLatin1String("bytesReceived"))), toInt64(data.value(QLatin1String("bytesTotal"))));
    } else if (cmd == QLatin1String("fileExists")) {
        // A file that already exists is treated as a finished upload, with a toast for each one.
        uploads->finishedSlot(name);
        controller->showToast(tr("Uploaded successfully"), false);
    } else if (cmd == QLatin1String("PauseAndResumeUpload")) {
        uploads->setPauseState(name, data.value(QLatin1String("isPause")).toBool());
    } else if (cmd == QLatin1String("uploadAllPause")) {
        uploads->setAllPaused(data.value(QLatin1String("bPause")).toBool());
    } else if (cmd == QLatin1String("UploadError")) {
        uploads->uploadFailed(name);
    } else if (cmd == QLatin1String("clearUploadListUI")) {
        uploads->clearTasks();
    } else if (cmd == QLatin1String("CheckCopyFailed")) {
        // Code 0, which is also what a missing code reads as, means the 4GB limit; other codes are
        // shown as lack of space.
        controller->showToast(data.value(QLatin1String("code")).toInt() == 0
                ? tr("Current USB limit single file copies must not exceed 4GB")
                : tr("USB drive out of space"),
            false);
    } else if (cmd == QLatin1String("CheckDownloadFileResule")) {
        m_downloadControl->downloadFile(data);
    } else if (cmd == QLatin1String("importPicture")) {
        // Gets the whole message instead of `data`, because importPicture reads `path` from the
        // top level.
        importPicture(json);
    } else if (cmd == QLatin1String("loadLocalUploadFileInfo_PT")) {
        handleLocalUploadInfo_PT(data);
    } else if (cmd == QLatin1String("loadLocalUploadFileInfo_FTP")) {
        handleLocalUploadInfo_FTP(data);
    } else {
        return false;
    }
    return true;
}

// Also the target of the other copy button and of slotCopyFile. The three seconds start before the
// folder dialog opens and keep running while it is up. A cancelled dialog gives an empty folder,
// and the files then stay checked.
void KyPageFile::on_copyBtn_clicked()
{
    if (ui->fileView->getCheckFile().isEmpty())
        return;
    ui->copyBtn->setEnabled(false);
    enableLater(ui->copyBtn);
    const QString folder = KyFilePicker::folder(
        this, tr("Please select the download directory"), startFolder(), QStringLiteral("downloadFolderDialog"));
    if (!folder.isEmpty())
        slotFilePath(folder);
}

void KyPageFile::on_copyFileBtn_clicked()
{
    enableLater(ui->copyFileBtn);
    on_copyBtn_clicked();
}

void KyPageFile::slotCopyFile(QString)
{
    on_copyBtn_clicked();
}

void KyPageFile::slotFilePath(QString path)
{
    if (path.isEmpty())
        return;
    // Has to be read before uncheckAll below, which removes the marks these paths come from.
    const QStringList paths = ui->fileView->checkedPaths();
    qDebug() << "KyPageFile::slotFilePath" << path << paths;
    if (paths.isEmpty())
        return;
    // Every page: marks on pages not on show must not join the next delete.
    ui->fileView->uncheckAll();
    ui->copyView->setCopyList(paths, path);
    // setChecked() does not emit clicked(), so the tab's handler is called by hand to bring the
    // copy list up.
    ui->copyingBtn->setChecked(true);
    on_copyingBtn_clicked();
}

void KyPageFile::slotStartCopyFile()
{
    ui->copyingBtn->setChecked(true);
    on_copyingBtn_clicked();
}

// Filters the checked files, asks for a target and queues what is left. An unbound device, an
// empty list or an unconfirmed dialog ends it early, with the files still checked.
void KyPageFile::on_uploadBtn_clicked()
{
    KyController *controller = KyController::instance();
    if (controller->roomId().isEmpty()) {
        controller->showToast(tr("The device is unbound, please bind"), false);
        return;
    }
    QStringList files = ui->fileView->getCheckFile();
    // Runs backwards so that a removal shifts only entries already looked at. With a.mp4, b.srt
    // and c.mp4, removing index 1 moves c.mp4 down, and index 0 is still a.mp4. Files already in
    // the upload list are dropped as well.
    for (int i = files.size() - 1; i >= 0; --i) {
        const QString &f = files[i];
        if (ui->uploadView->contains(f) || f.endsWith(QLatin1String(".srt")) || f.endsWith(QLatin1String(".txt"))
            || f.endsWith(QLatin1String(".pdf")))
            files.removeAt(i);
    }
    if (files.isEmpty())
        return;
    ui->uploadBtn->setEnabled(false);
    enableLater(ui->uploadBtn);

    QString target = QStringLiteral("ZYPT");
    // Becomes true only through the OK signal, so closing the dialog in another way queues
    // nothing.
    bool confirmed = false;
    auto *dialog = new KyUploadSelectedDlg(ui->stackedWidget);
    dialog->setObjectName(QStringLiteral("uploadTargetDialog"));
    connect(dialog, &QDialog::finished, controller, [controller] { controller->closeMaskLayer(false); });
    // The lambda writes to locals by reference. That holds because exec() blocks until the dialog
    // closes, and the dialog, which is the connection's context, is deleted before this function
    // returns.
    connect(dialog, &KyUploadSelectedDlg::sigOkBtnClicked, dialog, [&, dialog](const QString &platform) {
        target = platform;
        confirmed = true;
        dialog->accept();
    });
    controller->showMaskLayer({}, dialog, true);
    dialog->exec();
    delete dialog;
    if (!confirmed)
        return;
    controller->showToast(
        target == QLatin1String("FTP") ? tr("Start FTP upload") : tr("The large file is being verified"), false);
    ui->fileView->uncheckAll();
    ui->uploadView->setUploadList(files, target);
}

void KyPageFile::on_uploadFileBtn_clicked()
{
    enableLater(ui->uploadFileBtn);
    on_uploadBtn_clicked();
}

void KyPageFile::slotUploadFile(QString)
{
    on_uploadBtn_clicked();
}

void KyPageFile::slotStartUploadFile()
{
    // As with the copy tab, checking the button in code does not emit clicked(), so the handler is
    // called directly.
    ui->uploadingBtn->setChecked(true);
    on_uploadingBtn_clicked();
}

// Sends its request once. While offline the pending flag stays set, so a later call with isOnline
// true can still send it; after that, further calls do nothing.
void KyPageFile::initHandUploadPTData(bool isOnline)
{
    if (!m_localUploadInfoPending || !isOnline)
        return;
    qDebug() << "-------------->start gui get local upload file!!!";
    send({{QStringLiteral("type"), QStringLiteral("file")},
        {QStringLiteral("cmd"), QStringLiteral("loadHandPTUploadByUI")}});
    m_localUploadInfoPending = false;
}

void KyPageFile::handleLocalUploadInfo_PT(QJsonObject json)
{
    qDebug() << "----json----:" << KyLogMask::safe(json);
    // An empty object leaves the upload list alone. The paths under "PT" are queued for ZYPT; the
    // FTP handler does the same with its own key and target.
    if (!json.isEmpty())
        ui->uploadView->setUploadList(stringList(json.value(QLatin1String("PT")).toArray()), QStringLiteral("ZYPT"));
}

void KyPageFile::handleLocalUploadInfo_FTP(QJsonObject json)
{
    qDebug() << "----json----:" << KyLogMask::safe(json);
    if (!json.isEmpty())
        ui->uploadView->setUploadList(stringList(json.value(QLatin1String("FTP")).toArray()), QStringLiteral("FTP"));
}

// The report is used only as a trigger: the drive is added in slotUSBDiskInfo, from the answer to
// this query.
void KyPageFile::slotUdiskAdd(QJsonObject json)
{
    qDebug() << "KyPageFile::slotUdiskAdd" << KyLogMask::safe(json);
    KyCoreIPC::instance()->getUsbDiskInfo();
}

void KyPageFile::slotUSBDiskInfo(QJsonObject json)
{
    // A missing code counts as 0, that is, as success. Replies with another code are dropped and
    // the known drives stay as they are.
    if (json.value(QLatin1String("code")).toInt(0) == 0)
        KyDeviceManage::instance()->addUsbDisk(json);
}

// Forgets the drive first, then closes an import dialog still open on its mount path, and last
// deals with the copies.
void KyPageFile::slotUdiskDelete(QJsonObject json)
{
    qDebug() << "KyPageFile::slotUdiskDelete" << KyLogMask::safe(json);
    KyDeviceManage::instance()->deleteUsbDisk(json);
    closeImportFor(json.value(QLatin1String("mountpath")).toString());
    if (!ui->copyView->isEmpty()) {
        send({{QStringLiteral("type"), QStringLiteral("file")},
            {QStringLiteral("cmd"), QStringLiteral("copyFileFailed")}, {QStringLiteral("data"), json}});
        // The command goes out at once, but the rows are marked only a second later. `json` is
        // captured by value because the parameter is gone by then. The timer dies with the page,
        // and the QPointer covers a list destroyed before it fires.
        QPointer<KyResourceListWidget> copies = ui->copyView;
        QTimer::singleShot(copyFailDelayMs, this, [copies, json] {
            if (copies)
                copies->copyFileFailed(json);
        });
    }
    KyController::instance()->showToast(tr("Unplug USB"), false);
}

// Changes only the state of the status-bar tip; adding and removing drives goes through the other
// slots.
void KyPageFile::slotUsbDisk(bool isInsert)
{
    qDebug() << "KyPageFile::slotUsbDisk" << isInsert;
    KyUDiskTipButton::setDiskPresent(isInsert);
}

void KyPageFile::slotDVDDisk(bool isInsert)
{
    KyDVDDiskTipButton::setDiscPresent(isInsert);
}

// Copies, uploads, drives and picture import of the file page.
#include "KyPageFile.h"

#include "grid/KyFileTableWidget.h"
#include "page/KyPageFileForm.h"
#include "transfer/KyResourceListWidget.h"

#include <QPushButton>
#include <QStackedWidget>

void KyPageFile::connectTransfers()
{
    connect(ui->uploadView, &KyResourceListWidget::sigStartUploadFile, this, &KyPageFile::slotStartUploadFile);
    connect(ui->copyView, &KyResourceListWidget::sigStartCopyFile, this, &KyPageFile::slotStartCopyFile);
}

bool KyPageFile::handleTransferMessage(const QString &, const QJsonObject &)
{
    return false;
}

void KyPageFile::on_copyBtn_clicked() { }
void KyPageFile::on_copyFileBtn_clicked() { }
void KyPageFile::slotCopyFile(QString) { }
void KyPageFile::slotFilePath(QString) { }

void KyPageFile::slotStartCopyFile()
{
    ui->copyingBtn->setChecked(true);
    on_copyingBtn_clicked();
}

void KyPageFile::on_uploadBtn_clicked() { }
void KyPageFile::on_uploadFileBtn_clicked() { }
void KyPageFile::slotUploadFile(QString) { }

void KyPageFile::slotStartUploadFile()
{
    ui->uploadingBtn->setChecked(true);
    on_uploadingBtn_clicked();
}

void KyPageFile::handleLocalUploadInfo_PT(QJsonObject) { }
void KyPageFile::handleLocalUploadInfo_FTP(QJsonObject) { }
void KyPageFile::slotUdiskAdd(QJsonObject) { }
void KyPageFile::slotUdiskDelete(QJsonObject) { }
void KyPageFile::slotUSBDiskInfo(QJsonObject) { }
void KyPageFile::slotShowUDiskList() { }
void KyPageFile::slotUsbDisk(bool) { }
void KyPageFile::slotDVDDisk(bool) { }
void KyPageFile::importPic() { }
void KyPageFile::importPicture(const QJsonObject &) { }

void KyPageFile::initHandUploadPTData(bool isOnline)
{
    if (!m_localUploadInfoPending || !isOnline)
        return;
    m_localUploadInfoPending = false;
}

/*
 * Browses a drive and collects pictures to import. Clicking a folder sends a listing request, and
 * the rows change only when the reply is passed to setFile. Clicking a picture toggles it in the
 * model, whose selctedFile signal updates the right-hand list and the import button. That list,
 * not the model, is the source of the paths sent on import. Both outgoing commands pass through
 * send().
 */
#include "import/KyImportDlg.h"

#include "KyLogMask.h"
#include "import/KyFileSystemModel.h"
#include "import/KyImportDlgForm.h"
#include "link/KyController.h"
#include "pager/BreadcrumbsWidget.h"
#include "scaling/KyScaling.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

namespace KyImport {

bool updateSelected(QListWidget *list, const QString &file, bool isSelected)
{
    if (isSelected) {
        // The item shows only the file name, so the full path is kept in ImportPathRole. Pictures
        // called 1.jpg in two folders look alike but stay separate entries. Duplicates are not
        // checked for; the model's strict toggling prevents them.
        auto *item = new QListWidgetItem(QIcon(icon(false)), QStringLiteral("  %1").arg(QFileInfo(file).fileName()));
        item->setData(ImportPathRole, file);
        list->addItem(item);
        return true;
    }
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(ImportPathRole).toString() == file) {
            qDebug() << "delete item";
            // takeItem hands ownership to the caller, hence the delete. The loop stops here, since
            // the later rows have moved up by one.
            delete list->takeItem(i);
            break;
        }
    }
    return list->count() > 0;
}

} // namespace KyImport

KyImportDlg::KyImportDlg(QWidget *parent, const QString &path)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(std::make_unique<KyImportDlgForm>()), m_path(path)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::WindowModal);
    ui->setupUi(this);
    KyScaling::apply(this);
    initUi();
}

KyImportDlg::~KyImportDlg() = default;

void KyImportDlg::initUi()
{
    m_model = new KyFileSystemModel(this);
    m_delegate = new KyFileItemDelegate(this);
    // The model and both lists must exist by now, so setupUi has to run before initUi.
    ui->fileListWidget->setModel(m_model);
    ui->fileListWidget->setItemDelegate(m_delegate);
    KyImport::setUpList(ui->fileListWidget, true);
    KyImport::setUpList(ui->listWidget, false);
    connect(m_model, &KyFileSystemModel::selctedFile, this, &KyImportDlg::slotSelctedFile);
    ui->pathWidget->setMinLevel(3);
    // The start path is set before pathChanged is connected, so building the dialog cannot trigger
    // a listing request.
    ui->pathWidget->setPath(m_path, false);
    connect(ui->pathWidget, &BreadcrumbsWidget::pathChanged, this, &KyImportDlg::slotPathChanged);
    ui->uploadBtn->setEnabled(false);
}

void KyImportDlg::setSender(std::function<void(const QJsonObject &)> sender)
{
    m_sender = std::move(sender);
}

void KyImportDlg::send(const QJsonObject &command)
{
    // Setting an empty function goes back to the controller's bus. AtMostOnce means that MQTT does
    // not repeat a lost message, which is why the import checks the link first.
    if (m_sender)
        m_sender(command);
    else
        KyController::instance()->sendMqtt(KyController::T_File, command, KyController::AtMostOnce);
}

void KyImportDlg::setFile(const QJsonObject &reply)
{
    qInfo() << "KyImportDlg::setFile" << KyLogMask::safe(reply);
    // Call this before showing the dialog, or the new folder is not taken over. While visible, the
    // breadcrumb was already moved by the click that asked for the listing, so only the rows
    // change.
    if (!isVisible() && reply.contains(QStringLiteral("path"))) {
        m_path = reply.value(QStringLiteral("path")).toString();
        ui->pathWidget->setPath(m_path, false);
    }
    m_model->setFileList(reply);
}

void KyImportDlg::clear()
{
    // Model and list are cleared together because the model reports no unchecking when it is
    // cleared; otherwise old pictures would stay in the list with no check to remove them. The
    // browsed path is kept.
    m_model->clear();
    ui->listWidget->clear();
    // A reopened dialog must not import an empty choice.
    ui->uploadBtn->setEnabled(false);
}

void KyImportDlg::requestListing(const QString &folder)
{
    send({{QStringLiteral("type"), QStringLiteral("file")}, {QStringLiteral("cmd"), QStringLiteral("importPicture")},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("path"), folder}}}});
}

void KyImportDlg::on_fileListWidget_clicked(QModelIndex index)
{
    if (m_model->isDir(index)) {
        const QString folder = m_model->filePath(index);
        requestListing(folder);
        ui->pathWidget->setPath(folder, false);
    } else if (m_model->isPicture(index)) {
        // Rows without a check box cannot be chosen.
        m_model->setSelect(index);
    }
}

void KyImportDlg::slotPathChanged(QString file)
{
    requestListing(file);
}

void KyImportDlg::slotSelctedFile(QString file, bool isSelected)
{
    // The button follows the list: enabled from the first chosen picture, disabled again when the
    // last one is unchecked.
    ui->uploadBtn->setEnabled(KyImport::updateSelected(ui->listWidget, file, isSelected));
}

void KyImportDlg::on_uploadBtn_clicked()
{
    KyController *controller = KyController::instance();
    // A command sent while the link is down is lost: say so instead of claiming success.
    if (!controller->isOnline()) {
        controller->showToast(tr("Network not connected"), true);
        return;
    }
    QJsonArray paths;
    // Here "data" is an array with one object per picture, such as
    // [{"path":"/d/a.jpg"},{"path":"/d/b.png"}], unlike the single object of a listing request. It
    // must be filled before clear() empties the list.
    for (int i = 0; i < ui->listWidget->count(); ++i)
        paths.append(
            QJsonObject{{QStringLiteral("path"), ui->listWidget->item(i)->data(KyImport::ImportPathRole).toString()}});
    send({{QStringLiteral("type"), QStringLiteral("file")},
        {QStringLiteral("cmd"), QStringLiteral("importToResources")}, {QStringLiteral("data"), paths}});
    clear();
    controller->showToast(tr("The import was successful"), false);
    accept();
}

void KyImportDlg::on_cancelBtn_clicked()
{
    // Clearing first keeps the checks from showing up again when the dialog is reused.
    clear();
    reject();
}

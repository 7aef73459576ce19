// Listing, paging, delete and rename of the file page.
#include "KyPageFile.h"

#include "KyLogMask.h"
#include "dialogs/KyAskDialog.h"
#include "dialogs/KyRenameDlg.h"
#include "grid/KyFileTableWidget.h"
#include "page/KyPageFileForm.h"
#include "pager/KyPageControl.h"
#include "preview/KyPlayerWidget.h"

#include <QJsonArray>
#include <QPushButton>
#include <QStackedWidget>
#include <QtDebug>

namespace {
// Indexes into ui->stackedWidget. The recycle-bin code has an enum of its own with the same
// EmptyPage value, so both must change together.
enum ContentPage { GridPage = 0, EmptyPage = 3 };
// Handed to the pager and also used for the page count in deleteReply; the two must agree or the
// clamped page number would be wrong.
constexpr int PageSize = 9;
} // namespace

// Sends the request and notes the path; the grid is not touched here but in showListing, when a
// listing is handed in.
void KyPageFile::slotPathChanged(QString path)
{
    qDebug() << "KyPageFile::slotPathChanged" << path;
    send(QJsonObject{{"type", "file"}, {"cmd", "pathChange"}, {"data", QJsonObject{{"path", path}}}});
    m_currentPath = path;
}

// Sets the pager, tool buttons, grid and player from one listing. An entry count of zero, which a
// missing or non-array `data` also gives, leads to the empty page.
void KyPageFile::showListing(const QJsonObject &json)
{
    // Must be read before setTotal below moves the pager to page 1; the restore step at the end
    // needs the old number.
    const int previousPage = ui->pageCtrlWidget->curPage();
    ui->ctrlStackedWidget->show();
    const QJsonArray data = json.value(QLatin1String("data")).toArray();
    const int n = int(data.size());
    if (n < 1) {
        ui->pageCtrlWidget->hide();
    } else {
        ui->pageCtrlWidget->setTotal(n, 1, PageSize);
        ui->pageCtrlWidget->show();
    }
    // Has to come before the branches below, because the one for an empty folder under the root
    // switches oneLevelUpBtn back on.
    for (QPushButton *b : {ui->oneLevelUpBtn, ui->uploadBtn, ui->copyBtn, ui->deleteBtn, ui->uploadFileBtn,
             ui->copyFileBtn, ui->deleteFileBtn})
        b->setEnabled(false);
    const bool isRoot = json.value(QLatin1String("path")).toString() == QLatin1String("root");
    if (n >= 1) {
        ui->localListBtn->setChecked(true);
        ui->stackedWidget->setCurrentIndex(GridPage);
        if (isRoot) {
            ui->fileView->setFileList(json, true);
            ui->playerWidget->hide();
            setRootMode(true);
        } else {
            ui->fileView->setFileList(json, false);
            setRootMode(false);
            // first() is valid here because this branch is reached only with at least one entry.
            ui->playerWidget->setDefaultVideo(
                data.first().toObject().value(QLatin1String("absoluteFilePath")).toString());
        }
    } else {
        if (!isRoot) {
            ui->oneLevelUpBtn->setEnabled(true);
        } else {
            ui->fileView->clearFiles();
            setRootMode(true);
        }
        ui->stackedWidget->setCurrentIndex(EmptyPage);
    }
    updateRenameButton();
    // Set by a successful rename, so that the reload returns to the page the user was on. With 20
    // files and page 3 showing, the setTotal above selects page 1 and this one goes back to 3. The
    // flag is cleared at the end, so the next ordinary listing opens on page 1 again.
    if (m_restorePageAfterReload) {
        KyPageControl *pager = ui->pageCtrlWidget;
        pager->setTotal(pager->totalCount(), previousPage, PageSize);
        pager->setVisible(pager->totalCount() >= 1);
        Q_EMIT pager->pageChanged(pager->curPage());
        m_restorePageAfterReload = false;
    }
}

void KyPageFile::on_deleteBtn_clicked()
{
    askDelete();
}

void KyPageFile::on_deleteFileBtn_clicked()
{
    askDelete();
}

void KyPageFile::slotDeleteFile(QString)
{
    askDelete();
}

// Shared by the three delete entry points. The paths are read before the question opens, so the
// command names the files that were checked at that moment.
void KyPageFile::askDelete()
{
    const QStringList paths = ui->fileView->checkedPaths();
    KyController *controller = KyController::instance();
    KyAskDialog dialog(this);
    dialog.setRecycleQuestion();
    controller->showMaskLayer({}, &dialog, true);
    // A reconnect closes the question with -100: only the Delete button goes on.
    if (dialog.exec() == QDialog::Accepted) {
        QJsonArray data;
        for (const QString &path : paths)
            data.append(QJsonObject{{"absoluteFilePath", path}});
        // `total` is the number of files that remain: 20 files with 3 checked sends 17. Nothing is
        // removed from the grid yet; that waits for deleteReply.
        const QJsonObject command{{"type", "file"}, {"cmd", "deleteFile"}, {"pageNum", ui->pageCtrlWidget->curPage()},
            {"data", data}, {"total", ui->fileView->fileCount() - int(paths.size())}};
        qDebug().noquote() << "KyPageFile deleteFile" << KyLogMask::text(command);
        send(command);
    }
    // Reached whether the question was accepted or not, so the mask never outlasts the dialog.
    controller->closeMaskLayer(false);
}

// Passes the reply to the grid first, then settles what to show from the remaining total. With
// none left, the title action decides between the empty page and closing; otherwise the pager is
// rebuilt.
void KyPageFile::deleteReply(const QJsonObject &json)
{
    Q_EMIT ui->fileView->sigDeleteByPath(json);
    const int total = json.value(QLatin1String("total")).toInt();
    if (total < 1) {
        ui->fileView->viewport()->update();
        if (m_titleAction == TitleAction::Back)
            ui->stackedWidget->setCurrentIndex(EmptyPage);
        else
            on_closeBtn_clicked();
        return;
    }
    // Checks span pages, so one reply may remove several pages: the page named must exist.
    const int pages = (total + PageSize - 1) / PageSize;
    // Example: page 3 of 20 files, 11 deleted, leaves 9, so pages is (9 + 8) / 9 = 1 and page 3
    // becomes 1. A missing pageNum reads as 1. The early return above guarantees at least one
    // page, which keeps the bounds in order.
    const int pageNum = qBound(1, json.value(QLatin1String("pageNum")).toInt(1), pages);
    ui->pageCtrlWidget->setTotal(total, pageNum, PageSize);
    ui->pageCtrlWidget->show();
    Q_EMIT ui->pageCtrlWidget->pageChanged(pageNum);
}

void KyPageFile::slot_renameBtnClicked()
{
    const QStringList paths = ui->fileView->checkedPaths();
    if (paths.isEmpty()) {
        ui->renameBtn->setEnabled(false);
        return;
    }
    // Only the first checked path is renamed, even when several are checked.
    const QString old = paths.first();
    qDebug() << "old name path--->" << old;
    KyController *controller = KyController::instance();
    KyRenameDlg dialog(controller->mainWidget());
    dialog.setFilePath(old);
    connect(&dialog, &QDialog::finished, controller, [controller] { controller->closeMaskLayer(false); });
    // `old` is captured by value, so the command carries the path as it was when the dialog
    // opened.
    connect(&dialog, &KyRenameDlg::sigNewName, this, [this, old](const QString &sNamePath) {
        qDebug() << "rename path:" << sNamePath;
        send(QJsonObject{
            {"type", "file"}, {"cmd", "slotRenameDir"}, {"data", QJsonObject{{"srcPath", old}, {"path", sNamePath}}}});
    });
    controller->showMaskLayer({}, &dialog, true);
    dialog.exec();
}

void KyPageFile::renameReply(const QJsonObject &json)
{
    KyController *controller = KyController::instance();
    if (json.value(QLatin1String("result")).toBool()) {
        // Must be set before the list handler runs, since showListing tests the flag when the new
        // listing arrives.
        m_restorePageAfterReload = true;
        on_localListBtn_clicked();
        ui->renameBtn->setEnabled(false);
        controller->showToast(tr("Rename successful"), false);
    } else {
        controller->showToast(tr("Rename failed"), false);
    }
}

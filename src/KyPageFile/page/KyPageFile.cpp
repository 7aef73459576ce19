/*
 * Runs the file page: user actions become commands to the file service, and its messages come back
 * to update the grid, the transfer lists, the disc handling and the recycle bin. Requests do not
 * wait for an answer; requestListing empties the grid and sends m_currentPath, and the listing
 * arrives later through onMqttRecv. Two stacks decide what is seen, one for the content and one
 * for the tool bar above it, and the slots switch them together with the side tabs. m_titleAction
 * records whether the title button leaves the page or returns to the root listing.
 */
#include "KyPageFile.h"

#include "KyLogMask.h"
#include "controls/KyZkTitleButtonWidget.h"
#include "core/KyCoreIPC.h"
#include "drives/KyDeviceManage.h"
#include "drives/KyHotplugWatcher.h"
#include "grid/KyFileTableWidget.h"
#include "page/KyPageFileForm.h"
#include "pager/KyPageControl.h"
#include "preview/KyPlayerWidget.h"
#include "recycle/KyRecycleBinWgt.h"
#include "scaling/KyScaling.h"
#include "transfer/KyResourceListWidget.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QtDebug>

namespace {
// Indexes into stackedWidget. They must follow the order in which KyPageFileForm::setupUi adds the
// pages, as nothing else ties the two together.
enum ContentPage { GridPage = 0, UploadPage = 1, CopyPage = 2, EmptyPage = 3, RecyclePage = 4 };
// Indexes into ctrlStackedWidget, bound in the same way to the order of page_7, page_8 and
// recycleBinCtr in the form.
enum ToolBar { RootBar = 0, FolderBar = 1, RecycleBar = 2 };
} // namespace

KyPageFile::KyPageFile(QWidget *parent) : KyPageBase(parent), ui(std::make_unique<KyPageFileForm>())
{
    // Creates the widgets used below and also connects slots by name. Handlers such as
    // on_closeBtn_clicked therefore have no connect line here, and renaming a widget or its slot
    // breaks the link without a compile error.
    ui->setupUi(this);
    KyController *controller = KyController::instance();
    connect(controller, &KyController::sgnlMqttDataRecv, this, &KyPageFile::onMqttRecv);
    connect(controller, &KyController::sgnlDeviceOnlineChanged, this, &KyPageFile::initHandUploadPTData);

    ui->pageCtrlWidget->hide();
    ui->oneLevelUpBtn->hide();
    KyFileTableWidget *grid = ui->fileView;
    connect(ui->pageCtrlWidget, &KyPageControl::pageChanged, grid, &KyFileTableWidget::pageChanged);
    connect(this, &KyPageFile::sigDelete, grid, &KyFileTableWidget::sigDelete);
    connect(grid, &KyFileTableWidget::pathChanged, this, &KyPageFile::slotPathChanged);
    connect(grid, &KyFileTableWidget::sigButtonStatus, this, &KyPageFile::setBtnStatus);
    connect(grid, &KyFileTableWidget::sigFileTitleBtnStatus, this, &KyPageFile::setFileBtnStatus);
    connect(grid, &KyFileTableWidget::sigChecksChanged, this, &KyPageFile::updateRenameButton);
    connect(grid, &KyFileTableWidget::sigVideoPreview, this, &KyPageFile::slotVideoPreview);
    connect(grid, &KyFileTableWidget::sigCopyFile, this, &KyPageFile::slotCopyFile);
    connect(grid, &KyFileTableWidget::sigUploadFile, this, &KyPageFile::slotUploadFile);
    connect(grid, &KyFileTableWidget::sigDeleteFile, this, &KyPageFile::slotDeleteFile);
    // An emptied list shows the placeholder only when it is the list on show.
    connect(ui->uploadView, &KyResourceListWidget::sigAllFileSuccess, this, [this](bool empty) {
        if (empty && ui->stackedWidget->currentIndex() == UploadPage)
            slotAllFileSuccess(true);
    });
    connect(ui->copyView, &KyResourceListWidget::sigAllFileSuccess, this, [this](bool empty) {
        if (empty && ui->stackedWidget->currentIndex() == CopyPage)
            slotAllFileSuccess(true);
    });
    connect(KyDeviceManage::instance(), &KyDeviceManage::sigUsbDisk, this, &KyPageFile::slotUsbDisk);
    connect(KyDeviceManage::instance(), &KyDeviceManage::sigDVDDisk, this, &KyPageFile::slotDVDDisk);
    // Closes the loop with slotVideoPreview: the grid asks the player to show a file, and the
    // player reports its play state back to the grid.
    connect(ui->playerWidget, &KyPlayerWidget::sigPlayState, grid, &KyFileTableWidget::slotPlayState);
    connect(ui->renameBtn, &QPushButton::clicked, this, &KyPageFile::slot_renameBtnClicked);

    ui->playerWidget->hide();
    m_currentPath = QStringLiteral("root");
    connectTransfers();

    ui->zkButtonWidget->hide();
    ui->zkButtonWidget->show();

    m_recycleBin = new KyRecycleBinWgt(ui->recycleFileWgt);
    ui->recycleHLayout->addWidget(m_recycleBin);
    // Stays hidden until the bin reports at least one page through sigUpdatePageIndex.
    ui->recyclePageWgt->hide();
    connect(ui->recycleBinTabBtn, &QPushButton::clicked, this, &KyPageFile::slot_recycleTabBtnClicked);
    connect(ui->clearAllBtn, &QPushButton::clicked, this, &KyPageFile::slot_recycleClearBtnClicked);
    connect(ui->restoreBtn, &QPushButton::clicked, this, &KyPageFile::slot_recycleRestoreBtnClicked);
    connect(ui->deleteBtn_2, &QPushButton::clicked, this, &KyPageFile::slot_recycleDeleteBtnClicked);
    connect(ui->allBtn, &QPushButton::clicked, this, &KyPageFile::slot_recycleAllBtnClicked);
    connect(ui->recyclePageWgt, &KyPageControl::pageChanged, this, [this](int p) { m_recycleBin->setPage(p, false); });
    connect(m_recycleBin, &KyRecycleBinWgt::sigUpdatePageIndex, this, [this](int cur, int total) {
        if (total < 1) {
            ui->recyclePageWgt->hide();
            return;
        }
        // The signal delivers the current page first and the total second, while setTotal takes
        // the total first.
        ui->recyclePageWgt->setTotal(total, cur, KyRecycleBinWgt::PageSize);
        ui->recyclePageWgt->show();
    });
    connect(m_recycleBin, &KyRecycleBinWgt::sigItemPressed, this, &KyPageFile::updateRecycleButtons);

    // The form starts on index 0, the grid; the placeholder is shown instead while no listing has
    // been received.
    ui->stackedWidget->setCurrentIndex(EmptyPage);
    // Nothing is checked yet, so this starts the button off disabled.
    updateRenameButton();
}

void KyPageFile::reservedRightChanged()
{
    // The lists, their check boxes and the tool bar end short of the host's floating control.
    auto *centre = findChild<QLayout *>(QStringLiteral("verticalLayout_14"));
    // The layout is found by the object name the form gives it; if that name changes, the margin
    // silently stays as it was.
    if (!centre)
        return;
    const int edge = KyScaling::scaleValue(20);
    QMargins margins = centre->contentsMargins();
    // Adds a gap of 10 to the reserved width but never goes below the usual 20. At a scale of 1,
    // 60 reserved gives 70, 5 reserved gives 20 because 15 is too small, and 0 gives 20.
    margins.setRight(reservedRight() > 0 ? qMax(edge, reservedRight() + KyScaling::scaleValue(10)) : edge);
    centre->setContentsMargins(margins);
}

KyPageFile::~KyPageFile()
{
    // The program keeps its page to the end; a page made and dropped (tests) ends its thread.
    delete m_hotplugWatcher;
}

void KyPageFile::resetData(bool)
{
    requestListing();
    // The text is translated first and the number filled in afterwards, so each translation has to
    // keep the [number] token. With a value of 30 it reads "after 30 days".
    ui->lbAutoTrash->setText(
        QCoreApplication::translate("QObject", "Files are saved and automatically deleted after [number] days")
            .replace(QLatin1String("[number]"), QString::number(KyController::instance()->autoTrashTime())));
}

void KyPageFile::aboutToHide()
{
    // Leaving the page stops playback and drops the open folder, so the next visit starts at the
    // root.
    returnToRoot();
}

void KyPageFile::returnToRoot()
{
    // Must come before requestListing, which sends whatever path is stored here.
    m_currentPath = QStringLiteral("root");
    requestListing();
    KyCoreIPC::instance()->stopPlayback();
    ui->playerWidget->resetPlayer();
}

void KyPageFile::onMqttRecv(KyController::MqttTarget type, QJsonObject json)
{
    if (type != KyController::T_File)
        return;
    const QString msgType = json.value(QLatin1String("type")).toString();
    const QString cmd = json.value(QLatin1String("cmd")).toString();
    // Disc messages are split off by type before any command is compared, so a "progress" of a
    // disc never reaches the transfer handler.
    if (msgType == QLatin1String("dvd")) {
        handleDiscMessage(cmd, json);
        return;
    }
    const QJsonObject data = json.value(QLatin1String("data")).toObject();
    if (cmd == QLatin1String("pathChange")) {
        showListing(json);
    } else if (cmd == QLatin1String("deleteFile")) {
        deleteReply(json);
    } else if (cmd == QLatin1String("slotRenameDirReply")) {
        renameReply(json);
    } else if (cmd == QLatin1String("file_list") && msgType == QLatin1String("recycle_bin")) {
        qDebug().noquote() << "recycle_bin recv->" << KyLogMask::text(json);
        reply_getRecycleData(json);
    } else if (cmd == QLatin1String("move_out_ask") && msgType == QLatin1String("recycle_bin")) {
        qDebug().noquote() << "recycle_bin recv->" << KyLogMask::text(json);
        reply_moveoutAskData(json);
    } else {
        // Whatever was not matched above lands here, including "file_list" or "move_out_ask" of a
        // type other than "recycle_bin".
        handleTransferMessage(cmd, json);
    }
}

void KyPageFile::send(const QJsonObject &command)
{
    KyController::instance()->sendMqtt(KyController::T_File, command);
    // Emitted for each command once it has been handed to the controller; it says nothing about an
    // answer.
    Q_EMIT commandSent(command);
}

void KyPageFile::requestListing()
{
    // Old entries are cleared before asking, so nobody can act on files of the previous folder
    // while the answer is on its way.
    ui->fileView->clearFiles();
    send(QJsonObject{{"type", "file"}, {"cmd", "pathChange"}, {"data", QJsonObject{{"path", m_currentPath}}}});
}

// One button with two meanings. Back leaves the page through backHome and sends no request;
// LevelUp reloads the root listing. The stored path is reset in both cases.
void KyPageFile::on_closeBtn_clicked()
{
    const TitleAction action = m_titleAction;
    m_currentPath = QStringLiteral("root");
    if (action == TitleAction::Back) {
        Q_EMIT backHome();
        return;
    }
    returnToRoot();
}

void KyPageFile::on_oneLevelUpBtn_clicked()
{
    // Goes straight to the root, however deep the current folder is.
    returnToRoot();
}

void KyPageFile::setRootMode(bool isRoot)
{
    if (isRoot) {
        ui->ctrlStackedWidget->setCurrentIndex(RootBar);
        ui->selectAllFileBtn->setChecked(false);
        ui->buttonWidget->show();
        // Hidden in both modes: the title button takes over going up, switched through
        // m_titleAction and its caption.
        ui->oneLevelUpBtn->hide();
        m_titleAction = TitleAction::Back;
        ui->closeBtn->setText(tr("back"));
    } else {
        ui->ctrlStackedWidget->setCurrentIndex(FolderBar);
        ui->oneLevelUpBtn->setEnabled(true);
        ui->buttonWidget->hide();
        ui->oneLevelUpBtn->hide();
        m_titleAction = TitleAction::LevelUp;
        ui->closeBtn->setText(tr("levelup"));
    }
}

void KyPageFile::on_localListBtn_clicked()
{
    ui->ctrlStackedWidget->setCurrentIndex(RootBar);
    // The upload and copy tabs hide the tool bar, so it has to be shown again here.
    ui->ctrlStackedWidget->show();
    m_currentPath = QStringLiteral("root");
    // Chosen before requestListing, which clears the grid; asked afterwards, the grid's old
    // content could no longer decide.
    ui->stackedWidget->setCurrentIndex(ui->fileView->isEmpty() ? EmptyPage : GridPage);
    requestListing();
}

void KyPageFile::on_uploadingBtn_clicked()
{
    // The tool bar works on the grid's files, so it is hidden while a transfer list is shown.
    ui->ctrlStackedWidget->hide();
    ui->buttonWidget->show();
    ui->stackedWidget->setCurrentIndex(ui->uploadView->isEmpty() ? EmptyPage : UploadPage);
}

void KyPageFile::on_copyingBtn_clicked()
{
    ui->ctrlStackedWidget->hide();
    ui->buttonWidget->show();
    ui->stackedWidget->setCurrentIndex(ui->copyView->isEmpty() ? EmptyPage : CopyPage);
}

void KyPageFile::slotAllFileSuccess(bool bTrue)
{
    // The grid is never replaced by the placeholder here, even when a transfer list has just run
    // empty.
    if (bTrue && ui->stackedWidget->currentIndex() != GridPage)
        ui->stackedWidget->setCurrentIndex(EmptyPage);
}

void KyPageFile::on_selectAllBtn_clicked()
{
    // Does nothing while the placeholder is shown or the grid has no entries.
    if (ui->stackedWidget->currentIndex() != EmptyPage && !ui->fileView->isEmpty())
        ui->fileView->selectAll();
}

void KyPageFile::on_selectAllFileBtn_clicked(bool)
{
    on_selectAllBtn_clicked();
}

void KyPageFile::setBtnStatus(bool isEnabled)
{
    // The root bar and the folder bar have separate buttons for the same actions; both sets are
    // switched so that they agree whichever bar is visible.
    for (QPushButton *b :
        {ui->uploadBtn, ui->copyBtn, ui->deleteBtn, ui->uploadFileBtn, ui->copyFileBtn, ui->deleteFileBtn})
        b->setEnabled(isEnabled);
    // Rename follows the number of checked entries rather than isEnabled, so it is worked out
    // afresh.
    updateRenameButton();
}

void KyPageFile::setFileBtnStatus(bool bCopy, bool bUpload, bool bDelete)
{
    ui->copyBtn->setEnabled(bCopy);
    ui->copyFileBtn->setEnabled(bCopy);
    ui->uploadBtn->setEnabled(bUpload);
    ui->uploadFileBtn->setEnabled(bUpload);
    ui->deleteBtn->setEnabled(bDelete);
    ui->deleteFileBtn->setEnabled(bDelete);
    qDebug() << "KyPageFile::setFileBtnStatus" << ui->fileView->checkedPaths();
    updateRenameButton();
}

void KyPageFile::updateRenameButton()
{
    // Rename acts on one folder; with any other number checked it would pick one at random.
    ui->renameBtn->setEnabled(ui->fileView->checkedPaths().size() == 1);
}

void KyPageFile::slotVideoPreview(QString path, bool isPlay, bool isVideo)
{
    ui->playerWidget->setTitle(path, isPlay, isVideo);
}

/*
 * Keeps a list of transfer rows in step with the file service and the local download queue.
 * Requests leave as JSON commands through send(); what comes back arrives in the slots, which fill
 * a TransferFileInfo or a row object and hand it to the model. Updates name their row by its path,
 * and ctrlType tells uploads, copies and discs apart. Presses on the delegate's buttons come back
 * here with the row's data and turn into stop, cancel or reset commands.
 */
#include "transfer/KyResourceListWidget.h"

#include "KyLogMask.h"
#include "download/KyFileDownLoadControl.h"
#include "link/KyController.h"
#include "theme/KyTheme.h"
#include "transfer/KySelectedListDelegate.h"
#include "transfer/KySelectedListModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QListView>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QStorageInfo>

namespace {

// JSON numbers are doubles, so whole byte counts stay exact up to 2^53. A missing key or a number
// written as a string gives 0.
qint64 toInt64(const QJsonValue &v)
{
    return v.isDouble() ? qint64(v.toDouble()) : 0;
}

// Each path gets an object of its own, in the order given; no files give an empty array.
QJsonArray pathList(const QStringList &files)
{
    QJsonArray list;
    for (const QString &f : files)
        list.append(QJsonObject{{QStringLiteral("absoluteFilePath"), f}});
    return list;
}

} // namespace

KyResourceListWidget::KyResourceListWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<KyResourceListWidgetForm>())
{
    // Has to come first, as it creates the list view that the rest of the constructor sets up.
    ui->setupUi(this);
    m_model = new KySelectedListModel(ui->listView);
    // The list view must be the parent: the delegate's editorEvent() drops presses when its parent
    // is no QListView. It also settles who deletes the delegate, because setItemDelegate() takes
    // no ownership.
    m_delegate = new KySelectedListDelegate(ui->listView);
    ui->listView->setModel(m_model);
    ui->listView->setItemDelegate(m_delegate);
    // Theme::sheet() gets the text before arg() fills in %1, so the placeholder has to survive
    // that call.
    ui->listView->verticalScrollBar()->setStyleSheet(Theme::sheet(
        QStringLiteral(
            "QScrollBar:vertical {border: none;border-radius:2px;width: 4px;background:%1;}"
            "QScrollBar::handle:vertical {border:none;height: 62px;min-height:60px;background: @ScrollHandle;"
            "border-radius: 2px;}QScrollBar::add-line:vertical{width:0px;height:0px;background:none;}"
            "QScrollBar::sub-line:vertical{width:0px;height:0px;background:none;}"
            "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"))
                                                         .arg(Theme::Color::Field));
    ui->listView->setMouseTracking(true);
    ui->listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows are tall, so scrolling by whole rows would make a drag jump; per pixel it follows the
    // pointer.
    ui->listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ui->listView->setSpacing(0);
    // The gesture belongs on the viewport, which is the widget that receives the mouse events of a
    // scroll area.
    QScroller::grabGesture(ui->listView->viewport(), QScroller::LeftMouseButtonGesture);
    // This is a copy. The changes below take effect only when setScrollerProperties() hands it
    // back.
    QScrollerProperties props = QScroller::scroller(ui->listView->viewport())->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
    // The distance is in metres, so a drag starts after one millimetre.
    props.setScrollMetric(QScrollerProperties::DragStartDistance, 0.001);
    props.setScrollMetric(QScrollerProperties::AcceleratingFlickSpeedupFactor, 1);
    props.setScrollMetric(QScrollerProperties::ScrollingCurve, QEasingCurve::Linear);
    QScroller::scroller(ui->listView->viewport())->setScrollerProperties(props);

    // Both button signals carry the whole row, so the slots need not look it up again.
    connect(m_delegate, &KySelectedListDelegate::btnClicked, this, &KyResourceListWidget::deleteItemByIndex);
    connect(m_delegate, &KySelectedListDelegate::sigReset, this, &KyResourceListWidget::slotReset);
    connect(m_model, &KySelectedListModel::sigAllFileSuccess, this, &KyResourceListWidget::sigAllFileSuccess);
}

KyResourceListWidget::~KyResourceListWidget() = default;

// Call it once with a valid queue: a second call with the same one would double the connections,
// and each slot would then run twice per signal. The queue isn't owned here and must live as long
// as setCopyList() may be called.
void KyResourceListWidget::setDownloadControl(KyFileDownLoadControl *control)
{
    m_downloads = control;
    connect(
        control, &KyFileDownLoadControl::sigCheckDownloadResule, this, &KyResourceListWidget::slotCheckCopyFileResule);
    connect(control, &KyFileDownLoadControl::sigProgressChange, this, &KyResourceListWidget::copyProgressChangeSlot);
    connect(control, &KyFileDownLoadControl::sigFinished, this, &KyResourceListWidget::finishedSlot);
    // A failed download must not read "Waiting" or "Copying" for ever.
    connect(control, &KyFileDownLoadControl::sigError, this, &KyResourceListWidget::markFailed);
    // This one runs the other way: deleteItemByIndex() emits it to stop a download in the queue.
    connect(this, &KyResourceListWidget::sigStopDownload, control, &KyFileDownLoadControl::slotStopDownload);
}

// Passing an empty function brings back the default route, because send() tests it on each call.
void KyResourceListWidget::setSender(std::function<void(const QJsonObject &)> sender)
{
    m_sender = std::move(sender);
}

// Nothing is returned to the caller; the outcome of a command shows only in later calls to the
// slots.
void KyResourceListWidget::send(const QJsonObject &command)
{
    if (m_sender)
        m_sender(command);
    else
        KyController::instance()->sendMqtt(KyController::T_File, command, KyController::AtMostOnce);
}

// Adds no row itself. Rows for copies are made in slotCheckCopyFileResule(), when the queue
// reports a checked file.
void KyResourceListWidget::setCopyList(const QStringList &files, const QString &toPath)
{
    qInfo() << "KyResourceListWidget::setCopyList" << files;
    const QStorageInfo volume(toPath);
    // The queue learns the folder before the command goes out, so no answer can overtake it.
    if (m_downloads)
        m_downloads->expectDestination(toPath);
    // Free space travels as a double, JSON's number type; an invalid volume reports -1.
    send({{QStringLiteral("type"), QStringLiteral("file")},
        {QStringLiteral("cmd"), QStringLiteral("checkDownloadFile")}, {QStringLiteral("toPath"), toPath},
        {QStringLiteral("fileSystem"), QString::fromUtf8(volume.fileSystemType())},
        {QStringLiteral("freeBytes"), double(volume.bytesFree())}, {QStringLiteral("usbType"), QStringLiteral("local")},
        {QStringLiteral("data"), pathList(files)}, {QStringLiteral("appid"), qApp->property("appgui_id").toString()}});
}

// Any target but "ZYPT" gets a single command and no rows. For "ZYPT" the rows go in first, so the
// files show as waiting while the service checks them; slotCheckFileResule() later updates by the
// same path. An empty list still sends the command, with an empty array.
void KyResourceListWidget::setUploadList(const QStringList &files, const QString &target)
{
    if (target != QLatin1String("ZYPT")) {
        send({{QStringLiteral("type"), QStringLiteral("handFtpUpload")},
            {QStringLiteral("cmd"), QStringLiteral("handFtpUpload")}, {QStringLiteral("data"), pathList(files)}});
        return;
    }
    for (const QString &file : files) {
        const QFileInfo info(file);
        TransferFileInfo t;
        t.path = file;
        // The parent folder goes in front, so equal file names stay distinguishable:
        // "/media/music/a.mp3" becomes "music-a.mp3".
        t.name = QStringLiteral("%1-%2").arg(info.dir().dirName(), info.fileName());
        // The size of a folder entry says nothing about its contents, so folders count as 0, and
        // the delegate then shows no size text.
        t.byte_count = info.isFile() ? info.size() : 0;
        t.state = KyTransferState::Waiting;
        t.ctrlType = QStringLiteral("upload");
        m_model->addOrUpdateByPath(t);
        // Emitted once per file and before the check command is sent, so a receiver can't take the
        // command as already on its way.
        emit sigStartUploadFile();
    }
    send({{QStringLiteral("type"), QStringLiteral("file")}, {QStringLiteral("cmd"), QStringLiteral("checkUploadFile")},
        {QStringLiteral("data"), pathList(files)}});
}

bool KyResourceListWidget::contains(const QString &path) const
{
    return m_model->contains(path);
}

bool KyResourceListWidget::isEmpty() const
{
    return m_model->rowCount() == 0;
}

void KyResourceListWidget::clearTasks()
{
    m_model->clearTasks();
}

void KyResourceListWidget::removeByPath(const QString &path)
{
    m_model->removeByPath(path);
}

void KyResourceListWidget::markFailed(const QString &path)
{
    m_model->markFailed(path);
}

void KyResourceListWidget::uploadFailed(const QString &path)
{
    m_model->uploadFailed(path);
}

void KyResourceListWidget::copyFileFailed(const QJsonObject &disk)
{
    m_model->copyFileFailed(disk);
}

void KyResourceListWidget::setPauseState(const QString &path, bool isPause)
{
    m_model->setPauseState(path, isPause);
}

void KyResourceListWidget::setAllPaused(bool bPause)
{
    m_model->setAllPaused(bPause);
}

// Common path of the upload and copy slots; id is the row's path. The counts are stored as
// doubles, which is how the delegate reads them. dVal carries the progress value of disc burns and
// is 0 here.
void KyResourceListWidget::progress(
    const QString &id, KyTransferState state, qlonglong done, qlonglong total, const char *ctrlType)
{
    m_model->updateTask({{QStringLiteral("path"), id}, {QStringLiteral("stateCode"), int(state)},
        {QStringLiteral("dVal"), 0}, {QStringLiteral("byte_count"), double(total)},
        {QStringLiteral("byte_uploaded"), double(done)}, {QStringLiteral("ctrlType"), QLatin1String(ctrlType)}});
}

void KyResourceListWidget::progressChangeSlot(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal)
{
    progress(sTaskId, KyTransferState::Uploading, bytesReceived, bytesTotal, "upload");
}

void KyResourceListWidget::copyProgressChangeSlot(QString sTaskId, qlonglong bytesReceived, qlonglong bytesTotal)
{
    progress(sTaskId, KyTransferState::Copying, bytesReceived, bytesTotal, "copy");
}

// A resumed upload goes to Waiting rather than Uploading. It turns to Uploading with the next
// progressChangeSlot(), and until then hasPauseButton() hides the button.
void KyResourceListWidget::slotUploadResetResult(
    QString sTaskId, bool bUploading, qlonglong bytesReceived, qlonglong bytesTotal)
{
    progress(
        sTaskId, bUploading ? KyTransferState::Waiting : KyTransferState::Paused, bytesReceived, bytesTotal, "upload");
}

void KyResourceListWidget::finishedSlot(QString sTaskId)
{
    qInfo() << "KyResourceListWidget::finishedSlot" << sTaskId;
    m_model->removeFinished(sTaskId);
}

// Takes the service's details for an upload. The path matches the row that setUploadList() may
// have added, hence add or update. Missing keys become empty strings or 0.
void KyResourceListWidget::slotCheckFileResule(QJsonObject o)
{
    TransferFileInfo t;
    t.path = o.value(QStringLiteral("path")).toString();
    t.type = o.value(QStringLiteral("type")).toString();
    t.name = o.value(QStringLiteral("name")).toString();
    t.byte_count = toInt64(o.value(QStringLiteral("byte_count")));
    t.byte_uploaded = toInt64(o.value(QStringLiteral("byte_uploaded")));
    t.index = o.value(QStringLiteral("index")).toInt(0);
    t.md5 = o.value(QStringLiteral("md5")).toString();
    t.uploadId = o.value(QStringLiteral("uploadId")).toString();
    t.state = KyTransferState::Waiting;
    t.ctrlType = QStringLiteral("upload");
    m_model->addOrUpdateByPath(t);
}

// Copies are entered by destination, not by source as uploads are, so toPath must be filled in
// before the model is called.
void KyResourceListWidget::slotCheckCopyFileResule(QJsonObject o)
{
    TransferFileInfo t;
    t.path = o.value(QStringLiteral("path")).toString();
    t.type = o.value(QStringLiteral("type")).toString();
    t.name = o.value(QStringLiteral("name")).toString();
    t.byte_count = toInt64(o.value(QStringLiteral("byte_count")));
    t.byte_uploaded = toInt64(o.value(QStringLiteral("byte_uploaded")));
    t.uploadId = o.value(QStringLiteral("uploadId")).toString();
    t.toPath = o.value(QStringLiteral("toPath")).toString();
    t.state = KyTransferState::Waiting;
    t.ctrlType = QStringLiteral("copy");
    // The whole reply stays with the row, beyond the fields picked out above.
    t.data = o;
    m_model->addOrUpdateByToPath(t);
    // Comes after the model call, so a listener finds the row in place.
    emit sigStartCopyFile();
}

// The first report for an unknown task creates its row, and the same call then updates it like any
// later one. The name is used only at creation.
void KyResourceListWidget::dvdWriteProgress(
    QString sTaskId, KyTransferState state, double value, QJsonObject copyJson, QString name)
{
    if (!m_model->contains(sTaskId)) {
        TransferFileInfo t;
        t.path = sTaskId;
        t.name = name;
        t.state = state;
        t.type = QStringLiteral("dvd");
        t.ctrlType = QStringLiteral("dvd");
        m_model->addOrUpdateByPath(t);
    }
    // A byte_count of 0 is deliberate: it leads the delegate's sizeText() past the "MB/MB" form to
    // the burn speed, which it reads from copyJson under "data".
    m_model->updateTask({{QStringLiteral("path"), sTaskId}, {QStringLiteral("stateCode"), int(state)},
        {QStringLiteral("dVal"), value}, {QStringLiteral("byte_count"), 0}, {QStringLiteral("byte_uploaded"), 0},
        {QStringLiteral("ctrlType"), QStringLiteral("dvd")}, {QStringLiteral("type"), QStringLiteral("dvd")},
        {QStringLiteral("data"), copyJson}});
}

// The empty name matters only if this call creates the row; the update carries no name.
void KyResourceListWidget::dvdWriteProgress(QString sTaskId, KyTransferState state, double value, QJsonObject copyJson)
{
    dvdWriteProgress(sTaskId, state, value, copyJson, QString());
}

// The row number is ignored and the path used instead, since rows may have moved. A disc burn and
// a file transfer end differently: the burn has to be cancelled by the service first, while the
// file's row goes at once.
void KyResourceListWidget::deleteItemByIndex(int, QJsonObject data)
{
    const QString path = data.value(QStringLiteral("path")).toString();
    const KyTransferState state = KyTransferState(data.value(QStringLiteral("stateCode")).toInt());
    if (data.value(QStringLiteral("type")).toString() == QLatin1String("dvd")) {
        // The cancel is already under way, so a second press must not send another.
        if (state == KyTransferState::WaitCancel)
            return;
        // A burn that has completed or failed has nothing left to cancel, so only its row is
        // removed.
        if (state == KyTransferState::BurningCompleted || state == KyTransferState::Failed) {
            removeByPath(path);
        } else {
            send({{QStringLiteral("type"), QStringLiteral("dvd")}, {QStringLiteral("cmd"), QStringLiteral("cancel")}});
            // The row stays and shows the pending cancel. data is this slot's own copy, so the
            // other fields go back as they came.
            data.insert(QStringLiteral("stateCode"), int(KyTransferState::WaitCancel));
            m_model->updateTask(data);
        }
    } else {
        // The list can hold local downloads as well as the service's transfers, so both sides are
        // told to stop; ctrlType tells the service which kind it was.
        emit sigStopDownload(path);
        send({{QStringLiteral("type"), QStringLiteral("file")}, {QStringLiteral("cmd"), QStringLiteral("uploadStop")},
            {QStringLiteral("data"),
                QJsonObject{{QStringLiteral("path"), path},
                    {QStringLiteral("ctrlType"), data.value(QStringLiteral("ctrlType"))}}}});
        removeByPath(path);
    }
    update();
}

// Sends 0 when the row is uploading, which asks for a pause, and 1 in any other state, which asks
// to go on. The row isn't changed here; that happens when slotUploadResetResult() is called.
void KyResourceListWidget::slotReset(int, QJsonObject data)
{
    const bool uploading
        = KyTransferState(data.value(QStringLiteral("stateCode")).toInt()) == KyTransferState::Uploading;
    send({{QStringLiteral("type"), QStringLiteral("file")}, {QStringLiteral("cmd"), QStringLiteral("uploadReset")},
        {QStringLiteral("data"),
            QJsonObject{{QStringLiteral("path"), data.value(QStringLiteral("path"))},
                {QStringLiteral("uploadState"), uploading ? 0 : 1},
                {QStringLiteral("byte_count"), double(toInt64(data.value(QStringLiteral("byte_count"))))},
                {QStringLiteral("byte_uploaded"), double(toInt64(data.value(QStringLiteral("byte_uploaded"))))}}}});
}

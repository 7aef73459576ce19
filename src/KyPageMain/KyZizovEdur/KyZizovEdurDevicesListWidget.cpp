/*
 * Keeps two device lists, those found in this run and those saved, and shows each through a proxy
 * that sorts and searches. Discovery answers arrive as queued signals and update the models. A
 * change of the saved model starts a short timer, so that a burst ends in one write, while the
 * user's own additions and removals are written and flushed at once. Nothing is saved until the
 * file has been read, because an earlier write would replace it with a partial list.
 */
#include "KyZizovEdur/KyZizovEdurDevicesListWidget.h"

#include "KyZizovEdur/KyZKDeviceAddDialog.h"
#include "KyZizovEdur/KyZKDevicesModel.h"
#include "KyZizovEdur/KyZKDevicesSortModel.h"
#include "KyZizovEdur/KyZKDevicesView.h"
#include "KyZizovEdur/KyZizovEdurDevicesListWidgetForm.h"
#include "devices/KyZKDevicesFile.h"
#include "devices/KyZKDevicesWriter.h"
#include "dialogs/KyPageBlockDialog.h"
#include "discovery/KyZKDevicesScanThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

KyZizovEdurDevicesListWidget::KyZizovEdurDevicesListWidget(QWidget *parent, const QString &devicesPath, int initDelayMs)
    : QWidget(parent),
      ui(std::make_unique<KyZizovEdurDevicesListWidgetForm>()),
      m_writer(std::make_unique<KyZKDevicesWriter>())
{
    ui->setupUi(this);
    // A burst of changes (a file read, many answers) becomes one write, made off this thread.
    m_saveTimer = new QTimer(this);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(SaveDelayMs);
    connect(m_saveTimer, &QTimer::timeout, this, &KyZizovEdurDevicesListWidget::saveConfig);
    // A list that did not land (a full disk) is written again until it does.
    m_retryTimer = new QTimer(this);
    m_retryTimer->setInterval(SaveRetryMs);
    connect(m_retryTimer, &QTimer::timeout, this, [this] { m_writer->retry(); });
    m_retryTimer->start();
    // The process ends without destructors once the event loop returns.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &KyZizovEdurDevicesListWidget::flushSave);
    m_found = new KyZKDevicesModel(this);
    m_foundProxy = new KyZKDevicesSortModel(this);
    m_saved = new KyZKDevicesModel(this);
    m_savedProxy = new KyZKDevicesSortModel(this);
    m_foundProxy->setSourceModel(m_found);
    m_savedProxy->setSourceModel(m_saved);
    ui->searchView->setModel(m_foundProxy);
    ui->saveView->setModel(m_savedProxy);

    // Both models report to the same slot, which tells them apart by sender().
    connect(m_found, &KyZKDevicesModel::sigCountChanged, this, &KyZizovEdurDevicesListWidget::updateModelCount);
    connect(m_saved, &KyZKDevicesModel::sigCountChanged, this, &KyZizovEdurDevicesListWidget::updateModelCount);
    // A saved appliance's new address, room or version must reach the file too.
    connect(m_saved, &QAbstractItemModel::dataChanged, this, &KyZizovEdurDevicesListWidget::scheduleSave);
    // A direct call has no sender, so this sets the first pages without scheduling a save.
    updateModelCount();

    connect(ui->searchView, &KyZKDevicesView::sigAddChanged, this, &KyZizovEdurDevicesListWidget::onFoundAddChanged);
    connect(ui->saveView, &KyZKDevicesView::sigAddChanged, this, &KyZizovEdurDevicesListWidget::onSavedAddChanged);
    connect(ui->searchView, &KyZKDevicesView::sigJoinDevice, this, &KyZizovEdurDevicesListWidget::sigJoinDevice);
    connect(ui->saveView, &KyZKDevicesView::sigJoinDevice, this, &KyZizovEdurDevicesListWidget::sigJoinDevice);

    auto *discovery = KyZKDevicesScanThread::instance();
    // Queued, so that the slots run from this widget's event loop whichever thread emits the
    // signal; they touch models and widgets, which belong to this thread.
    connect(discovery, &KyZKDevicesScanThread::sigScanDeviceInfo, this, &KyZizovEdurDevicesListWidget::onScanDeviceInfo,
        Qt::QueuedConnection);
    connect(discovery, &KyZKDevicesScanThread::sigDeviceInfo, this, &KyZizovEdurDevicesListWidget::onDeviceInfo,
        Qt::QueuedConnection);
    connect(discovery, &KyZKDevicesScanThread::sigDeviceStatusChanged, this,
        &KyZizovEdurDevicesListWidget::onDeviceStatusChanged, Qt::QueuedConnection);
    connect(discovery, &KyZKDevicesScanThread::sigAddDeviceInfo, this, &KyZizovEdurDevicesListWidget::onAddDeviceInfo,
        Qt::QueuedConnection);
    connect(discovery, &KyZKDevicesScanThread::sigScanEnd, this, &KyZizovEdurDevicesListWidget::onScanEnd,
        Qt::QueuedConnection);

    m_path = devicesPath.isEmpty() ? KyZKDevicesFile::defaultPath() : devicesPath;
    // The folder has to exist before the first write.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    ui->addButton->hide();
    // Reading the file and the first scan wait for this delay, 3000 ms by default. Slots that need
    // the saved list sooner call ensureLoaded() themselves.
    QTimer::singleShot(initDelayMs, this, &KyZizovEdurDevicesListWidget::onInit);
}

KyZizovEdurDevicesListWidget::~KyZizovEdurDevicesListWidget()
{
    // The models and the writer still exist here, since children and members are destroyed after
    // this body. After a normal quit the timer is usually stopped already, and little is left to
    // do.
    flushSave();
}

void KyZizovEdurDevicesListWidget::flushSave()
{
    // An active timer means that a change is still waiting. It is handed to the writer now, before
    // the flush, which would otherwise miss it.
    if (m_saveTimer->isActive()) {
        m_saveTimer->stop();
        saveConfig();
    }
    m_writer->retry();
    m_writer->flush();
}

void KyZizovEdurDevicesListWidget::setSaveRetryInterval(int ms)
{
    // Starting a running timer sets the new interval and begins the wait again.
    m_retryTimer->start(ms);
}

int KyZizovEdurDevicesListWidget::fileWrites() const
{
    return m_writer->writes();
}

void KyZizovEdurDevicesListWidget::scheduleSave()
{
    // Not restarted by later changes, so that a steady stream is still written.
    if (!m_saveTimer->isActive())
        m_saveTimer->start();
}

void KyZizovEdurDevicesListWidget::onInit()
{
    ensureLoaded();
    startSearching();
    KyZKDevicesScanThread::instance()->startKeepTimer();
}

// The button stays disabled until onScanEnd(), so the user cannot start a second scan over a
// running one. Devices found earlier are dropped, and the list fills again from the answers.
void KyZizovEdurDevicesListWidget::startSearching()
{
    ui->autoSearchButton->setEnabled(false);
    ui->autoSearchButton->setText(tr("Searching") + QStringLiteral("..."));
    m_found->clearDevices();
    KyZKDevicesScanThread::instance()->startScan();
}

void KyZizovEdurDevicesListWidget::ensureLoaded()
{
    if (!m_loaded)
        readConfig();
}

// Fills the saved model from the file and has discovery watch each record. While m_loading is set,
// saveConfig() returns at once, so a half-filled list cannot reach the disk.
void KyZizovEdurDevicesListWidget::readConfig()
{
    const QList<KyZKDeviceItem> devices = KyZKDevicesFile::read(m_path);
    m_loading = true;
    for (const KyZKDeviceItem &item : devices) {
        m_saved->addDevice(item);
        KyZKDevicesScanThread::instance()->addDevice(item.ip, item.sn);
    }
    m_loading = false;
    // Records added before the file was read (an early add by address) are kept as well.
    m_loaded = true;
    // m_written is still empty here, because saveConfig() does not get past its first check before
    // loading. It now mirrors the file, so the save below writes only if the model differs: with
    // two records in the file and a third added earlier, the arrays differ and the list is
    // written.
    for (const KyZKDeviceItem &item : devices)
        m_written.append(item.toJson());
    saveConfig();
}

// Compares the list in its JSON form with the last one handed over, so a change in a field that
// toJson() leaves out causes no new write.
void KyZizovEdurDevicesListWidget::saveConfig()
{
    if (!m_loaded || m_loading)
        return;
    const QList<KyZKDeviceItem> devices = m_saved->devices();
    QJsonArray array;
    for (const KyZKDeviceItem &item : devices)
        array.append(item.toJson());
    if (array == m_written) {
        m_writer->retry(); // the same list again: written only if it did not land
        return;
    }
    m_written = array;
    m_writer->save(m_path, devices);
}

void KyZizovEdurDevicesListWidget::saveUserChange()
{
    // What the user did is on disk before the screen shows it done: a program ended right
    // after (a kill, a power cut) must not lose it. It is one small file, not a burst.
    m_saveTimer->stop();
    saveConfig();
    m_writer->flush();
}

// Shows the view when a model has rows and the "no devices" page when it is empty. A save is
// scheduled only when the saved model sent the signal; the found list is not kept on disk.
void KyZizovEdurDevicesListWidget::updateModelCount()
{
    ui->searchStackedWidget->setCurrentWidget(
        m_found->rowCount() > 0 ? static_cast<QWidget *>(ui->searchView) : ui->noSearchPage);
    ui->saveStackedWidget->setCurrentWidget(
        m_saved->rowCount() > 0 ? static_cast<QWidget *>(ui->saveView) : ui->noSavePage);
    if (sender() == m_saved)
        scheduleSave();
}

// The two tabs swap a button in the title row: auto search belongs to the found devices, adding by
// address to the saved ones.
void KyZizovEdurDevicesListWidget::on_deviceButton_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->searchPage);
    ui->addButton->hide();
    ui->autoSearchButton->show();
}

void KyZizovEdurDevicesListWidget::on_saveDevicesButton_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->savePage);
    ui->addButton->show();
    ui->autoSearchButton->hide();
}

void KyZizovEdurDevicesListWidget::on_thumbButton_clicked()
{
    ui->searchView->setTableMode(false);
    ui->saveView->setTableMode(false);
}

void KyZizovEdurDevicesListWidget::on_listButton_clicked()
{
    ui->searchView->setTableMode(true);
    ui->saveView->setTableMode(true);
}

// The text goes to the proxy of the page now shown; the other list keeps the filter it had.
void KyZizovEdurDevicesListWidget::applySearch()
{
    KyZKDevicesSortModel *proxy = ui->stackedWidget->currentWidget() == ui->searchPage ? m_foundProxy : m_savedProxy;
    proxy->setSearchText(ui->searchEdit->text());
}

void KyZizovEdurDevicesListWidget::on_searchButton_clicked()
{
    applySearch();
}

void KyZizovEdurDevicesListWidget::on_searchEdit_returnPressed()
{
    applySearch();
}

// Clearing the field takes effect at once, while other text waits for the return key or the search
// button.
void KyZizovEdurDevicesListWidget::on_searchEdit_textEdited(const QString &text)
{
    if (text.isEmpty())
        applySearch();
}

void KyZizovEdurDevicesListWidget::on_autoSearchButton_clicked()
{
    startSearching();
}

void KyZizovEdurDevicesListWidget::onScanEnd()
{
    ui->autoSearchButton->setEnabled(true);
    ui->autoSearchButton->setText(tr("Auto Search"));
}

// Adds a device by address before its serial number is known. A placeholder is saved at once, and
// the appliance's answer later replaces it through onAddDeviceInfo() or replacePlaceholder().
void KyZizovEdurDevicesListWidget::on_addButton_clicked()
{
    KyZKDeviceAddDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString ip = dialog.ip();
    // The user may get here before onInit() has run; without the file's records the duplicate
    // check below would miss them.
    ensureLoaded();
    const QList<KyZKDeviceItem> saved = m_saved->devices();
    for (const KyZKDeviceItem &item : saved) {
        if (item.ip == ip) {
            KyPageBlockDialog exists(this);
            exists.setText(tr("The device already exists"), QString());
            exists.setButtonText(tr("ok"), QString());
            exists.exec();
            return;
        }
    }
    KyZKDevicesScanThread::instance()->sendAddDevice(ip);
    // Watched like a loaded record, so that an address that never answers turns offline.
    KyZKDevicesScanThread::instance()->addDevice(ip, ip);
    // The address also stands in for the serial number. That equality, sn == ip, is how the other
    // methods recognise a placeholder.
    KyZKDeviceItem placeholder;
    placeholder.ip = ip;
    placeholder.sn = ip;
    placeholder.version = QStringLiteral("1.0.6");
    placeholder.isAdd = true;
    placeholder.isOnline = true;
    m_saved->addDevice(placeholder);
    saveUserChange();
}

// The found record takes its added mark from the saved list, looked up by the serial number in the
// data.
void KyZizovEdurDevicesListWidget::onScanDeviceInfo(QString, QByteArray data)
{
    KyZKDeviceItem item(data);
    item.isOnline = true;
    item.isAdd = m_saved->containsSn(item.sn);
    m_found->addDevice(item);
}

// Leaves the list alone when the data has no address, when its serial number is itself the
// address, or when no saved record uses that address as its serial number. Otherwise the
// placeholder is removed before the real record is added, so the appliance does not appear twice.
void KyZizovEdurDevicesListWidget::replacePlaceholder(const QByteArray &data)
{
    KyZKDeviceItem item(data);
    if (item.ip.isEmpty() || item.sn == item.ip || !m_saved->containsSn(item.ip))
        return;
    item.isAdd = true;
    item.isOnline = true;
    m_saved->removeDevice(item.ip);
    m_saved->addDevice(item);
}

// The placeholder is replaced first, so that the lookup by the real serial number then finds the
// record. Information about a device that is not saved is ignored.
void KyZizovEdurDevicesListWidget::onDeviceInfo(QString sn, QByteArray data)
{
    replacePlaceholder(data);
    KyZKDeviceItem item(data);
    item.isOnline = true;
    item.isAdd = m_saved->containsSn(sn);
    if (item.isAdd)
        m_saved->updateDevice(item);
}

// The answer to an add by address. If its serial number equals the address, the record is kept
// under that key and no placeholder is removed.
void KyZizovEdurDevicesListWidget::onAddDeviceInfo(QString, QByteArray data)
{
    ensureLoaded();
    KyZKDeviceItem item(data);
    item.isAdd = true;
    item.isOnline = true;
    if (m_saved->containsSn(item.ip) && item.sn != item.ip)
        m_saved->removeDevice(item.ip);
    m_saved->addDevice(item);
}

// A device can be in both lists, so both are updated. An empty serial number in the returned item
// means that the model does not hold it.
void KyZizovEdurDevicesListWidget::onDeviceStatusChanged(QString, QString sn, bool isOnline)
{
    for (KyZKDevicesModel *model : {m_saved, m_found}) {
        KyZKDeviceItem item = model->deviceBySn(sn);
        if (item.sn.isEmpty())
            continue;
        item.isOnline = isOnline;
        model->updateDevice(item);
    }
}

void KyZizovEdurDevicesListWidget::onFoundAddChanged(const QString &sn, bool isAdd)
{
    if (!m_found->containsSn(sn))
        return;
    // Needed for removals too: a record still only in the file would not be found in the model,
    // and would come back when the file is read.
    ensureLoaded();
    KyZKDeviceItem item = m_found->deviceBySn(sn);
    item.isAdd = isAdd;
    m_found->updateDevice(item);
    if (isAdd)
        m_saved->addDevice(item);
    else
        m_saved->removeDevice(item.sn);
    saveUserChange();
}

// Takes a copy of the record before removing it, because the found list needs it to change its own
// added mark. A save follows only when the record is removed.
void KyZizovEdurDevicesListWidget::onSavedAddChanged(const QString &sn, bool isAdd)
{
    if (!m_saved->containsSn(sn))
        return;
    KyZKDeviceItem item = m_saved->deviceBySn(sn);
    item.isAdd = isAdd;
    m_found->updateDevice(item);
    if (!isAdd) {
        m_saved->removeDevice(item.sn);
        saveUserChange();
    }
}

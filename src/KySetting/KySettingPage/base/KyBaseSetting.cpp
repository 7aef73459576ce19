/*
 * Runs the general settings page: language, font scrolling, recycle bin period and the live
 * display of load, disk, temperatures and versions. Readings arrive as controller signals and are
 * written straight to labels, while the user's choices go out to the controller or the stored
 * configuration. A language change is the one choice that ends the process: it is confirmed,
 * stored, sent to the device and followed by a restart. Optional parts, the disk chart and the
 * custom page, come from hooks in KySettingTab and are left out when a hook is empty.
 */
#include "base/KyBaseSetting.h"

#include "KyApp/KyApp.h"
#include "base/KyLanguageChangeDialog.h"
#include "base/KyPageZoneWidget.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "settings/KyConfigManager.h"
#include "shell/KySettingTab.h"
#include "theme/KyTheme.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtDebug>
#include <cmath>

namespace {
// The days after which the appliance empties its recycle bin.
constexpr int trashDays[] = {7, 15, 30, 50};
// Property on the language box holding the code to return to when a change is cancelled.
const char *const currentLanguageProperty = "currentLanguage";

KyController *controller()
{
    return KyController::instance();
}
} // namespace

// Connections come last on purpose: filling the language box changes its index, and a connected
// onLanguageChanged would open the confirmation dialog during construction.
KyBaseSetting::KyBaseSetting(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    initWidgets();
    initLanguageList();
    initConnections();
}

KyBaseSetting::~KyBaseSetting() = default;

// Returns a reference to one shared function, so the way of restarting can be replaced. The
// default launches this same executable detached, without arguments, and reports whether it
// started.
std::function<bool()> &KyBaseSetting::restarter()
{
    static std::function<bool()> start = [] {
        QProcess process;
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setProcessEnvironment(successorEnvironment());
        return process.startDetached();
    };
    return start;
}

QProcessEnvironment KyBaseSetting::successorEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt reads this variable at startup, and a child process inherits it, so a value present in
    // this process would also scale the successor.
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return environment;
}

void KyBaseSetting::initWidgets()
{
    const KySettingTab::BaseHooks &hooks = KySettingTab::baseHooks();
    if (hooks.makeDiskChart) {
        QWidget *chart = hooks.makeDiskChart();
        chart->setObjectName(QStringLiteral("wdDiskInfo"));
        chart->setMinimumWidth(370);
        // replaceWidget hands back the old layout item, which the caller must delete. The
        // placeholder itself is not deleted by that, so it goes separately, after the chart has
        // taken its place.
        delete ui.wdDiskInfo->parentWidget()->layout()->replaceWidget(ui.wdDiskInfo, chart);
        delete ui.wdDiskInfo;
        // onDiskUse passes this pointer to the hook, so it must name the chart and not the deleted
        // placeholder.
        ui.wdDiskInfo = chart;
    }
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(clockIntervalMs);
    connect(m_clockTimer, &QTimer::timeout, this, &KyBaseSetting::onUpdateTime);
    // Filling the box sends nothing: only the user's own choice goes to the appliance.
    for (int days : trashDays)
        ui.cbAutoTrash->addItem(QString::number(days), days);
}

void KyBaseSetting::initLanguageList()
{
    const struct
    {
        const char *code;
        QString own;
        QString translated;
    } languages[] = {
        {"zh_CN", QStringLiteral("中文"), QObject::tr("Chinese")},
        {"en_US", QStringLiteral("English"), QObject::tr("English")},
        {"ja_JP", QStringLiteral("日本語"), QObject::tr("Japanese")},
        {"ko_KR", QStringLiteral("한국어"), QObject::tr("SouthKorea")},
        // The program also speaks Italian; without its entry an Italian screen showed Chinese as
        // the language in effect.
        {"it_IT", QStringLiteral("Italiano"), QObject::tr("Italian")},
    };
    ui.comboBoxLanguage->clear();
    // Each entry shows the language's own name first, as in "日本語 (Japanese)", so it can be found
    // whatever language is on screen. The code is kept as item data.
    for (const auto &l : languages)
        ui.comboBoxLanguage->addItem(QStringLiteral("%1 (%2)").arg(l.own, l.translated), QLatin1String(l.code));
    // The results are read by position: 0 is the language, 1 the font scrolling, in the order
    // asked for.
    const QVariantList stored = KyConfigManager::instance()->values({KyConfig::Language, KyConfig::FontScroll});
    const QString current = stored.at(0).toString();
    ui.comboBoxLanguage->setProperty(currentLanguageProperty, current);
    restoreLanguage();
    if (stored.at(1).toBool())
        ui.radioButtonFontScrollOn->setChecked(true);
    // Goes by the application's language property and not by the stored setting read above.
    ui.widgetFontScroll->setVisible(qApp->property("language").toString() != QLatin1String("zh_CN"));
}

void KyBaseSetting::initConnections()
{
    KyController *c = controller();
    connect(c, &KyController::sgnlDeviceTypeChanged, this, [this](DeviceType type) { onDeviceType(int(type)); });
    connect(c, &KyController::sgnlCpuLoad, this, &KyBaseSetting::onCpuLoad);
    connect(c, &KyController::sgnlMemLoad, this, &KyBaseSetting::onMemLoad);
    connect(c, &KyController::sgnlDiskUse, this, &KyBaseSetting::onDiskUse);
    connect(
        ui.comboBoxLanguage, qOverload<int>(&QComboBox::currentIndexChanged), this, &KyBaseSetting::onLanguageChanged);
    connect(c, &KyController::sgnlTempChanged, this, &KyBaseSetting::onTemperatures);
    connect(c, &KyController::sgnlDeviceInfoChanged, this, &KyBaseSetting::onDeviceInfo);
    // clicked is emitted for the user's action but not for setChecked, so showing the stored state
    // does not write it back. Both buttons share a slot that reads only the On button.
    connect(ui.radioButtonFontScrollOn, &QRadioButton::clicked, this, &KyBaseSetting::slotFontScrollingChanged);
    connect(ui.radioButtonFontScrollOff, &QRadioButton::clicked, this, &KyBaseSetting::slotFontScrollingChanged);
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlParamChanged, this, [this](PageType page, KyCoreIPCDef::Param p) {
        if (page == Page_Setting && int(p) == 25)
            updateAutoTrash();
    });
}

// Puts the box back on the remembered language. Signals are blocked because the index change would
// otherwise call onLanguageChanged and ask again. A code that is not in the list falls back to
// entry 0, Chinese.
void KyBaseSetting::restoreLanguage()
{
    const QString current = ui.comboBoxLanguage->property(currentLanguageProperty).toString();
    const QSignalBlocker blocker(ui.comboBoxLanguage);
    const int index = ui.comboBoxLanguage->findData(current);
    ui.comboBoxLanguage->setCurrentIndex(index < 0 ? 0 : index);
}

// Asks for confirmation, then stores the language and restarts. Cancelling closes the mask and
// restores the old entry with nothing stored or sent.
void KyBaseSetting::onLanguageChanged(int index)
{
    const QString code = ui.comboBoxLanguage->itemData(index).toString();
    auto *dialog = new KyLanguageChangeDialog(this);
    controller()->showMaskLayer({}, dialog, false);
    const int result = dialog->exec();
    dialog->deleteLater();
    if (result != QDialog::Accepted) {
        controller()->closeMaskLayer(false);
        restoreLanguage();
        return;
    }
    // Has to come before the restart, since the new process reads its language from the
    // configuration.
    KyConfigManager::instance()->setValue(KyConfig::Language, code); // on disk when it returns
    controller()->setDeviceLanguage(code);
    // The mask stays up until the successor has started and this process ends.
    QTimer::singleShot(restartDelayMs, this, [this] {
        // The first call fetches the function and the second runs it. This process quits only if
        // the successor started; otherwise it goes on and the mask is lifted so the page can be
        // used again.
        if (restarter()()) {
            QCoreApplication::quit();
            return;
        }
        qWarning() << "KyBaseSetting: the program could not be started again; the language applies at the next start";
        controller()->closeMaskLayer(false);
    });
}

void KyBaseSetting::slotFontScrollingChanged()
{
    // If the application object is not a KyApp the cast gives null, and the setting is neither
    // applied nor stored.
    auto *app = qobject_cast<KyApp *>(QCoreApplication::instance());
    if (!app)
        return;
    const bool on = ui.radioButtonFontScrollOn->isChecked();
    app->setFontScroll(on);
    KyConfigManager::instance()->setValue(KyConfig::FontScroll, on);
}

void KyBaseSetting::updateAutoTrash()
{
    // Only shows the appliance's value: a value outside the list selects the first entry
    // without sending it, so the appliance keeps what it has.
    const int index = ui.cbAutoTrash->findData(controller()->autoTrashTime());
    const QSignalBlocker blocker(ui.cbAutoTrash);
    // With trashDays, 30 selects entry 2, while 20 is not found and shows entry 0, which is 7.
    ui.cbAutoTrash->setCurrentIndex(index < 0 ? 0 : index);
}

// activated is emitted only when the user picks an entry, so updateAutoTrash changing the index
// does not send the value back.
void KyBaseSetting::on_cbAutoTrash_activated(int index)
{
    controller()->setAutoTrashTime(ui.cbAutoTrash->itemData(index).toInt());
}

void KyBaseSetting::onCpuLoad(int value)
{
    ui.lbCpuUse->setText(QStringLiteral("%1%").arg(value));
}

void KyBaseSetting::onMemLoad(int total, int use)
{
    ui.lbMemTotal->setText(QStringLiteral("%1GB").arg(std::ceil(total / 1024.0)));
    if (total <= 0) {
        ui.lbMemUse->setText(QStringLiteral("--"));
        return;
    }
    ui.lbMemUse->setText(QStringLiteral("%1%").arg(std::ceil(float(use) / float(total) * 100.0f)));
}

// A negative total means the figures are not known: the chart then gets 100, 0, 0 and the label
// "--". Otherwise 120 used of 500 reads "120G/500G".
void KyBaseSetting::onDiskUse(int totalGB, int useGB, int trashGB)
{
    const KySettingTab::BaseHooks &hooks = KySettingTab::baseHooks();
    const QList<int> values = totalGB < 0 ? QList<int>{100, 0, 0} : QList<int>{totalGB, useGB, trashGB};
    if (hooks.setDiskValues)
        hooks.setDiskValues(ui.wdDiskInfo, values);
    ui.lbDiskInfo->setText(totalGB < 0 ? QStringLiteral("--") : QStringLiteral("%1G/%2G").arg(useGB).arg(totalGB));
}

void KyBaseSetting::onDeviceInfo(const QJsonObject &device)
{
    const std::pair<const char *, QLabel *> labels[] = {
        {"sn", ui.lbSN},
        {"luboVersion", ui.lbLubo},
        {"softVersion", ui.versionValues[0]},
        {"hardVersion", ui.versionValues[1]},
        {"sysVersion", ui.versionValues[2]},
        {"audioVersion", ui.versionValues[3]},
        {"mcuVersion", ui.versionValues[4]},
        {"mr9APVersion", ui.versionValues[5]},
    };
    // A key missing from the object gives an empty string, so its label is cleared and does not
    // keep an older value.
    for (const auto &[key, label] : labels)
        label->setText(device.value(QLatin1String(key)).toString());
    ui.pbDeviceModel->setText(device.value("modelHuman").toString());
}

// Shows only the rows that apply to the device. Index 5 is the battery among the temperatures and
// mr9APVersion among the versions, and both appear only for Device_Tolmera.
void KyBaseSetting::onDeviceType(int type)
{
    const bool tolmera = type == Device_Tolmera;
    ui.tempNames[5]->setVisible(tolmera);
    ui.tempValues[5]->setVisible(tolmera);
    ui.versionNames[5]->setVisible(tolmera);
    ui.versionValues[5]->setVisible(tolmera);
    // Only an explicit -1 hides the audio version. A missing audioType reads as 0, so the row
    // stays visible.
    const bool audio = controller()->deviceInfo().value("audioType").toInt() != -1;
    ui.versionNames[3]->setVisible(audio);
    ui.versionValues[3]->setVisible(audio);
}

void KyBaseSetting::onTemperatures(const QJsonObject &sysinfo)
{
    const QString green = Theme::sheet(u"color: @Success;");
    const QString red = Theme::sheet(u"color: @Error;");
    // The order matches the first five entries of tempValues.
    const char *const keys[] = {"temp_b1", "temp_b2", "temp_b3", "temp_b4", "temp_cpu"};
    for (int i = 0; i < 5; ++i) {
        const int value = sysinfo.value(QLatin1String(keys[i])).toInt();
        ui.tempValues[i]->setText(QStringLiteral("%1℃").arg(value));
        ui.tempValues[i]->setStyleSheet(value < 500 ? green : red);
    }
    // The sixth value belongs to the battery row, which onDeviceType hides for other devices.
    if (controller()->deviceType() != Device_Tolmera)
        return;
    const int battery = sysinfo.value("temp_battery").toInt();
    ui.tempValues[5]->setText(battery < 0 ? QStringLiteral("--") : QStringLiteral("%1℃").arg(battery));
    // 49 is shown in green and 50 in red. A negative reading, shown as "--", also comes out green.
    ui.tempValues[5]->setStyleSheet(battery < 50 ? green : red);
}

// Times a long press. Pressing starts the single-shot timer, and releasing before customHoldMs has
// passed stops it; if it runs out first, showCustomSetting is called. The timer is created on the
// first use and then kept.
void KyBaseSetting::setCustomTimerEnable(bool enable)
{
    qDebug() << "KyBaseSetting::setCustomTimerEnable"
             << "enable:" << enable;
    if (!m_customTimer) {
        m_customTimer = new QTimer(this);
        m_customTimer->setSingleShot(true);
        m_customTimer->setInterval(customHoldMs);
        // A hold is timed to the user's finger: a coarse timer could open the page early.
        m_customTimer->setTimerType(Qt::PreciseTimer);
        connect(m_customTimer, &QTimer::timeout, this, &KyBaseSetting::showCustomSetting);
    }
    if (enable)
        m_customTimer->start();
    else if (m_customTimer->isActive())
        m_customTimer->stop();
}

// With no hook set, a completed hold does nothing.
void KyBaseSetting::showCustomSetting()
{
    if (const auto &show = KySettingTab::baseHooks().showCustomSetting)
        show(this);
}

void KyBaseSetting::setDeviceTexts(const QString &model, const QString &lubo)
{
    ui.lbLubo->setText(lubo);
    ui.pbDeviceModel->setText(model);
}

// This button and pbEditCustom use the same timer, so holding either one opens the same page.
void KyBaseSetting::on_pbDeviceModel_pressed()
{
    setCustomTimerEnable(true);
}

void KyBaseSetting::on_pbDeviceModel_released()
{
    setCustomTimerEnable(false);
}

void KyBaseSetting::on_pbEditCustom_pressed()
{
    setCustomTimerEnable(true);
}

void KyBaseSetting::on_pbEditCustom_released()
{
    setCustomTimerEnable(false);
}

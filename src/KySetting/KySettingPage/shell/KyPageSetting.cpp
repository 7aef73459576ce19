/*
 * Runs the settings page: a left column of buttons chooses the form shown in the right-hand stack.
 * The column has a simple set and an advanced set, and the advanced one appears only after the
 * password form reports a correct password. Each button's group id is its Page value, which is
 * also the form's index in the stack. Clicking a button first refreshes its form and then shows
 * it. Messages and parameter changes from the appliance are passed on to the forms concerned,
 * whether or not they are on screen.
 */
#include "shell/KyPageSetting.h"

#include "KyLogMask.h"
#include "base/KyAdvancePasswd.h"
#include "base/KyBaseLiveRecSetting.h"
#include "base/KyBaseSetting.h"
#include "core/KyCoreIPC.h"
#include "data/KySettingHTTP.h"
#include "network/KyNetworkSetting.h"
#include "scaling/KyScaling.h"

#include <QButtonGroup>
#include <QLayout>
#include <QMetaEnum>
#include <QPushButton>
#include <QStackedWidget>
#include <QtDebug>

using KySettingTab::Page;

namespace {
// Gives null both for a null widget and for a form of another type, so callers test the result
// instead of assuming which form a page holds.
template<typename T> T *as(QWidget *w)
{
    return qobject_cast<T *>(w);
}
} // namespace

KyPageSetting::KyPageSetting(QWidget *parent) : KyPageBase(parent)
{
    // The data layer listens to the link from the start, whether or not a form asks.
    KySettingHTTP::instance();
    // The order matters: the buttons and forms must exist before initUI() groups the buttons and
    // before initConnect() looks up the forms.
    ui.setupUi(this);
    initUI();
    initConnect();
}

KyPageSetting::~KyPageSetting() = default;

void KyPageSetting::reservedRightChanged()
{
    // The content panel and its scroll bar end short of the host's floating control.
    auto *row = findChild<QLayout *>(QStringLiteral("contentRow"));
    if (!row)
        return;
    const int edge = KyScaling::scaleValue(20);
    QMargins margins = row->contentsMargins();
    // The margin never falls below the normal edge. With no scaling, a reserved width of 60 gives
    // 70, a width of 5 gives 20 (15 would be too small), and 0 gives 20.
    margins.setRight(reservedRight() > 0 ? qMax(edge, reservedRight() + KyScaling::scaleValue(10)) : edge);
    row->setContentsMargins(margins);
}

void KyPageSetting::showEvent(QShowEvent *event)
{
    // Done on the first show only; applying the sheet again later would replace the scaled text
    // with the unscaled one.
    if (!m_styled) {
        m_styled = true;
        KyPageSettingForm::applyStyleSheet(this);
        // The window was scaled before this sheet existed: it joins the page's design baseline
        // and is scaled now, so its type fits a small screen and later scalings keep it.
        QVariantList baseline = property(KyScaling::BaselineProperty).toList();
        if (baseline.size() == 2) {
            // The unscaled sheet is stored before the scaled one is set. The other way round, the
            // baseline would hold scaled sizes and the next scaling would be applied on top of
            // them.
            baseline[0] = styleSheet();
            setProperty(KyScaling::BaselineProperty, baseline);
            setStyleSheet(KyScaling::scaleStyleSheet(styleSheet()));
        }
    }
    KyPageBase::showEvent(event);
}

// Page values from StackCount upward have no form in this stack and give null.
QWidget *KyPageSetting::formPage(Page page) const
{
    return page < KySettingTab::StackCount ? ui.pages[page] : nullptr;
}

bool KyPageSetting::isAdvancedShown() const
{
    return ui.swLeft->currentWidget() == ui.pageAdvanced;
}

void KyPageSetting::refresh(Page page)
{
    const KySettingTab::Entry &e = KySettingTab::entry(page);
    if (e.refresh && formPage(page))
        e.refresh(formPage(page));
}

// Called on every advanced tab click, on going back from the advanced column and when the
// appliance changes, without checking whether the audio form was the one showing.
void KyPageSetting::stopDetect()
{
    const KySettingTab::Entry &e = KySettingTab::entry(KySettingTab::AAudio);
    if (e.stopDetect)
        e.stopDetect(formPage(KySettingTab::AAudio));
}

void KyPageSetting::initUI()
{
    m_simpleGroup = new QButtonGroup(this);
    m_simpleGroup->setExclusive(true);
    const std::pair<QPushButton *, Page> simple[] = {{ui.pbSBase, KySettingTab::SBase},
        {ui.pbSRecord, KySettingTab::SRecord}, {ui.pbSAdvanced, KySettingTab::SAdvanced}};
    for (const auto &[button, page] : simple) {
        m_simpleGroup->addButton(button, page);
        // A button emits its own clicked() before the group emits idClicked(), so the form is
        // refreshed before the stack turns to it. The copy p is needed because a structured
        // binding cannot be captured directly before C++20.
        connect(button, &QPushButton::clicked, this, [this, p = page] { refresh(p); });
    }
    connect(m_simpleGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // Any click in the simple column empties the password form, so nothing typed earlier is
        // still there on return.
        if (auto *pad = as<KyAdvancePasswd>(formPage(KySettingTab::SAdvanced)))
            pad->clearPasswd();
        ui.swRight->setCurrentIndex(id);
    });

    m_advancedGroup = new QButtonGroup(this);
    m_advancedGroup->setExclusive(true);
    // Ties each button to its form and to the AdvancedPage value that callers of
    // switchToAdvancePage() use. The two enums are separate, so a new tab needs all three entries.
    const std::tuple<QPushButton *, Page, AdvancedPage> advanced[] = {
        {ui.pbANetwork, KySettingTab::ANetwork, AP_Network},
        {ui.pbAAudio, KySettingTab::AAudio, AP_Audio},
        {ui.pbAVideo, KySettingTab::AVideo, AP_Video},
        {ui.pbADirect, KySettingTab::ADirect, AP_SourceLoop},
        {ui.pbALive, KySettingTab::ALive, AP_Live},
        {ui.pbAActivity, KySettingTab::AActivity, AP_Activity},
        {ui.pbASys, KySettingTab::ASys, AP_Sys},
        {ui.pbAOther, KySettingTab::AOther, AP_Other},
        {ui.pbABind, KySettingTab::ABind, AP_Bind},
    };
    for (const auto &[button, page, ap] : advanced) {
        m_advancedGroup->addButton(button, page);
        connect(button, &QPushButton::clicked, this, [this, p = page] { refresh(p); });
        m_advancedButtons.insert(ap, button);
    }
    connect(m_advancedGroup, &QButtonGroup::idClicked, this, [this](int id) {
        stopDetect();
        ui.swRight->setCurrentIndex(id);
    });

    ui.swLeft->setCurrentWidget(ui.pageSimple);
    // A real click, not setChecked(), so that the base form is also refreshed and shown.
    ui.pbSBase->click();
}

void KyPageSetting::initConnect()
{
    KyController *controller = KyController::instance();
    auto *liveRec = as<KyBaseLiveRecSetting>(formPage(KySettingTab::SRecord));
    if (liveRec)
        connect(controller, &KyController::sgnlChannelNameChanged, liveRec, &KyBaseLiveRecSetting::updateSourceNames);
    if (auto *pad = as<KyAdvancePasswd>(formPage(KySettingTab::SAdvanced)))
        connect(pad, &KyAdvancePasswd::correctPassword, this, &KyPageSetting::onCorrectPassword);
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlParamChanged, this,
        [this](PageType page, KyCoreIPCDef::Param param) { onParamChanged(int(page), int(param)); });
    if (auto *network = as<KyNetworkSetting>(formPage(KySettingTab::ANetwork)))
        connect(controller, &KyController::sgnlDeviceTypeChanged, network, &KyNetworkSetting::onDeviceTypeChanged);
    connect(controller, &KyController::sgnlMqttDataRecv, this, &KyPageSetting::slotMqttDataRecv);
    connect(controller, &KyController::sgnlMqttStateChanged, this, &KyPageSetting::slotMqttStateChanged);
    connect(controller, &KyController::sgnlChangeMqtt, this, &KyPageSetting::onChangeMqtt);
}

// Does nothing unless sync is true.
void KyPageSetting::resetData(bool sync)
{
    if (sync)
        KyController::instance()->requestNetworkConfig();
}

// Asks again on every connection, as the card list may belong to another session; the answer is
// handled in onNetworkConfig().
void KyPageSetting::slotMqttStateChanged(bool connected)
{
    if (connected)
        KyController::instance()->requestNetworkConfig();
}

void KyPageSetting::switchToAdvancePage(KyPageSetting::AdvancedPage page)
{
    qDebug() << "KyPageSetting::switchToAdvancePage" << QMetaEnum::fromType<AdvancedPage>().valueToKey(page);
    // Remembered before any click, because onCorrectPassword() reads it later. Asking for AP_Audio
    // from the simple column stores it and opens the password form; once the password is accepted,
    // the audio button is clicked.
    m_currentAdvancedPage = page;
    if (isAdvancedShown()) {
        if (QPushButton *button = m_advancedButtons.value(page))
            button->click();
        return;
    }
    ui.pbSAdvanced->click();
}

void KyPageSetting::onCorrectPassword()
{
    ui.swLeft->setCurrentWidget(ui.pageAdvanced);
    // An AdvancedPage without a button gives null here, and the stack then stays on the form it
    // was showing.
    if (QPushButton *button = m_advancedButtons.value(m_currentAdvancedPage))
        button->click();
    if (auto *network = as<KyNetworkSetting>(formPage(KySettingTab::ANetwork)))
        network->updateNetworkInfo();
}

// Works in two steps: from the advanced column it returns to the simple one, and from the simple
// column it leaves the page through backHome().
void KyPageSetting::on_pbBack_clicked()
{
    auto *pad = as<KyAdvancePasswd>(formPage(KySettingTab::SAdvanced));
    if (!isAdvancedShown()) {
        // setChecked() does not emit clicked(), so the stack index and the password are handled by
        // hand, and the base form is not refreshed.
        ui.pbSBase->setChecked(true);
        ui.swRight->setCurrentIndex(KySettingTab::SBase);
        if (pad)
            pad->clearPasswd();
        Q_EMIT backHome();
        return;
    }
    // Forgets the requested tab, so the next correct password opens the network form.
    m_currentAdvancedPage = AP_Network;
    ui.swLeft->setCurrentWidget(ui.pageSimple);
    // Clicking the button that is already checked still emits clicked(), which refreshes its form,
    // empties the password and turns the stack back from the advanced form.
    if (QAbstractButton *checked = m_simpleGroup->checkedButton())
        checked->click();
    stopDetect();
}

void KyPageSetting::onChangeMqtt()
{
    // Only leaving the appliance resets the column; other page changes keep it as it was.
    m_currentAdvancedPage = AP_Network;
    ui.swLeft->setCurrentWidget(ui.pageSimple);
    ui.pbSBase->setChecked(true);
    ui.swRight->setCurrentIndex(KySettingTab::SBase);
    if (auto *pad = as<KyAdvancePasswd>(formPage(KySettingTab::SAdvanced)))
        pad->clearPasswd();
    stopDetect();
}

void KyPageSetting::onParamChanged(int page, int param)
{
    if (page != Page_Setting)
        return;
    if (param == KyCoreIPCDef::Param_LiveMode) {
        if (auto *liveRec = as<KyBaseLiveRecSetting>(formPage(KySettingTab::SRecord)))
            liveRec->updateLocalLive();
    } else if (param == KyCoreIPCDef::Param_MCU) {
        // The system form is refreshed even while another form is showing.
        refresh(KySettingTab::ASys);
    }
}

// A missing "type" or "cmd" reads as an empty string, which matches no branch, so such a message
// is ignored.
void KyPageSetting::slotMqttDataRecv(KyController::MqttTarget target, const QJsonObject &message)
{
    if (target != KyController::T_Tools)
        return;
    const QString type = message.value("type").toString();
    const QString cmd = message.value("cmd").toString();
    auto *base = as<KyBaseSetting>(formPage(KySettingTab::SBase));
    if (type == QLatin1String("networkConfig"))
        onNetworkConfig(cmd, message);
    else if (type == QLatin1String("datetime") && base)
        base->parseDatetime(message);
    else if (type == QLatin1String("zoneInfo") && base)
        base->parseZoneInfo(message);
}

void KyPageSetting::onNetworkConfig(const QString &cmd, const QJsonObject &message)
{
    qDebug() << "KyPageSetting::slotMqttDataRecv" << KyLogMask::safe(message);
    const QJsonObject data = message.value("data").toObject();
    KyController *controller = KyController::instance();
    if (cmd == QLatin1String("getResponse")) {
        // The controller gets the list before the form updates, since updateNetworkInfo() is
        // passed no data. A reply without "list" stores an empty array.
        controller->setNetworkCardInfo(data.value("list").toArray());
        if (auto *network = as<KyNetworkSetting>(formPage(KySettingTab::ANetwork)))
            network->updateNetworkInfo();
    } else if (cmd == QLatin1String("ipCheckResult")) {
        const QString ip = data.value("ip").toString();
        // A missing or non-boolean "result" counts as false and shows the collision message.
        if (data.value("result").toBool())
            controller->showToast(QObject::tr("Save successed") + ip, false);
        else
            controller->showToast(QObject::tr("Save failed, ip address collision:") + ip, false);
    }
}

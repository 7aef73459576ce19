#include "home/KyPageMain.h"
#include "theme/KyTheme.h"

#include "KyBuildSettings.h"
#include "controls/KyRefreshButton.h"
#include "controls/KyZkTitleButtonWidget.h"
#include "core/KyCoreIPC.h"
#include "crash/SentryReporter.h"
#include "home/InfoListView.h"
#include "home/KyPageButton.h"
#include "home/KyPageMainForm.h"
#include "link/KyController.h"
#include "settings/KyConfigManager.h"
#include "statusbar/KyBatteryTipButton.h"
#include "statusbar/KyLoginButton.h"
#include "statusbar/KyNetworkTipButton.h"
#include "statusbar/KyStatusTipButtons.h"
#include "theme/KyElide.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProxyStyle>
#include <QStackedWidget>
#include <QtDebug>

namespace {
// Menu icons at 26 design pixels.
class IconSizeProxyStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == QStyle::PM_SmallIconSize)
            return int(qApp->property("appScale").toDouble() * iconSize);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int iconSize = 26;
};

QIcon menuIcon(const char *name)
{
    return QIcon(QStringLiteral(":/KyPageMain/images/") + QLatin1String(name));
}
} // namespace

KyPageMain::KyPageMain(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyPageMainForm>())
{
    ui->setupUi(this);
    initWidgets();
    initConnect();
    ui->pbWifi->hide();
    ui->pbBattery->hide();
}

KyPageMain::~KyPageMain() = default;

void KyPageMain::initWidgets()
{
    ui->pbWifi->setMode(KyNetworkTipButton::Wifi);
    ui->pbEth->setMode(KyNetworkTipButton::Wired);
    ui->pbSim->setMode(KyNetworkTipButton::Mobile);
    for (QPushButton *b : {static_cast<QPushButton *>(ui->pbWifi), static_cast<QPushButton *>(ui->pbEth),
             static_cast<QPushButton *>(ui->pbCpu), static_cast<QPushButton *>(ui->pbDiskInfo),
             static_cast<QPushButton *>(ui->pbBattery), static_cast<QPushButton *>(ui->pbUDisk)})
        b->setText(QString());
    ui->pbUDisk->hide();
    ui->pbSim->hide();
    ui->zkButtonWidget->hide();

    m_listView = new InfoListView(ui->wdInfoView);
    auto *grid = new QGridLayout(ui->wdInfoView);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_listView, 0, 0);

    m_settingMenu = new QMenu(this);
    m_settingMenu->setObjectName(QStringLiteral("settingMenu"));
    static IconSizeProxyStyle *menuStyle = new IconSizeProxyStyle(m_settingMenu->style());
    m_settingMenu->setStyle(menuStyle);
    m_settingMenu->setWindowFlags(m_settingMenu->windowFlags() | Qt::FramelessWindowHint);
    m_settingMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_settingMenu->addAction(
        menuIcon("setting.svg"), tr("setting"), this, [this] { Q_EMIT sgnlChangePage(Page_Setting, {}); });
    m_settingMenu->addSeparator();
    m_settingMenu->addAction(menuIcon("detection.svg"), tr("network detection"), this,
        [this] { Q_EMIT sgnlChangePage(Page_NetworkCheck, {}); });
    m_settingMenu->addSeparator();
    m_settingMenu->addAction(menuIcon("reboot.svg"), tr("Reboot Recorde"), this, &KyPageMain::sgnlReboot);
    m_settingMenu->addSeparator();
    m_settingMenu->addAction(menuIcon("shutdown.svg"), tr("Shutdown Recorde"), this, &KyPageMain::sgnlShutdown);
    // The design width is the least: an item grows to its longest label, which in some languages
    // is wider, and keeps a margin on its right.
    m_settingMenu->setStyleSheet(Theme::sheet(QStringLiteral(
        "QMenu{background:@Panel;border-radius:4px;color:@Text;font-size:20px;padding:4px 0px;min-width:184px;}"
        "QMenu::item{height:54px;padding-left:32px;padding-right:24px;text-align:left;border:none;"
        "background:transparent;}"
        "QMenu::item:selected{background:@MenuSelected;}"
        "QMenu::icon{padding-left:20px;}QMenu::separator{height:1px;background:@RowLine;}"
        "QMenu::indicator{width:0px;height:0px;}")));
    ui->zkButtonWidget->show();

    ui->pbYJ->hide();
    on_pbYU_clicked();

    const QString language = KyConfigManager::instance()->value(KyConfig::Language).toString();
    ui->lbLogo->setStyleSheet(
        QStringLiteral("border:none;image:url(%1);")
            .arg(language != QLatin1String("zh_CN") ? QStringLiteral(":/KyPageMain/images/en-logo.svg")
                                                    : QStringLiteral(":/KyPageMain/images/cn-logo.svg")));
    ui->btnDateTime->setShowDate(true, 20);
    setWindowIcon(QIcon(QStringLiteral(":/KyPageMain/images/zizovedur_logo.svg")));
    setWindowTitle(tr("Classroom Control"));
    ui->zizovedurVersionLabel->setText(
        QStringLiteral("%1-%2").arg(QLatin1String(KyBuild::version), QStringLiteral(__TIME__).replace(':', '-')));

    const struct
    {
        KyPageButton *button;
        const char *picture;
        QString text;
    } pages[] = {{ui->pbLive, "live.svg", tr("rec/live")}, {ui->pbVK, "vk.svg", tr("virtual microcourse")},
        {ui->pbActivity, "activity.svg", tr("remote interaction")}, {ui->pbFile, "file.svg", tr("file manager")}};
    for (const auto &p : pages) {
        p.button->setPicture(QStringLiteral(":/KyPageMain/images/") + QLatin1String(p.picture));
        p.button->setCaption(p.text);
    }
    ui->pbDVD->hide();
}

void KyPageMain::initConnect()
{
    const struct
    {
        KyPageButton *button;
        PageType page;
    } pages[]
        = {{ui->pbLive, Page_Live}, {ui->pbVK, Page_VK}, {ui->pbActivity, Page_ActivityConf}, {ui->pbFile, Page_File}};
    for (const auto &p : pages)
        connect(p.button, &QPushButton::clicked, this, [this, page = p.page] { Q_EMIT sgnlChangePage(page, {}); });
    connect(ui->pbEth, &QPushButton::clicked, this, &KyPageMain::sgnlEthClicked);
    connect(ui->pbUDisk, &QPushButton::clicked, this, &KyPageMain::sgnlUDiskClicked);
    connect(ui->pbSim, &QPushButton::clicked, this, &KyPageMain::sgnlSimClicked);

    KyController *controller = KyController::instance();
    connect(controller, &KyController::sgnlLogoChanged, this, [this](const QString &path) {
        ui->lbLogo->setStyleSheet(QStringLiteral("image: url(%1);image-position: left center;").arg(path));
    });
    connect(controller, &KyController::sgnlDeviceOnlineChanged, this, [this](bool online) {
        if (online)
            KyController::instance()->sendPageName(pageNames());
    });
    connect(controller, &KyController::sgnlCloudHttpReply, this, &KyPageMain::onCloudReply);
    connect(
        KyCoreIPC::instance(), &KyCoreIPC::sgnlParamChanged, this, [this](PageType page, KyCoreIPCDef::Param param) {
            if (page == Page_Home && int(param) == 13)
                onCrossModeChanged();
            if (int(param) == 22) {
                const bool visible = KyCoreIPC::instance()->aiNumberVisible();
                for (QWidget *w : m_aiCountWidgets)
                    w->setVisible(visible);
            }
        });
    connect(controller, &KyController::sgnlDeviceTypeChanged, this, &KyPageMain::onDeviceTypeChanged);
    connect(controller, &KyController::sigSimCardReady, ui->pbSim, &QWidget::setVisible);
    connect(controller, &KyController::sgnlBindInfoChanged, this, &KyPageMain::onBindInfoChanged);
    connect(m_listView, &InfoListView::infoClickedYY, this, &KyPageMain::openClass);
    connect(m_listView, &InfoListView::infoClickedYJ, this,
        [this](YJInfo::InfoType, const QString &id) { Q_EMIT sgnlChangePage(Page_ActivityConf, m_infoHash[id]); });
    connect(m_listView, &InfoListView::showQRCodeYY, this, &KyPageMain::showQRCode);
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlBehaviorUpdate, this, &KyPageMain::onBehaviorUpdate);
    connect(controller, &KyController::loginStateChanged, this, [](bool login) {
        if (!login) {
            KyLoginButton::setUserInfo(QString(), QPixmap());
            return;
        }
        QPixmap avatar;
        QString name;
        KyController::instance()->userInfo(avatar, name);
        KyLoginButton::setUserInfo(name, avatar);
    });
    m_aiCountWidgets = {ui->lbHandRaise, ui->lbStand, ui->lbHandRaiseIcon, ui->lbStandIcon};
    for (QWidget *w : m_aiCountWidgets)
        w->hide();
    ui->stackedWidget->setCurrentWidget(ui->pageData);
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlAIStateChanged, this, &KyPageMain::onAIStateChanged);
}

void KyPageMain::enableWebBrowserMenu()
{
    qDebug() << "KyPageMain::enableWebBrowserMenu";
    m_settingMenu->addSeparator();
    m_settingMenu->addAction(
        menuIcon("detection.svg"), tr("network authentication"), this, &KyPageMain::sgnlShowWebBrowser);
}

QJsonObject KyPageMain::pageNames() const
{
    QJsonObject names{{QStringLiteral("0"), tr("main page")}, {QStringLiteral("1"), ui->pbLive->caption()},
        {QStringLiteral("2"), ui->pbVK->caption()}, {QStringLiteral("8"), tr("file manager")},
        {QStringLiteral("9"), tr("setting")}, {QStringLiteral("10"), tr("network detection")},
        {QStringLiteral("11"), tr("file manager")}};
    for (int page = 3; page <= 7; ++page)
        names.insert(QString::number(page), ui->pbActivity->caption());
    return names;
}

void KyPageMain::onDeviceTypeChanged(DeviceType type)
{
    ui->pbWifi->setVisible(type == Device_Tolmera || type == Device_Morvel);
    for (KyBatteryTipButton *battery : KyBatteryTipButton::instances())
        battery->setVisible(type == Device_Tolmera);
    const bool custom = KyController::instance()->customModel() & 1;
    if (QLocale().language() == QLocale::Chinese) {
        ui->lbLogo->setVisible(!custom);
    } else {
        if (custom)
            ui->lbLogo->setStyleSheet(QStringLiteral("border:none;image:url(:/KyPageMain/images/en-vovovodez.svg);"));
        ui->lbLogo->show();
    }
    ui->pbYJ->setText(tr("Permanent class"));
    ui->pbVK->setCaption(tr("virtual microcourse"));
}

void KyPageMain::onBindInfoChanged(const QJsonObject &bind)
{
    const QJsonObject room = bind.value(QLatin1String("room")).toObject();
    const QString name = room.value(QLatin1String("roomName")).toString();
    ui->lbName->setText(KyElide::text(ui->lbName->fontMetrics(), name, Qt::ElideMiddle, 400));
    // The platform sends the id as a number or as text.
    if (room.value(QLatin1String("roomId")).toVariant().toString().isEmpty()) {
        m_listView->setTodayList({}, true);
        m_listView->setTodayList({}, false);
        m_listView->setForeverList({});
        ui->lbCount->setText(QStringLiteral("0"));
    }
    SentryReporter *reports = SentryReporter::instance();
    if (!reports->isStarted())
        return;
    const QJsonObject school = bind.value(QLatin1String("school")).toObject();
    // Stored with every crash report: the platform's texts at a bounded length.
    const QString code = KyElide::bounded(school.value(QLatin1String("code")).toString());
    const QString schoolName = KyElide::bounded(school.value(QLatin1String("name")).toString());
    if (!ui->lbName->text().isEmpty()) {
        reports->setContext(QStringLiteral("bindInfo"),
            {{QStringLiteral("roomId"), KyElide::bounded(room.value(QLatin1String("roomId")).toVariant().toString())},
                {QStringLiteral("roomName"), ui->lbName->text()}, {QStringLiteral("schoolCode"), code},
                {QStringLiteral("schoolName"), schoolName}});
        reports->setTag(QStringLiteral("ky.schoolCode"), code);
        reports->setTag(QStringLiteral("ky.schoolName"), schoolName);
    }
    if (reports->finishSpan(QStringLiteral("appstart"), QStringLiteral("online"))) {
        reports->finishTransaction(QStringLiteral("appstart"));
        reports->endSession();
    }
}

void KyPageMain::on_pbSetting_clicked()
{
    m_settingMenu->popup(ui->pbSetting->mapToGlobal(ui->pbSetting->rect().bottomLeft()) + QPoint(0, 12));
}

void KyPageMain::on_pbWifi_clicked()
{
    QPoint pos = ui->pbWifi->mapToGlobal(ui->pbWifi->rect().center());
    pos += QPoint(-KyController::instance()->wifiWidgetSize().width() / 2, ui->pbWifi->height() / 2 + 5);
    Q_EMIT sgnlWifiClicked(pos);
}

void KyPageMain::on_pbLogin_clicked()
{
    Q_EMIT sgnlLoginClicked(ui->pbLogin->mapToGlobal(ui->pbLogin->rect().bottomRight()));
}

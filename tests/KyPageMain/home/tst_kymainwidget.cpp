#include "KyBuildSettings.h"
#include "KySipH323CallWidget.h"
#include "base/KyAdvancePasswd.h"
#include "core/KyCoreIPC.h"
#include "dialogs/KyLanInfoWidget.h"
#include "dialogs/KyPageBlockDialog.h"
#include "home/KyPageMain.h"
#include "link/KyController.h"
#include "overlays/KyOverlayHost.h"
#include "settings/KyConfigManager.h"
#include "shell/KyMainWidget.h"
#include "shell/KyPageSetting.h"
#include "statusbar/KyStatusBarLink.h"
#include "statusbar/KyStatusTipButtons.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
KyPageBlockDialog *openConfirm()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<KyPageBlockDialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Answers the next confirm dialog the way a user (or the mask) would.
void answerNext(const QString &how)
{
    QTimer::singleShot(0, [how] {
        KyPageBlockDialog *dialog = nullptr;
        QVERIFY(KyTest::waitFor([&] { return (dialog = openConfirm()); }));
        if (how == "forced")
            KyController::instance()->closeMaskLayer(true);
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>(how), Qt::LeftButton);
    });
}
QStringList g_construction;
QtMessageHandler g_previous = nullptr;
void keepConstructionLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String(" done.")))
        g_construction << message;
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

class TestKyMainWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pagesBuiltInOrder();
    void pageHooks();
    void modeChangeReentersThePage_data();
    void modeChangeReentersThePage();
    void power_data();
    void power();
    void enableWithdrawsDisabledReport();
    void lanIconOpensTheNetworkSettings();
    void screenshot();

private:
    QTemporaryDir m_dir;
    KyOverlayHost *m_host = nullptr;
    KyMainWidget *m_window = nullptr;
};

void TestKyMainWidget::initTestCase()
{
    // As the program starts: the settings file names the language that the catalogues and the
    // home page's title follow, and the status bar shows the appliance's clock.
    KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
    KyConfigManager::instance()->setValue(KyConfig::Language, QStringLiteral("en_US"));
    QVERIFY(KyTest::useLanguage("en_US"));
    qApp->setProperty("appScale", 1);
    KyStatusBarLink::follow(KyController::instance());
    // The appliance's clock as it answers a computer set to the same time; the chart's axis
    // reads the computer's.
    KyController::instance()->setDeviceDateTime(QDateTime::currentSecsSinceEpoch());
    m_host = new KyOverlayHost(this);
    m_host->install(KyController::instance());
    g_previous = qInstallMessageHandler(keepConstructionLog);
    m_window = new KyMainWidget;
    qInstallMessageHandler(g_previous);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestKyMainWidget::pagesBuiltInOrder()
{
    // The remote-classroom module first, as the live and keying pages take it.
    const QStringList steps{
        "initPageAct", "initPageLive", "initPageVK", "initPageFile", "initPageSetting", "initNetworkCheck"};
    QCOMPARE(g_construction.size(), steps.size());
    for (int i = 0; i < steps.size(); ++i)
        QVERIFY2(g_construction.at(i).startsWith("KyMainWidget::" + steps.at(i)), qPrintable(g_construction.at(i)));
    QCOMPARE(m_window->page(Page_Live), m_window->page(Page_ActivityConf));
    QCOMPARE(m_window->page(Page_VK), m_window->page(Page_VKActivityConf));
    QSet<QWidget *> distinct;
    for (PageType type : {Page_Home, Page_Live, Page_VK, Page_File, Page_Setting, Page_Call, Page_CallVideo,
             Page_NetworkCheck, Page_Remote})
        distinct.insert(m_window->page(type));
    QCOMPARE(distinct.size(), 9);
}

void TestKyMainWidget::pageHooks()
{
    // The dial page keeps the object it was entered with.
    auto *dial = qobject_cast<KySipH323CallWidget *>(m_window->page(Page_Call));
    QVERIFY(dial);
    m_window->changePage(Page_Call, {{"courseName", "Optics"}}, true);
    QCOMPARE(m_window->pageStack()->currentWidget(), dial);
    QCOMPARE(dial->pageData().value("courseName").toString(), QString("Optics"));
    m_window->changePage(Page_Call, {}, true); // the page shown: no change
    QCOMPARE(dial->pageData().value("courseName").toString(), QString("Optics"));
    // A dialog under the mask ends with the page change.
    KyPageBlockDialog dialog(m_window->pageStack());
    int result = 0;
    connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
    KyController::instance()->showMaskLayer({}, &dialog, false);
    dialog.show();
    m_window->changePage(Page_Home, {}, true);
    QCOMPARE(m_window->pageStack()->currentWidget(), m_window->page(Page_Home));
    QCOMPARE(result, KyOverlayHost::ForcedClose);
    // Unknown pages resolve to the home page.
    m_window->changePage(PageType(99), {}, false);
    QCOMPARE(m_window->pageStack()->currentWidget(), m_window->page(Page_Home));
}

void TestKyMainWidget::modeChangeReentersThePage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("reentered");
    QTest::newRow("activity to live") << int(Page_ActivityConf) << int(Page_Live) << true;
    QTest::newRow("live to activity") << int(Page_Live) << int(Page_ActivityConf) << true;
    QTest::newRow("keying to activity keying") << int(Page_VK) << int(Page_VKActivityConf) << true;
    QTest::newRow("activity keying to keying") << int(Page_VKActivityConf) << int(Page_VK) << true;
    QTest::newRow("the same type") << int(Page_VK) << int(Page_VK) << false;
}

// The page serving both types reads its mode from the facade's page type on entry.
void TestKyMainWidget::modeChangeReentersThePage()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, reentered);
    KyCoreIPC *core = KyCoreIPC::instance();
    core->setCurPageType(PageType(from));
    m_window->changePage(PageType(from), {}, false);
    QWidget *page = m_window->pageStack()->currentWidget();
    QCOMPARE(page, m_window->page(PageType(to)));
    auto *title = page->findChild<QLabel *>(QStringLiteral("lbTitle"));
    QVERIFY(title);
    const QString before = title->text();
    core->setLastPageType(PageType(from));
    core->setCurPageType(PageType(to));
    m_window->changePage(PageType(to), {}, false);
    QCOMPARE(m_window->pageStack()->currentWidget(), page);
    QCOMPARE(title->text() != before, reentered);
    core->setLastPageType(PageType(to));
    m_window->changePage(Page_Home, {}, false);
}

void TestKyMainWidget::power_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("act");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("goes");
    QTest::newRow("confirmed") << true << true << "okBtn" << true;
    QTest::newRow("cancelled") << true << true << "cancelBtn" << false;
    // A dialog that the mask closed (page switch, reconnect) is no confirmation.
    QTest::newRow("forced close") << true << true << "forced" << false;
    QTest::newRow("asked only") << true << false << "okBtn" << false;
    QTest::newRow("unasked") << false << true << "" << true;
}

void TestKyMainWidget::power()
{
    QFETCH(bool, ask);
    QFETCH(bool, act);
    QFETCH(QString, answer);
    QFETCH(bool, goes);
    for (bool reboot : {true, false}) {
        QSignalSpy offline(KyController::instance(), &KyController::sgnlDeviceOnlineChanged);
        if (ask)
            answerNext(answer);
        if (reboot)
            m_window->showRebootDialog(ask, act);
        else
            m_window->showShutdownDialog(ask, act);
        QCOMPARE(offline.count(), goes ? 1 : 0);
        QVERIFY(!m_host->isMaskLayerVisible());
    }
}

void TestKyMainWidget::enableWithdrawsDisabledReport()
{
    // Another dialog is open under the mask meanwhile; "enable" must leave it alone.
    KyPageBlockDialog other(m_window->pageStack());
    KyController::instance()->showMaskLayer({}, &other, false);
    other.show();
    QCOMPARE(m_window->property("disable_ui_show").toInt(), 0);
    m_window->onDeviceRemoteCtrl({{"cmd", "disable"}});
    QCOMPARE(m_window->property("disable_ui_show").toInt(), 2);
    m_window->onDeviceRemoteCtrl({{"cmd", "enable"}});
    QCOMPARE(m_window->property("disable_ui_show").toInt(), 0);
    QTest::qWait(1300); // past the report's 1000 ms delay
    QVERIFY(other.isVisible());
    QCOMPARE(openConfirm(), &other);
    KyController::instance()->closeMaskLayer(true);

    // Without "enable" the report comes, and "enable" then closes exactly it.
    m_window->onDeviceRemoteCtrl({{"cmd", "disable"}});
    bool seen = false;
    QTimer poll; // the report runs modally, so the check rides on a timer inside its loop
    connect(&poll, &QTimer::timeout, [&] {
        if (!seen && openConfirm()) {
            seen = true;
            m_window->onDeviceRemoteCtrl({{"cmd", "enable"}});
        }
    });
    poll.start(20);
    QTRY_VERIFY(seen);
    QTRY_VERIFY(!openConfirm());
    QCOMPARE(m_window->property("disable_ui_show").toInt(), 0);
}

// The LAN icon's configure button: the settings page's PIN pad, then the network tab; Back
// shows the emptied pad, Back again the home page.
void TestKyMainWidget::lanIconOpensTheNetworkSettings()
{
    auto *setting = qobject_cast<KyPageSetting *>(m_window->page(Page_Setting));
    QVERIFY(setting);
    Q_EMIT m_window->homePage()->sgnlEthClicked();
    KyLanInfoWidget *lan = nullptr;
    QVERIFY(KyTest::waitFor([&] { return (lan = m_window->findChild<KyLanInfoWidget *>()) && lan->isVisible(); }));
    QTest::mouseClick(lan->findChild<QPushButton *>("btnConfig"), Qt::LeftButton);
    QCOMPARE(m_window->pageStack()->currentWidget(), setting);
    auto *pad = qobject_cast<KyAdvancePasswd *>(setting->formPage(KySettingTab::SAdvanced));
    QCOMPARE(setting->form().swRight->currentWidget(), pad);
    for (QChar c : QString::fromLatin1(KyBuild::adminPassword))
        pad->form().digits[c.digitValue()]->click();
    QTRY_VERIFY(setting->isAdvancedShown());
    QCOMPARE(setting->form().swRight->currentWidget(), setting->formPage(KySettingTab::ANetwork));
    QTest::mouseClick(setting->form().pbBack, Qt::LeftButton);
    QCOMPARE(setting->form().swRight->currentWidget(), pad);
    QCOMPARE(pad->typed(), 0);
    QTest::mouseClick(setting->form().pbBack, Qt::LeftButton);
    QCOMPARE(m_window->pageStack()->currentWidget(), m_window->page(Page_Home));
}

void TestKyMainWidget::screenshot()
{
    m_window->changePage(Page_Home, {}, false);
    KyTest::screenshot(m_window, "KyMainWidget_en_US");
    // The English product title, as the settings file's language asks, and the appliance's day.
    auto *logo = m_window->findChild<QLabel *>("lbLogo");
    QVERIFY(logo);
    QVERIFY2(logo->styleSheet().contains("en-logo"), qPrintable(logo->styleSheet()));
    auto *clock = m_window->page(Page_Home)->findChild<KyDateTimeTipButton *>("btnDateTime");
    QVERIFY(clock);
    QVERIFY2(!clock->shownText().startsWith("1970"), qPrintable(clock->shownText()));
}

QTEST_MAIN(TestKyMainWidget)
#include "tst_kymainwidget.moc"

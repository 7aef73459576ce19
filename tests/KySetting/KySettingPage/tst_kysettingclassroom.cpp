/*
 * Drives one KyPageSetting against a simulated appliance and checks both ends: the widgets on the
 * page and the commands the appliance recorded. The page, the appliance and the fake UI live for
 * the whole run, so a case starts from the tab and values the one before it left; only the
 * recorded commands and the toasts are emptied in between. Qt Test runs the cases in the order
 * they are declared. A typical case clicks a widget, waits for the command at the appliance, reads
 * its payload, then waits for the answer to show on the page or as a toast.
 */
#include "FakeControllerUi.h"
#include "KyApp/KyApp.h"
#include "KyBuildSettings.h"
#include "KyJourney.h"
#include "KyTestSupport.h"
#include "base/KyAdvancePasswd.h"
#include "base/KyBaseLiveRecSetting.h"
#include "base/KyBaseSetting.h"
#include "base/KyLanguageChangeDialog.h"
#include "base/KyPageZoneModel.h"
#include "base/KyPageZoneWidget.h"
#include "calendar/KyCalendarWidget.h"
#include "network/KyIPConfig.h"
#include "network/KyIpv4LineEdit.h"
#include "network/KyNetworkSetting.h"
#include "settings/KyConfigManager.h"
#include "shell/KyPageSetting.h"
#include "statusbar/KyStatusBarLink.h"
#include "statusbar/KyStatusTipButtons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScroller>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>

namespace {
KyController *ctl()
{
    return KyController::instance();
}
// Takes decimal digits only: digitValue() is the index into the pad's buttons and gives -1 for any
// other character.
void type(KyAdvancePasswd *pad, const QString &digits)
{
    for (QChar c : digits)
        pad->form().digits[c.digitValue()]->click();
}
// Needs a view whose model is a KyPageZoneInfoModel. A missing name fails the running case, but
// QVERIFY2 returns from this helper only, so the caller's next line still runs.
void tap(QListView *view, const QString &name)
{
    auto *model = qobject_cast<KyPageZoneInfoModel *>(view->model());
    const int row = model->indexOf(name);
    QVERIFY2(row >= 0, qPrintable(name));
    // Scroll first: visualRect() is in viewport coordinates, so the place to click is known only
    // once the row has been brought into view.
    view->scrollTo(model->index(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(row)).center());
}
// Answers the next modal dialog of type T with the button `name`, once it is shown.
template<typename T> void answerDialog(const char *name)
{
    // Call this before the step that opens the dialog. A modal dialog holds up the caller, so the
    // click has to come from a timer running in the dialog's own event loop.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<T *>(w);
            if (dialog && dialog->isVisible()) {
                // Retire the timer before the click, so it answers one dialog and leaves a later
                // one to its own call. deleteLater() keeps the timer and the captured name valid
                // until this slot has returned.
                poll->deleteLater();
                // The word template is required because the type of dialog depends on T; without
                // it the < would be read as a comparison.
                dialog->template findChild<QPushButton *>(QLatin1String(name))->click();
                return;
            }
        }
    });
    poll->start(20);
}
} // namespace

// The settings page joined to a simulated appliance: the PIN gate, zones and time, the
// network save, the language change and the simple live and record form, on the real wire.
// The page takes its texts when it is built, so a run has one language, the settings file's
// as the program starts (KY_TEST_LANGUAGE, Chinese by default), and its shots carry it.
class TstKySettingClassroom : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    FakeControllerUi m_ui;
    std::unique_ptr<KyJourney::Appliance> m_room;
    // Declared after m_room and m_ui, so it is destroyed before them, while the appliance and the
    // fake UI still exist.
    std::unique_ptr<KyPageSetting> m_page;
    QString m_language;

    KyClassroomClient &control() { return m_room->control(); }
    // The commands the appliance received since the last clear, matching the filter.
    QList<QJsonObject> commands(const QJsonObject &filter)
    {
        // Each record wraps the command in message.data. What is returned is that command, whose
        // own "data" field holds the payload; hence the second value("data") in the cases.
        QList<QJsonObject> list;
        for (const QJsonValue &v : control().received(filter))
            list << v.toObject().value("message").toObject().value("data").toObject();
        return list;
    }
    // Waits up to 8 seconds for at least count matches. More than count passes too, so a case that
    // forbids duplicates must compare the size itself.
    bool waitCommand(const QJsonObject &filter, int count = 1)
    {
        return KyTest::waitFor([&] { return commands(filter).size() >= count; }, 8000);
    }
    // Gives null if the page at that index is not a T; the cases use the result unchecked, so T
    // must match the tab.
    template<typename T> T *form(KySettingTab::Page page) { return qobject_cast<T *>(m_page->formPage(page)); }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the first setValue(), so the language is written to the temporary
        // directory's file.
        KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
        m_language = qEnvironmentVariable("KY_TEST_LANGUAGE", QStringLiteral("zh_CN"));
        KyConfigManager::instance()->setValue(KyConfig::Language, m_language);
        // Must precede the construction of the page, which takes its texts at that moment.
        QVERIFY(KyTest::useLanguage(m_language));
        QFont font(KyApp::fontFamily());
        font.setPixelSize(18);
        QApplication::setFont(font);
        qApp->setProperty("p_path_resource", m_dir.filePath("resource"));
        ctl()->init();
        ctl()->setUi(&m_ui);
        KyStatusBarLink::follow(ctl());
        m_page = std::make_unique<KyPageSetting>();
        m_page->resize(1920, 1000);
        m_room = std::make_unique<KyJourney::Appliance>("S", "10.77.0.41");
        QVERIFY2(m_room->start(), qPrintable(m_room->output()));
        ctl()->setDeviceIP(m_room->address());
        // The cases expect values and answers from the appliance, so none may start before the
        // controller is online; 15 seconds are allowed for that.
        QVERIFY(KyTest::waitFor([] { return ctl()->isOnline(); }, 15000));
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void init()
    {
        // Emptying the record lets a case read first() as its own command and not one left by an
        // earlier case.
        QVERIFY(control().clear("received"));
        m_ui.toasts.clear();
    }

    // Wrong PIN: the error; right PIN: the network tab with the appliance's addresses; Back:
    // an empty pad that must be entered anew.
    void pinOpensTheNetworkTab()
    {
        auto *pad = form<KyAdvancePasswd>(KySettingTab::SAdvanced);
        m_page->switchToAdvancePage(KyPageSetting::AP_Network);
        m_page->resetData(true);
        // The case relies on the build's password being something other than six zeros.
        type(pad, "000000");
        // Wait for the error before typing again: the pad ignores keys pressed between the sixth
        // digit and its check.
        QTRY_VERIFY(pad->form().passwordTips->isVisible());
        QVERIFY(!m_page->isAdvancedShown());
        type(pad, QString::fromLatin1(KyBuild::adminPassword));
        QTRY_VERIFY(m_page->isAdvancedShown());
        auto *network = form<KyNetworkSetting>(KySettingTab::ANetwork);
        // The addresses arrive after the tab opens, so the first one is waited for; the plain
        // compares that follow rely on the other two cards being filled by then.
        QTRY_COMPARE(network->widgetEth0->widgetIp->text(), m_room->address());
        QCOMPARE(network->widgetEth1->widgetIp->text(), QString("192.168.10.1"));
        QCOMPARE(network->widgetWifi->widgetIp->text(), QString("192.168.8.20"));
        KyTest::screenshot(m_page.get(), "journey_setting_network_" + m_language);
        // The cards' names in the page's language, as the program words them.
        const QHash<QString, QStringList> names{{"en_US", {"outer net LAN", "inner net POE"}},
            {"zh_CN", {QStringLiteral("外网 LAN"), QStringLiteral("内网 POE")}}};
        // Runs in a language without an entry here skip the name check.
        if (names.contains(m_language)) {
            QCOMPARE(network->widgetEth0->lbName->text(), names.value(m_language).at(0));
            QCOMPARE(network->widgetEth1->lbName->text(), names.value(m_language).at(1));
        }
        // An empty string means no text is cut; otherwise the failure message prints what was
        // returned.
        QCOMPARE(KyTest::clippedTexts(m_page.get()), QString());
        m_page->form().pbBack->click();
        QCOMPARE(m_page->form().swRight->currentWidget(), pad);
        QCOMPARE(pad->typed(), 0);
        QVERIFY(!pad->form().passwordTips->isVisible());
    }

    // Manual with an empty gateway: an error and nothing sent; filled in: one save, and the
    // appliance's check as a toast with the address.
    void networkSave()
    {
        auto *network = form<KyNetworkSetting>(KySettingTab::ANetwork);
        KyIPConfig *eth0 = network->widgetEth0;
        eth0->cbEditType->setCurrentIndex(1);
        for (QLineEdit *field : eth0->widgetGateway->fields())
            field->clear();
        network->pbNetSave->click();
        // Compared without waiting: the refusal is raised within the click itself, before anything
        // could come back from the appliance.
        QCOMPARE(m_ui.toasts.size(), 1);
        QVERIFY(m_ui.toasts.first().error);
        eth0->widgetGateway->setText("10.77.0.1");
        eth0->widgetIp->setText("10.77.0.41");
        network->pbNetSave->click();
        QVERIFY(waitCommand({{"to", "tools"}, {"type", "networkConfig"}, {"cmd", "save"}}));
        const QList<QJsonObject> saves = commands({{"to", "tools"}, {"type", "networkConfig"}, {"cmd", "save"}});
        // Exactly one also proves that the refused click sent nothing, since the record has not
        // been cleared since then.
        QCOMPARE(saves.size(), 1);
        const QJsonObject sentEth0 = saves.first().value("data").toObject().value("eth0").toObject();
        QCOMPARE(sentEth0.value("gateway").toString(), QString("10.77.0.1"));
        // The test never typed this; the save has to carry along the card's own MAC address.
        QCOMPARE(sentEth0.value("mac").toString(), QString("02.00.00.00.00.01"));
        // The error toast still counts, so the appliance's answer is the second one.
        QTRY_COMPARE(m_ui.toasts.size(), 2);
        QCOMPARE(m_ui.toasts.last().text, QObject::tr("Save successed") + "10.77.0.41");
        QVERIFY(!m_ui.toasts.last().error);
    }

    // A drag over the list selects nothing; a region and a city then go out as the zone,
    // three parts included.
    void zoneThenTime()
    {
        m_page->form().pbBack->click(); // advanced → PIN pad
        m_page->form().pbSBase->click();
        auto *base = form<KyBaseSetting>(KySettingTab::SBase);
        // The picker is opened only after the appliance has reported its zone.
        QTRY_VERIFY(!base->zoneData().value("content").toString().isEmpty());
        QCOMPARE(base->form().zoneBtn->text(), QString("Asia/Shanghai"));
        base->form().zoneBtn1->click();
        KyPageZoneWidget *picker = base->zoneWidget();
        QVERIFY(picker && picker->isVisible());
        QVERIFY(m_ui.maskVisible);
        // A drag starting on "America" is a scroll, not a choice.
        auto *model = picker->firstModel();
        const QRect america = picker->listView1->visualRect(model->index(model->indexOf("America")));
        QWidget *viewport = picker->listView1->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, america.center());
        // Eight moves of 5 pixels, 40 in all. The events are built by hand because
        // QTest::mouseMove() has no argument for a held button, and a drag needs the left one
        // down.
        for (int dy = 5; dy <= 40; dy += 5) {
            QMouseEvent move(QEvent::MouseMove, QPointF(america.center() + QPoint(0, -dy)),
                viewport->mapToGlobal(america.center() + QPoint(0, -dy)), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, america.center() + QPoint(0, -40));
        QVERIFY(!model->item(model->indexOf("America"))->selected);
        // Let the list come to rest first: tap() works out the row's position once, and a list
        // still gliding would have moved on by the click.
        QTRY_COMPARE(QScroller::scroller(picker->listView1->viewport())->state(), QScroller::Inactive);
        tap(picker->listView1, "America");
        // The region must be chosen before the city is looked up. The zone sent is the two joined:
        // "America" and "Argentina/Buenos_Aires" give America/Argentina/Buenos_Aires.
        QTRY_VERIFY(model->item(model->indexOf("America"))->selected);
        tap(picker->listView2, "Argentina/Buenos_Aires");
        KyTest::screenshot(picker, "journey_setting_zone_" + m_language);
        picker->okBtn->click();
        QVERIFY(!picker->isVisible());
        QVERIFY(!m_ui.maskVisible);
        QVERIFY(waitCommand({{"to", "tools"}, {"type", "zoneInfo"}, {"cmd", "set_zoneInfo"}}));
        QCOMPARE(commands({{"to", "tools"}, {"type", "zoneInfo"}, {"cmd", "set_zoneInfo"}})
                     .first()
                     .value("data")
                     .toObject()
                     .value("zone")
                     .toString(),
            QString("America/Argentina/Buenos_Aires"));
        QVERIFY(waitCommand({{"to", "manager"}, {"type", "timezone"}, {"cmd", "set"}}));
        QTRY_COMPARE(qApp->property("app_timezone").toString(), QString("America/Argentina/Buenos_Aires"));

        // 08:00 on the picker is 08:00 on the appliance's clock, the status bar's included.
        KyDateTimeTipButton clock;
        clock.setShowDate(true, 20);
        base->form().btnEditDateTime->click();
        KyCalendarWidget *calendar = nullptr;
        // Repeats the search until the calendar is on screen and keeps the pointer through the
        // assignment. The cast on the final return is needed because all returns of a lambda
        // without a declared type must agree, and a bare nullptr would not.
        QTRY_VERIFY((calendar = [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *c = qobject_cast<KyCalendarWidget *>(w); c && c->isVisible())
                    return c;
            }
            return static_cast<KyCalendarWidget *>(nullptr);
        }()));
        // Naming the zone keeps the test machine's own zone out of it: 08:00 there is 11:00 UTC,
        // so the command must carry 1777633200 seconds.
        const QTimeZone zone("America/Argentina/Buenos_Aires");
        calendar->setDateTime(QDateTime(QDate(2026, 5, 1), QTime(8, 0), zone));
        calendar->findChild<QPushButton *>("btnOk")->click();
        QVERIFY(waitCommand({{"to", "tools"}, {"type", "datetime"}, {"cmd", "set"}}));
        // The payload here is a bare number, not an object.
        const qint64 secs = commands({{"to", "tools"}, {"type", "datetime"}, {"cmd", "set"}})
                                .first()
                                .value("data")
                                .toVariant()
                                .toLongLong();
        QCOMPARE(secs, QDateTime(QDate(2026, 5, 1), QTime(8, 0), zone).toSecsSinceEpoch());
        // The last digit of the minute is left open because the clock runs on after the set: 08:00
        // to 08:09 pass. The label puts five spaces between date and time, the status bar's button
        // four.
        QTRY_VERIFY(base->form().lbDatetime->text().startsWith("2026/05/01     08:0"));
        QTRY_VERIFY2(clock.shownText().startsWith("2026/05/01    08:0"), qPrintable(clock.shownText()));
    }

    // Cancel puts the box back; OK writes the file, tells the manager and restarts.
    void languageChange()
    {
        auto *base = form<KyBaseSetting>(KySettingTab::SBase);
        QComboBox *box = base->form().comboBoxLanguage;
        int restarts = 0;
        KyBaseSetting::restarter() = [&restarts] {
            ++restarts;
            return false; // the test's process stays
        };
        // Differs from the run's language whatever that is, because setting a combo box to the
        // index it already has signals no change and would open no dialog.
        const QString other = m_language == QLatin1String("en_US") ? QStringLiteral("zh_CN") : QStringLiteral("en_US");
        answerDialog<KyLanguageChangeDialog>("btnCancel");
        box->setCurrentIndex(box->findData(other));
        // Can be compared at once, since setCurrentIndex() returns only after the dialog has been
        // answered.
        QCOMPARE(box->currentData().toString(), m_language);
        QVERIFY(!m_ui.maskVisible);
        QCOMPARE(KyConfigManager::instance()->value(KyConfig::Language).toString(), m_language);

        answerDialog<KyLanguageChangeDialog>("btnAccept");
        box->setCurrentIndex(box->findData("ja_JP"));
        QCOMPARE(KyConfigManager::instance()->value(KyConfig::Language).toString(), QString("ja_JP"));
        QVERIFY(waitCommand({{"to", "manager"}, {"type", "language"}, {"cmd", "set"}}));
        QCOMPARE(
            commands({{"to", "manager"}, {"type", "language"}}).first().value("data").toString(), QString("ja_JP"));
        // The restart is asked for some time after the dialog closes, so it is waited for.
        QTRY_COMPARE(restarts, 1);
        // A failed start leaves the program running with the mask gone.
        QTRY_VERIFY(!m_ui.maskVisible);
    }

    // The form shows the appliance's values, and a save comes back from it.
    void liveRecordRoundTrip()
    {
        auto *liveRec = form<KyBaseLiveRecSetting>(KySettingTab::SRecord);
        m_page->form().pbSRecord->click();
        // Wait for the appliance's 60 before editing; values that arrive later could overwrite the
        // edits below.
        QTRY_COMPARE(liveRec->form().fileTimeRecCmb->currentData().toInt(), 60);
        QComboBox *box = liveRec->form().fileTimeRecCmb;
        box->setCurrentIndex(box->findData(120));
        // A click toggles: the loop starts off and is on in the saved form, which is what the end
        // of the case expects.
        liveRec->form().pbRecLoop->click();
        liveRec->form().pbLocalLive->click();
        liveRec->form().leLocalLiveUrl[0]->setText("push.example.com/live/a");
        liveRec->form().pbLocalLiveRow[0]->click();
        liveRec->form().saveRecBtn->click();
        QVERIFY(waitCommand({{"to", "zududo"}, {"type", "http"}, {"cmd", "post"}}));
        QVERIFY(waitCommand({{"to", "manager"}, {"type", "local_live"}, {"cmd", "set"}}));
        QCOMPARE(m_ui.toasts.last().text, QObject::tr("Save successed"));
        // Another pass shows what the appliance now holds.
        box->setCurrentIndex(box->findData(45));
        // Turns the loop off again without saving. With 45 in the box too, the form now differs
        // from what was saved, so 120 and a checked loop can only come from a fresh fill.
        liveRec->form().pbRecLoop->click();
        // Leaving the tab and coming back is what makes the form load the appliance's values
        // again.
        m_page->form().pbSBase->click();
        m_page->form().pbSRecord->click();
        QTRY_COMPARE(box->currentData().toInt(), 120);
        QTRY_VERIFY(liveRec->form().pbRecLoop->isChecked());
        QTRY_COMPARE(liveRec->form().leLocalLiveUrl[0]->text(), QString("push.example.com/live/a"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstKySettingClassroom)
#include "tst_kysettingclassroom.moc"

/*
 * Drives the settings forms, pickers and dialogs in-process and checks what they show, what they
 * send and what they hold back. Appliance reports are imitated by calling the forms' parse
 * functions and slots, or by emitting signals, with JSON written in the tests; the results are
 * read from widgets, models, signal spies and the toasts kept by a fake controller UI. That UI has
 * to be installed in the controller singleton before the first test runs. The controller's network
 * cards, the application language and a time zone property are shared by the whole process, so
 * tests that change them mostly put them back for the next one. Layout tests show the widget and
 * wait for its window first, because geometry and fonts are settled only then.
 */
#include "FakeControllerUi.h"
#include "KyTestSupport.h"
#include "base/KyBaseLiveRecSetting.h"
#include "base/KyBaseSetting.h"
#include "base/KyLanguageChangeDialog.h"
#include "base/KyPageZoneModel.h"
#include "base/KyPageZoneWidget.h"
#include "custom/KyCustomSetting.h"
#include "data/KySettingHTTP.h"
#include "forms/KySettingForms.h"
#include "network/KyIPConfig.h"
#include "network/KyIpv4LineEdit.h"
#include "network/KyNetworkSetting.h"
#include "shell/KyPageSetting.h"
#include "shell/KySettingTab.h"
#include "system/KyRestoreDefaultDialog.h"
#include "video/KyAddDlg.h"
#include "video/KyCameraSearchDlg.h"
#include "video/KyChannelEditDlg.h"
#include "video/KyManageCamerasDlg.h"
#include "video/KySwitchCHDlg.h"
#include "video/KyVideoSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimeZone>
#include <QtTest>

namespace {
// The list mixes two-part zones, three-part zones and a bare one, and ends in blank lines. The
// pickers must make no entry of the blank lines: the region list is expected to be exactly Asia,
// America and UTC.
const QString zones = QStringLiteral("Asia/Shanghai\nAsia/Tokyo\nAmerica/Argentina/Buenos_Aires\n"
                                     "America/Argentina/Cordoba\nAmerica/New_York\nUTC\n\n");

// Taps a row of a zone list as a finger does: press and release without moving.
void tap(QListView *view, const QString &name)
{
    // The name is looked up in the view's own model, so the same helper serves the region list and
    // the city list.
    auto *model = qobject_cast<KyPageZoneInfoModel *>(view->model());
    const int row = model->indexOf(name);
    // A failed check in a helper returns only from the helper. The test is marked as failed, but
    // its remaining lines still run.
    QVERIFY2(row >= 0, qPrintable(name));
    const QRect r = view->visualRect(model->index(row));
    // The click goes to the viewport because visualRect() answers in viewport coordinates. The row
    // must be laid out by then, so tests show the picker before they tap.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}
// Returns the names in row order, so comparing the result with a list pins the order as well as
// the content.
QStringList names(KyPageZoneInfoModel *model)
{
    QStringList list;
    for (int i = 0; i < model->rowCount(); ++i)
        list << model->item(i)->name;
    return list;
}
} // namespace

// The basic forms: zone picker, time, recycle bin, live and record, network panels, saving.
class TstKySettingForms : public QObject
{
    Q_OBJECT
    FakeControllerUi m_ui;

private Q_SLOTS:
    // The controller is handed the address of a member, so the fake UI lives as long as the test
    // object, through every test function.
    void initTestCase() { KyController::instance()->setUi(&m_ui); }
    // Runs before each test function and each of its data rows, so a test can count toasts from
    // zero.
    void init() { m_ui.toasts.clear(); }

    // A three-part zone is its region and the rest, in the list and as the current zone, so
    // OK with nothing changed sends the zone the appliance has.
    void zonePickerThreeParts()
    {
        KyPageZoneWidget picker;
        QSignalSpy chosen(&picker, &KyPageZoneWidget::sigSetZone);
        // The split is at the first slash only: America/Argentina/Buenos_Aires becomes the region
        // America and the city Argentina/Buenos_Aires.
        picker.setZoneData({{"content", zones}, {"currentZone", "America/Argentina/Buenos_Aires"}});
        // Regions appear once each, in the order the appliance first names them. Sorting them
        // would put America before Asia and fail here.
        QCOMPARE(names(picker.firstModel()), (QStringList{"Asia", "America", "UTC"}));
        QCOMPARE(names(picker.secondModel()), (QStringList{"Argentina/Buenos_Aires", "Argentina/Cordoba", "New_York"}));
        // The current zone is the first American one in the list, so its city must be marked at
        // row 0 before anyone touches the picker.
        QVERIFY(picker.secondModel()->item(0)->selected);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        picker.okBtn->click();
        QCOMPARE(chosen.size(), 1);
        // The two halves must be joined again into the full name, with the middle part neither
        // lost nor doubled.
        QCOMPARE(chosen.first().at(0).toString(), QString("America/Argentina/Buenos_Aires"));
    }

    // The cities of a region differ after the slash: a long name takes two lines, whole.
    void zonePickerNamesWhole()
    {
        KyPageZoneWidget picker;
        picker.setZoneData({{"content",
                                QStringLiteral("America/Argentina/Buenos_Aires\nAmerica/Argentina/ComodRivadavia\n"
                                               "America/North_Dakota/New_Salem\nAmerica/Indiana/Indianapolis\n"
                                               "America/Port_of_Spain\nAmerica/New_York\nAntarctica\n")},
            {"currentZone", "America/Argentina/Buenos_Aires"}});
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Both lists go through the same checks, since a region's name has to fit its column just
        // as a city's does.
        for (QListView *view : {picker.listView1, picker.listView2}) {
            auto *delegate = qobject_cast<KyPageZoneInfoDelegate *>(view->itemDelegate());
            auto *model = qobject_cast<KyPageZoneInfoModel *>(view->model());
            QVERIFY(model->rowCount() > 0);
            for (int row = 0; row < model->rowCount(); ++row) {
                const KyPageZoneInfo &item = *model->item(row);
                const QRect option = view->visualRect(model->index(row));
                // The delegate returns the text as it would paint it in this row's rectangle, with
                // line breaks put in where it wraps.
                const QString shown = delegate->shownText(item, option);
                // Taking the breaks out must give back the exact name, which rules out an ellipsis
                // or a dropped character.
                QCOMPARE(QString(shown).remove('\n'), item.name);
                const QFontMetrics metrics(delegate->font());
                const QRect room = delegate->shownRect(item, option);
                // One break means two lines, so the height needed is the line spacing times the
                // breaks plus one.
                QVERIFY2(metrics.lineSpacing() * (shown.count('\n') + 1) <= room.height(), qPrintable(item.name));
                for (const QString &line : shown.split('\n'))
                    QVERIFY2(metrics.horizontalAdvance(line) <= room.width(), qPrintable(line));
            }
        }
        // The model keeps the name without a break; wrapping belongs to the painting. Otherwise
        // the break would end up in the zone that OK sends.
        QCOMPARE(picker.secondModel()->item(0)->name, QString("Argentina/Buenos_Aires"));
        auto *delegate = qobject_cast<KyPageZoneInfoDelegate *>(picker.listView2->itemDelegate());
        const QRect first = picker.listView2->visualRect(picker.secondModel()->index(0));
        QCOMPARE(delegate->shownText(*picker.secondModel()->item(0), first), QString("Argentina/\nBuenos_Aires"));
    }

    // Follows the picker through a change of region: the old city must not survive it, and OK must
    // do nothing until the choice is complete again.
    void zonePickerChoosing()
    {
        KyPageZoneWidget picker;
        QSignalSpy chosen(&picker, &KyPageZoneWidget::sigSetZone);
        picker.setZoneData({{"content", zones}, {"currentZone", "Asia/Shanghai"}});
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // A region with cities waits for a city.
        tap(picker.listView1, "America");
        QVERIFY(names(picker.secondModel()).contains("New_York"));
        // America's first city must not be preselected after the tap, or OK would send
        // Argentina/Buenos_Aires, which nobody picked.
        QVERIFY(!picker.secondModel()->item(0)->selected);
        picker.okBtn->click();
        // OK on half a choice neither emits nor closes the popup, so the user can go on and pick
        // the city.
        QCOMPARE(chosen.size(), 0);
        QVERIFY(picker.isVisible());
        tap(picker.listView2, "New_York");
        picker.okBtn->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.last().at(0).toString(), QString("America/New_York"));
        // A bare region.
        picker.setZoneData({{"content", zones}, {"currentZone", "Asia/Tokyo"}});
        picker.show();
        tap(picker.listView1, "UTC");
        // A region without cities empties the second list, and its own name is then the complete
        // zone.
        QCOMPARE(picker.secondModel()->rowCount(), 0);
        picker.okBtn->click();
        // The spy still holds the earlier America/New_York, so the newest emission is read with
        // last().
        QCOMPARE(chosen.last().at(0).toString(), QString("UTC"));
    }

    // However the popup goes away, a tap outside included, the mask goes with it.
    void zonePickerHidingClosesTheMask()
    {
        KyPageZoneWidget picker;
        picker.setZoneData({{"content", zones}, {"currentZone", "UTC"}});
        KyController::instance()->showMaskLayer({}, &picker, true);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Makes sure the mask really is up, since the check after hide() would otherwise pass
        // without proving anything.
        QVERIFY(m_ui.maskVisible);
        picker.hide(); // what a tap outside a popup does
        QVERIFY(!m_ui.maskVisible);
    }

    // The label shows the appliance's wall time: 08:00 picked is 08:00 there.
    void pickedTimeIsTheAppliancesWallTime()
    {
        const QVariant old = qApp->property("app_timezone");
        qApp->setProperty("app_timezone", "America/New_York");
        // The picked value carries another zone on purpose. 08:00 in Tokyo is 18:00 of the day
        // before in New York, so converting the instant instead of keeping the clock reading would
        // fail. The right answer is 08:00 in New York, which is 13:00 UTC on that date.
        const QDateTime picked(QDate(2026, 3, 2), QTime(8, 0), QTimeZone("Asia/Tokyo"));
        const qint64 secs = KyBaseSetting::pickedEpoch(picked);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(secs, QTimeZone("America/New_York")).time(), QTime(8, 0));
        // The property belongs to the application object and outlives this test, so the earlier
        // value goes back.
        qApp->setProperty("app_timezone", old);
    }

    // Qt reads QT_SCALE_FACTOR when an application starts. A successor process that inherited the
    // value would take over this process's scale instead of working out its own.
    void successorComputesItsOwnScale()
    {
        qputenv("QT_SCALE_FACTOR", "1.5");
        const QProcessEnvironment environment = KyBaseSetting::successorEnvironment();
        QVERIFY(!environment.contains("QT_SCALE_FACTOR"));
        // Only the scale may be missing: an empty environment would pass the check above but leave
        // the successor without its search path.
        QVERIFY(environment.contains("PATH"));
        qunsetenv("QT_SCALE_FACTOR");
    }

    // Feeds the form the reports an appliance would send: a clock update reaches the controller's
    // shared clock, zone information reaches the button, and a sync stays open until its answer
    // comes.
    void deviceClockAndSync()
    {
        KyBaseSetting form;
        form.parseDatetime({{"type", "datetime"}, {"cmd", "update"}, {"data", 1714550589}});
        QCOMPARE(KyController::instance()->currentSecsSinceEpoch() / 10, 1714550589 / 10);
        form.parseZoneInfo({{"cmd", "get_zoneInfo"}, {"data", QJsonObject{{"currentZone", "Asia/Tokyo"}}}});
        QCOMPARE(form.form().zoneBtn->text(), QString("Asia/Tokyo"));
        form.form().pbSyncTime->click();
        QVERIFY(form.isSyncing());
        // While a sync is running the time can't be modified by hand, so the two changes can't
        // cross each other.
        QVERIFY(!form.form().btnEditDateTime->isEnabled());
        // The answer is told from a clock update by its cmd: "sync" ends the waiting state and
        // leaves one toast, while the "update" above only set the clock.
        form.parseDatetime({{"cmd", "sync"}, {"data", QJsonObject{{"result", true}}}});
        QVERIFY(!form.isSyncing());
        QVERIFY(form.form().pbSyncTime->isEnabled());
        QCOMPARE(m_ui.toasts.size(), 1);
    }

    // The sync button shows each of its words with room on both sides, and a sync changes
    // neither its width nor where Modify stands.
    void syncButtonKeepsItsRow_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : KyTest::languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void syncButtonKeepsItsRow()
    {
        QFETCH(QString, language);
        QVERIFY(KyTest::useLanguage(language));
        // A failed check returns from the function at once, so the language is put back by a guard
        // and not by a last line that might be skipped.
        const auto restore = qScopeGuard([] { KyTest::useLanguage(QStringLiteral("en_US")); });
        KyBaseSetting form;
        form.setStyleSheet(KySettingForms::styleSheet() + "KyBaseSetting{background:#242424;}");
        form.resize(1644, 940);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QPushButton *sync = form.form().pbSyncTime;
        QPushButton *modify = form.form().btnEditDateTime;
        const int least = 8;
        // Half of what the text leaves free, taking it as centred: a button 120 px wide with 90 px
        // of text has 15 px on each side.
        auto roomBeside
            = [](QPushButton *b) { return (b->width() - b->fontMetrics().horizontalAdvance(b->text())) / 2; };
        // Builds the failure message from the button's state at the moment of the call, so the
        // same helper describes either caption.
        auto fits = [&](QPushButton *b) {
            return QStringLiteral("%1 \"%2\": %3 px for %4 px of text")
                .arg(language, b->text())
                .arg(b->width())
                .arg(b->fontMetrics().horizontalAdvance(b->text()));
        };
        QVERIFY2(roomBeside(sync) >= least, qPrintable(fits(sync)));
        QVERIFY2(roomBeside(modify) >= least, qPrintable(fits(modify)));
        // Width and position are taken before the click and serve as the reference for both later
        // captions, the syncing one and the restored one.
        const int width = sync->width();
        const QRect modifyAt = modify->geometry();
        sync->click();
        QVERIFY(form.isSyncing());
        QCOMPARE(sync->text(), KyBaseSetting::tr("Time syncing"));
        // A changed caption only posts a layout request. Without handling the events here, the old
        // geometry would be compared with itself and a moving row would go unnoticed.
        QCoreApplication::processEvents();
        QVERIFY2(roomBeside(sync) >= least, qPrintable(fits(sync)));
        QCOMPARE(sync->width(), width);
        QCOMPARE(modify->geometry(), modifyAt);
        form.parseDatetime({{"cmd", "sync"}, {"data", QJsonObject{{"result", true}}}});
        QCOMPARE(sync->text(), KyBaseSetting::tr("Sync time"));
        QCoreApplication::processEvents();
        QVERIFY2(roomBeside(sync) >= least, qPrintable(fits(sync)));
        QCOMPARE(sync->width(), width);
        QCOMPARE(modify->geometry(), modifyAt);
    }

    // Showing the appliance's age never sends it: only the user's own choice does.
    void recycleBinOnlyOnTheUsersChoice()
    {
        KyBaseSetting form;
        // QComboBox emits activated only when the user picks an item, while currentIndexChanged
        // also fires when code sets it. The rule tested here depends on that difference.
        QSignalSpy changed(form.form().cbAutoTrash, qOverload<int>(&QComboBox::activated));
        form.updateAutoTrash();
        QCOMPARE(form.form().cbAutoTrash->currentText(), QString("7"));
        QCOMPARE(changed.size(), 0);
    }

    // Channel reports relabel the push sources without touching the user's choices.
    void pushSourcesKeepTheirSelection()
    {
        KyBaseLiveRecSetting form;
        form.updateSourceNames();
        const auto &boxes = form.form().cbLocalLive;
        // The boxes start on different sources: box 0 on viewpvs, box 2 on view1 and box 3 on
        // view2.
        QCOMPARE(boxes[0]->currentData().toString(), QString("viewpvs"));
        QCOMPARE(boxes[3]->currentData().toString(), QString("view2"));
        // Index 6 is view5. Box 1 stands for a choice the user made, and box 2, checked at the
        // end, for one left at its default.
        boxes[1]->setCurrentIndex(6);
        // Relabelling a second time must find each box's selection again instead of falling back
        // to the defaults.
        form.updateSourceNames();
        QCOMPARE(boxes[1]->currentData().toString(), QString("view5"));
        QCOMPARE(boxes[2]->currentData().toString(), QString("view1"));
    }

    // Walks the duration box through its custom entry: a first value, a second one, a cancelled
    // question and finally a value reported by the appliance.
    void customDuration()
    {
        KyBaseLiveRecSetting form;
        QComboBox *box = form.form().fileTimeRecCmb;
        int answer = 100;
        bool confirm = true;
        int asked = 0;
        // The asker is a replaceable function, so the test answers the question itself. Changing
        // answer or confirm between picks steers the next one, and asked keeps the value the
        // question was opened with.
        KyBaseLiveRecSetting::customValueAsker() = [&](QWidget *, int initial, int &value) {
            asked = initial;
            value = answer;
            return confirm;
        };
        box->setCurrentIndex(box->findData(-1)); // Infinite time
        box->setCurrentIndex(box->findData("custom"));
        // Infinite time is stored as -1, which is no number of minutes to start from, so the
        // question opens with 45.
        QCOMPARE(asked, 45);
        QCOMPARE(box->currentText(), QString("100Min"));
        answer = 90;
        box->setCurrentIndex(box->findData("custom"));
        QCOMPARE(box->currentData().toInt(), 90);
        // A second custom value doesn't push out the first: 100Min can still be chosen after 90
        // was entered.
        QVERIFY(box->findText("100Min") >= 0);
        // Cancelling must also leave the custom entry itself, or the box would stay on the word
        // "custom", which is no duration. It goes back to 90.
        confirm = false;
        box->setCurrentIndex(box->findData("custom"));
        QCOMPARE(box->currentData().toInt(), 90);
        // A report from the appliance takes over: 75 becomes an entry and is selected, and the
        // 100Min entered earlier is gone.
        form.slotGetRecordGlobal({{"splitminus", 75}, {"looprecord", true}});
        QCOMPARE(box->currentText(), QString("75Min"));
        QCOMPARE(box->findText("100Min"), -1);
        // The duration goes out as a number, but the two switches go out as the strings "true" and
        // "false". The report didn't mention record2usb, which is therefore sent as off.
        QCOMPARE(
            form.recordGlobal(), (QJsonObject{{"splitminus", 75}, {"looprecord", "true"}, {"record2usb", "false"}}));
    }

    // The switches and the duration box start on one line however long a language's caption.
    void liveRecordFieldsInOneColumn_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en_US", "zh_CN", "it_IT", "ja_JP", "ko_KR"})
            QTest::newRow(language) << language;
    }
    void liveRecordFieldsInOneColumn()
    {
        QFETCH(QString, language);
        QVERIFY(KyTest::useLanguage(language));
        const auto english = qScopeGuard([] { KyTest::useLanguage(QStringLiteral("en_US")); });
        KyBaseLiveRecSetting form;
        form.setStyleSheet(KySettingForms::styleSheet());
        form.resize(1644, 940);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Collects the left edges in the form's coordinates, so fields with different parents can
        // be compared. Hidden fields are left out, as their position says nothing about what the
        // user sees.
        const auto lefts = [&form] {
            QList<int> x;
            for (const char *name :
                {"durationHelpBtn", "recordHelpBtn", "recordUSBHelpBtn", "pbLocalLiveHelp", "cloudBox", "startBox"}) {
                if (const auto *field = form.findChild<QWidget *>(name); field->isVisible())
                    x << field->mapTo(&form, QPoint()).x();
            }
            return x;
        };
        // With no field or a single one visible, the alignment check would hold by itself, so at
        // least four have to take part.
        QVERIFY(lefts().size() >= 4);
        // All edges are equal when the first one occurs as often as there are edges. The check is
        // repeated for a while because the layout may still settle after the window is exposed.
        QTRY_VERIFY2(lefts().count(lefts().first()) == lefts().size(), qPrintable(language));
        QCOMPARE(KyTest::clippedTexts(&form), QString());
    }

    // Offline a save sends nothing and says so; the command would simply be lost.
    void saveOfflineSendsNothing()
    {
        // States the precondition: nothing in this run has connected the controller, and the rest
        // of the test means nothing if it is online.
        QVERIFY(!KyController::instance()->isOnline());
        // The spy watches the shared HTTP object, so a request sent by any route through it would
        // be counted, not just one made directly by the button.
        QSignalSpy spy(KySettingHTTP::instance(), &KySettingHTTP::requestSent);
        KyBaseLiveRecSetting form;
        form.form().saveRecBtn->click();
        QCOMPARE(spy.size(), 0);
        QCOMPARE(m_ui.toasts.size(), 1);
        QCOMPARE(m_ui.toasts.first().text, QString("Network not connected"));
        QVERIFY(m_ui.toasts.first().error);
    }

    // The editor is four fields joined by dots, so an empty one reads "..." and not an empty
    // string. Code that asks whether an address was entered has to allow for that.
    void ipv4Editor()
    {
        KyIpv4LineEdit edit;
        QCOMPARE(edit.text(), QString("..."));
        edit.setText("1.2");
        edit.setText("10.0.0.1");
        edit.setText("9.8");
        QCOMPARE(edit.text(), QString("9.8.0.1"));
        edit.setText({});
        // An empty text has no parts at all, so it changes nothing; it doesn't clear the fields.
        QCOMPARE(edit.text(), QString("9.8.0.1"));
        int pos = 0;
        QString zero("0");
        // The first part may not be 0, the others may. Invalid rather than Intermediate matters,
        // because a line edit refuses the keystroke only for Invalid.
        QCOMPARE(edit.fields()[0]->validator()->validate(zero, pos), QValidator::Invalid);
        QCOMPARE(edit.fields()[1]->validator()->validate(zero, pos), QValidator::Acceptable);
        QString lead("01");
        // A leading zero is refused, so each number has a single spelling.
        QCOMPARE(edit.fields()[1]->validator()->validate(lead, pos), QValidator::Invalid);
        QString high("256");
        QCOMPARE(edit.fields()[2]->validator()->validate(high, pos), QValidator::Invalid);
    }

    // Takes the cards from the controller into the panels, tries a save that must be refused, and
    // then leaves the appliance.
    void networkPanels()
    {
        KyNetworkSetting page;
        page.show();
        const QJsonArray cards{
            QJsonObject{{"name", "eth0"}, {"static", true}, {"mac", "aa:bb:cc:dd:ee:ff"}, {"ip", "10.77.0.2"},
                {"mask", "255.255.255.0"}, {"gateway", ""}, {"dns", "10.77.0.1"}},
            QJsonObject{{"name", "eth1"}, {"ip", "192.168.2.1"}, {"mask", "255.255.255.0"}}};
        // The page is given no data directly: it fetches the cards from the controller, so they
        // have to be set before the update.
        KyController::instance()->setNetworkCardInfo(cards);
        page.updateNetworkInfo();
        QJsonObject eth0 = page.widgetEth0->getData();
        // The panel turns the colons of a MAC address into dots, and getData() returns that form,
        // not the one the appliance sent.
        QCOMPARE(eth0.value("mac").toString(), QString("aa.bb.cc.dd.ee.ff"));
        QCOMPARE(eth0.value("auto").toBool(), false);
        // The DNS server that came with the card is kept beside the editable one, under oldDns.
        QCOMPARE(eth0.value("oldDns").toString(), QString("10.77.0.1"));
        // Manual with an empty gateway: the panel's title and the error, nothing sent.
        page.pbNetSave->click();
        QCOMPARE(m_ui.toasts.size(), 1);
        // The message begins with the panel's title and ends with the error, which tells the user
        // which of the panels to correct.
        QVERIFY(m_ui.toasts.first().text.endsWith("config error"));
        QVERIFY(m_ui.toasts.first().text.startsWith(page.widgetEth0->lbName->text()));
        // Leaving the appliance empties all three panels.
        Q_EMIT KyController::instance()->sgnlChangeMqtt();
        // Cleared means back to the initial state: the address reads "...", the name is empty and
        // even the two wired panels carry the default title WiFi.
        for (KyIPConfig *panel : {page.widgetEth0, page.widgetEth1, page.widgetWifi}) {
            QCOMPARE(panel->getData().value("ip").toString(), QString("..."));
            QCOMPARE(panel->getData().value("name").toString(), QString());
            QCOMPARE(panel->lbName->text(), QString("WiFi"));
        }
        // The card list lives in the controller, not in the page, so it is emptied here for the
        // tests that follow.
        KyController::instance()->setNetworkCardInfo({});
    }

    // A caption or column title keeps its design width and grows to a longer language's text
    // instead of being cut.
    void captionsGrowToTheirText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("designWidth");
        // One text is narrower than its 108 px and one is wider, so both sides of the rule are
        // exercised.
        QTest::newRow("short keeps the design width") << "RAM" << 108;
        QTest::newRow("long grows") << "Sistema di registrazione: Enable PTZ" << 108;
    }
    void captionsGrowToTheirText()
    {
        QFETCH(QString, text);
        QFETCH(int, designWidth);
        QWidget form;
        // The font size is set on the common parent, so caption and title are measured in the same
        // font, which is not the application's default.
        form.setStyleSheet("QLabel{font-size:20px;}");
        QLabel *caption = nullptr;
        auto *field = new QLabel("--");
        // row() creates the caption and stores it in the pointer passed in, which is null until
        // this call.
        KySettingForms::row(caption, "caption", text, field, designWidth).attachTo(&form);
        QWidget *strip = KyVideoSheet::header("strip", {{"title", text, designWidth}, {"next", "x", 119}});
        strip->setParent(&form);
        form.resize(900, 300);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *title = strip->findChild<QLabel *>("title");
        for (QLabel *label : {caption, title}) {
            // The label needs its margins as well as the text: 100 px of text with 8 px on each
            // side takes 116 px.
            const int textWidth = label->fontMetrics().horizontalAdvance(text) + label->contentsMargins().left()
                + label->contentsMargins().right();
            QVERIFY2(label->width() >= textWidth, qPrintable(label->objectName()));
            QVERIFY(label->width() >= designWidth);
            // Growing is only for texts that need it; a short one must keep exactly the design
            // width, or the columns would shift.
            if (textWidth < designWidth)
                QCOMPARE(label->width(), designWidth);
        }
        QVERIFY(field->geometry().left() > caption->geometry().right());
    }

    // The camera manager's titles sit over their columns in every language: each separator on
    // the grid line after its column, each title's text where the cells' text starts, the rows
    // ending where the header does, and Edit and Delete whole inside their column.
    void cameraTitlesOverTheirColumns_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : KyTest::languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void cameraTitlesOverTheirColumns()
    {
        QFETCH(QString, language);
        QVERIFY(KyTest::useLanguage(language));
        const auto restore = qScopeGuard([] { KyTest::useLanguage(QStringLiteral("en_US")); });
        KyManageCamerasDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.refreshTable();
        auto *table = dialog.findChild<QTableWidget *>("tableWidget");
        QVERIFY(table);
        // Puts one camera into the table, which gives the checks below a row 0 with text and with
        // buttons.
        dialog.slotAddVideoDevice({{"url", "rtsp://10.77.0.60/main"}, {"uuid", "cam-1"}, {"camenable", true}});
        QCoreApplication::processEvents();
        QWidget *operations = table->cellWidget(0, 2);
        QVERIFY(operations->sizeHint().width() <= table->columnWidth(2));
        // Separators are recognised by a property, as they have no names the test could ask for.
        QList<QLabel *> separators;
        for (QLabel *label : dialog.findChild<QWidget *>("widget")->findChildren<QLabel *>()) {
            if (label->property("separator").toBool())
                separators << label;
        }
        QCOMPARE(separators.size(), 2);
        // findChildren() follows the order of the object tree, not of the screen. Sorting by x
        // makes index 0 the separator after column 0.
        std::sort(separators.begin(), separators.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
        // Header and table are separate widgets, so positions are brought into the dialog's
        // coordinates before they are compared.
        auto inDialog = [&](QWidget *w, int x) { return w->mapTo(&dialog, QPoint(x, 0)).x(); };
        const char *titles[] = {"label_3", "label_7", "label_9"};
        for (int column = 0; column < 3; ++column) {
            const int left = inDialog(table->viewport(), table->columnViewportPosition(column));
            auto *title = dialog.findChild<QLabel *>(titles[column]);
            // Only the first two columns have a separator, and it ends where its column does: for
            // a column at 20 that is 300 wide, a 2 px separator starts at 318.
            if (column < 2)
                QTRY_COMPARE(
                    inDialog(separators[column], 0), left + table->columnWidth(column) - separators[column]->width());
            // The title's bar starts with its column.
            QCOMPARE(inDialog(title, 0), left);
            QCOMPARE(inDialog(title, title->contentsRect().left()), left + KyVideoSheet::TitleTextOffset);
        }
        // The last column ends at the table's edge, under the header's end.
        QCOMPARE(table->columnViewportPosition(2) + table->columnWidth(2), table->viewport()->width());
        // Edit and Delete show their words whole, Delete short of the column's end.
        const int columnRight = table->columnViewportPosition(2) + table->columnWidth(2);
        for (QPushButton *button : operations->findChildren<QPushButton *>()) {
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()),
                qPrintable(QStringLiteral("%1: %2 px for %3 px of text, column %4")
                               .arg(button->text())
                               .arg(button->width())
                               .arg(button->fontMetrics().horizontalAdvance(button->text()))
                               .arg(table->columnWidth(2))));
            // The button must stop short of the column's end by the same offset that the titles'
            // text has at their start.
            QTRY_VERIFY2(button->mapTo(table->viewport(), QPoint(button->width(), 0)).x()
                    <= columnRight - KyVideoSheet::TitleTextOffset,
                qPrintable(QStringLiteral("%1 ends at %2 of %3; cell %4 wide, hint %5")
                               .arg(button->text())
                               .arg(button->mapTo(table->viewport(), QPoint(button->width(), 0)).x())
                               .arg(columnRight)
                               .arg(operations->width())
                               .arg(operations->sizeHint().width())));
        }
        // The first cell's text begins within a few pixels of its title's text.
        const QRect cell = table->visualRect(table->model()->index(0, 0));
        // Style padding can't be read from the table's geometry, so the cell is painted and
        // searched from the left for the first bright pixel, which is where the light text begins.
        QImage shot = table->viewport()->grab(cell).toImage();
        int ink = -1;
        for (int x = 0; x < shot.width() && ink < 0; ++x)
            for (int y = 0; y < shot.height() && ink < 0; ++y)
                if (qGray(shot.pixel(x, y)) > 160)
                    ink = x;
        // Still -1 if nothing bright was painted, so an empty cell fails here instead of giving a
        // misleading distance below.
        QVERIFY(ink >= 0);
        auto *first = dialog.findChild<QLabel *>("label_3");
        // The title's position is turned into viewport coordinates, the ones the cell uses, by
        // subtracting the viewport's own place in the dialog.
        const int titleText = inDialog(first, first->contentsRect().left()) - inDialog(table->viewport(), 0);
        QVERIFY2(qAbs(cell.left() + ink - titleText) <= 4,
            qPrintable(QStringLiteral("%1 against %2").arg(cell.left() + ink).arg(titleText)));
    }

    // The discovery table's rows under their titles: the address and the status begin where
    // their titles' words do, added or not.
    void cameraSearchCellsUnderTheirTitles()
    {
        KyCameraSearchDlg dialog;
        dialog.show();
        // The window has to be active for a cell to get real focus from the taps; otherwise the
        // later check for a focus tint would pass without testing it.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString added = QStringLiteral("rtsp://10.77.0.10:554/main");
        // One camera offering two streams gives two rows. The first will be added and the second
        // stays as found, so both states are measured side by side.
        dialog.slotCameraSearchInfo({QJsonObject{{"id", "cam-a"}, {"ip", "10.77.0.10"}, {"eth", "10.77.0.21"},
            {"rtsp", QJsonArray{added, "rtsp://10.77.0.10:554/sub"}}}});
        QTableWidget *table = dialog.table();
        // A tap on a row's buttons, then the appliance takes the stream and they go grey.
        for (int column : {2, 3})
            QTest::mouseClick(table->cellWidget(0, column), Qt::LeftButton);
        Q_EMIT KySettingHTTP::instance()->sigAddVideoDevice({{"url", added}});
        // The row is found by its stream's address, so the main stream in row 0 changes its
        // status.
        QCOMPARE(qobject_cast<QLabel *>(table->cellWidget(0, 1))->text(), QString("Added"));
        QCoreApplication::processEvents();
        // Both rows are read from a single picture, taken after the events of the status change
        // were handled.
        const QImage shot = table->viewport()->grab().toImage();
        const int inDialog = table->viewport()->mapTo(&dialog, QPoint()).x();
        // The first column of a cell that is brighter than the table's grey: where its words begin.
        auto ink = [&](const QRect &cell) {
            // Goes column by column, so the first hit is the leftmost bright pixel whatever its
            // height. A cell without one gives -1.
            for (int x = cell.left(); x <= cell.right(); ++x)
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    if (qGray(shot.pixel(x, y)) > 110)
                        return inDialog + x;
            return -1;
        };
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                auto *title = dialog.findChild<QLabel *>(column == 0 ? "label_3" : "label_5");
                // The title's contents rectangle leaves out its margins, so this is where the
                // words start and not the label's edge.
                const int words = title->mapTo(&dialog, title->contentsRect().topLeft()).x();
                const QRect cell = table->visualRect(table->model()->index(row, column));
                // Within a glyph's side bearing and its anti-aliased edge.
                QVERIFY2(qAbs(ink(cell) - words) <= 6,
                    qPrintable(QStringLiteral("row %1 column %2: words at %3, title's at %4")
                                   .arg(row)
                                   .arg(column)
                                   .arg(ink(cell))
                                   .arg(words)));
            }
            // No cell is tinted, as a focused one would be.
            const QRect address = table->visualRect(table->model()->index(row, 0));
            // Compares a point in the cell's upper left with one close to the viewport's bottom
            // edge at the same x distance. A tinted cell would differ from that plain background.
            QCOMPARE(shot.pixelColor(address.topLeft() + QPoint(20, 4)), shot.pixelColor(20, shot.height() - 4));
            // The buttons keep their whole cells, whatever the address's padding.
            for (int column : {2, 3})
                QCOMPARE(
                    table->cellWidget(row, column)->geometry(), table->visualRect(table->model()->index(row, column)));
        }
    }

    // The basic tab's disk and temperature words: English as given, and every language's shown
    // whole in the page's style.
    void basicTabTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // empty: only the fit is checked
        QTest::newRow("en") << "en_US"
                            << QStringList{"Recycle Bin automatically cleaned", "Days", "Onboard Sensor 1 Temp",
                                   "Onboard Sensor 2 Temp", "Onboard Sensor 3 Temp", "Onboard Sensor 4 Temp"};
        for (const char *language : {"it_IT", "ja_JP", "ko_KR"})
            QTest::newRow(language) << language << QStringList{};
    }
    void basicTabTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QVERIFY(KyTest::useLanguage(language));
        KyBaseSetting form;
        form.setStyleSheet(KySettingForms::styleSheet() + "KyBaseSetting{background:#242424;}");
        form.resize(1644, 940); // the room the settings page gives its tabs
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.width(), 1644); // no text makes the tab wider than the page
        // These names stand in the same order as the texts of the data row, since both are read
        // with one index.
        const char *objects[] = {"lbDiskInfo_3", "lbDiskInfo_4", "label_38", "label_45", "label_48", "label_50"};
        for (int i = 0; i < 6; ++i) {
            auto *label = form.findChild<QLabel *>(objects[i]);
            QVERIFY2(label, objects[i]);
            if (!texts.isEmpty())
                QCOMPARE(label->text(), texts.at(i));
            // Whole, on one line or wrapped.
            const QRect room = label->contentsRect();
            // Measures the text wrapped at the label's width. The result may be larger than the
            // given rectangle, for instance by one line too many or by a word too long to break,
            // and that is what the next check looks for.
            const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(), objects[i]);
            // A label can be large enough for its text and still reach over the form's edge, so
            // its whole rectangle is checked as well.
            QVERIFY2(form.rect().contains(QRect(label->mapTo(&form, QPoint()), label->size())), objects[i]);
        }
        // The fields of the left column start on one line, whatever the longest caption.
        const int fieldsAt = form.findChild<QLabel *>("label_44")->mapTo(&form, QPoint()).x()
            + form.findChild<QLabel *>("label_44")->width();
        for (const char *name :
            {"label", "label_6", "label_39", "label_28", "label_40", "label_53", "label_32", "label_30"}) {
            // The captions may begin at different places, but each must end where label_44 ends,
            // because the fields start there.
            auto *caption = form.findChild<QLabel *>(name);
            QCOMPARE(caption->mapTo(&form, QPoint()).x() + caption->width(), fieldsAt);
        }
        // The temperature and version figures at the right edge stay on the page too.
        for (const char *name : {"lbT1", "lbSoftVersion"}) {
            auto *value = form.findChild<QLabel *>(name);
            QVERIFY2(value->mapTo(&form, QPoint(value->width(), 0)).x() <= form.width(), name);
        }
        KyTest::screenshot(&form, "setting_basic_" + language);
    }

    // Every form and dialog of the settings names only colours the theme has, and every sheet
    // went through the theme, so none of their rules is dropped.
    void sheetsNameKnownColours()
    {
        // Has to exist before the first sheet is built, since it gathers the unknown colours
        // reported from then on.
        const KyTest::UnknownColours unknownColours;
        KyPageSetting host; // its own sheet comes with its first showing
        host.resize(1920, 1000);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Some entries have no factory and are passed over. The others are created under the host,
        // so the search through the host's children below covers them too.
        for (int p = 0; p < KySettingTab::PageCount; ++p) {
            const KySettingTab::Entry &entry = KySettingTab::entry(KySettingTab::Page(p));
            if (entry.make)
                QVERIFY2(entry.make(&host), entry.objectName);
        }
        // These have no parent and are not reached through the host, so each is searched on its
        // own. The array owns them and deletes them when the test ends.
        const std::unique_ptr<QWidget> dialogs[] = {std::make_unique<KyRestoreDefaultDialog>(),
            std::make_unique<KyLanguageChangeDialog>(), std::make_unique<KyCustomSetting>(),
            std::make_unique<KyAddDlg>(), std::make_unique<KyChannelEditDlg>(nullptr, QStringLiteral("1"), 0),
            std::make_unique<KySwitchCHDlg>(nullptr, 0, QString()), std::make_unique<KyManageCamerasDlg>(),
            std::make_unique<KyPageZoneWidget>()};
        QStringList unresolved = KyTest::unresolvedSheets(&host);
        for (const auto &dialog : dialogs) {
            // Applies the style without showing the dialog, so none of these windows has to open.
            dialog->ensurePolished();
            unresolved += KyTest::unresolvedSheets(dialog.get());
        }
        QVERIFY2(unknownColours.found().isEmpty(), qPrintable(unknownColours.found().join('\n')));
        QVERIFY2(unresolved.isEmpty(), qPrintable(unresolved.join(", ")));
    }
    void screenshots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en_US";
        QTest::newRow("zh") << "zh_CN";
    }
    // Records the network page and the zone picker in two languages for looking at; apart from the
    // language and the windows appearing, nothing is judged here.
    void screenshots()
    {
        QFETCH(QString, language);
        QVERIFY(KyTest::useLanguage(language));
        KyNetworkSetting page;
        page.resize(1644, 940);
        page.setStyleSheet(KySettingForms::styleSheet() + "KyNetworkSetting{background:#242424;}");
        // One card for each panel, with automatic, wired and wireless data, so that none of the
        // three is pictured empty.
        KyController::instance()->setNetworkCardInfo(
            {QJsonObject{{"name", "eth0"}, {"static", false}, {"mac", "aa:bb:cc:dd:ee:ff"}, {"ip", "10.77.0.2"},
                 {"mask", "255.255.255.0"}, {"gateway", "10.77.0.1"}, {"dns", "10.77.0.1"}, {"ipv6", "fe80::1"}},
                QJsonObject{{"name", "eth1"}, {"ip", "192.168.2.1"}, {"mask", "255.255.255.0"}},
                QJsonObject{{"name", "wlan0"}, {"wifi", true}, {"labelName", "WLAN"}, {"ip", "192.168.8.3"}}});
        page.updateNetworkInfo();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        KyTest::screenshot(&page, "setting_network_" + language);
        KyPageZoneWidget picker;
        picker.setZoneData({{"content", zones}, {"currentZone", "America/Argentina/Buenos_Aires"}});
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        KyTest::screenshot(&picker, "setting_zone_" + language);
        // Leaves the shared controller without cards, as the panel test does.
        KyController::instance()->setNetworkCardInfo({});
    }
};

// Creates the application object and runs the slots in the order they are declared. The moc output
// is included below because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(TstKySettingForms)
#include "tst_kysettingforms.moc"

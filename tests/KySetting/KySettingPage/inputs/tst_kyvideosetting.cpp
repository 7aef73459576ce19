#include "KyInputsFixture.h"

#include "KyApp/KyApp.h"
#include "core/KyCoreIPC.h"
#include "data/KySettingHTTP.h"
#include "video/KyAddDlg.h"
#include "video/KyCameraSearchDlg.h"
#include "video/KyChannelEditDlg.h"
#include "video/KyManageCamerasDlg.h"
#include "video/KySwitchCHDlg.h"
#include "video/KyVideoChannel.h"
#include "video/KyVideoSettingWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTableWidget>

namespace {
// The push buttons under root whose caption, in the font it is drawn with, is wider than the
// button's contents box.
QStringList cutCaptions(const QWidget *root)
{
    QStringList cut;
    for (const QPushButton *button : root->findChildren<QPushButton *>()) {
        // isVisibleTo() asks whether the button would show if root were shown, so hidden buttons
        // are skipped even when root itself is not on screen. A button without text has no caption
        // to cut.
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        // The style computes the contents box from the option, so the option has to carry the
        // button's state and its text before subElementRect() is asked.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int wide = button->fontMetrics().horizontalAdvance(button->text());
        // One pixel of overrun is allowed: with a box of 80 px a caption of 81 px passes and one
        // of 82 px is reported.
        if (wide > box + 1)
            cut << QStringLiteral("%1 \"%2\" %3 px in %4").arg(button->objectName(), button->text()).arg(wide).arg(box);
    }
    return cut;
}
} // namespace

// The video tab, its cards and its camera panels against a simulated appliance.
class TstKyVideoSetting : public QObject
{
    Q_OBJECT
    KyInputsFixture m_room{"10.77.0.43"};
    std::unique_ptr<QWidget> m_main;
    // Built on m_main and used as a plain pointer, so it must not be touched after
    // cleanupTestCase() has reset m_main.
    KyVideoSettingWidget *m_page = nullptr;

    template<typename T> static T *in(QWidget *w, const char *name) { return w->findChild<T *>(QLatin1String(name)); }
    KySettingHTTP *http() { return KySettingHTTP::instance(); }
    QJsonArray devices() { return http()->getLocalVideoDeviceList().value("devices").toArray(); }
    // Looks in the list the program holds, whereas applianceHas() looks in the simulator's own
    // state. The two can differ until a reply has come in, so the tests choose between them on
    // purpose. An unknown URL gives an empty object, which callers test with isEmpty().
    QJsonObject deviceWithUrl(const QString &url)
    {
        for (const QJsonValue &v : devices()) {
            if (v.toObject().value("url").toString() == url)
                return v.toObject();
        }
        return {};
    }
    // Counts the matching rows instead of stopping at the first, so that a camera listed twice
    // gives 2 and fails a comparison with 1. A row without an item in column 0 adds nothing.
    int rowsWithUrl(const QString &url)
    {
        QTableWidget *table = m_page->manager()->table();
        int n = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            n += table->item(r, 0) && table->item(r, 0)->text() == url;
        return n;
    }
    // Reads the simulator's state at each call, without going through the program, so it can be
    // polled inside waitFor().
    bool applianceHas(const QString &url)
    {
        for (const QJsonValue &v : m_room.control().state("video_inputs").value("devices").toArray()) {
            if (v.toObject().value("url").toString() == url)
                return true;
        }
        return false;
    }
    // Reads the device object back and changes only its type, so the other fields are sent with
    // the values they had. The result is false if the simulator refuses the state or if the signal
    // does not come in time.
    bool setDeviceType(const QString &model)
    {
        QJsonObject device = m_room.control().state("manager").value("device").toObject();
        device.insert("type", model);
        // The spy has to exist before the state is set, or a signal that comes quickly would be
        // missed.
        QSignalSpy spy(KyController::instance(), &KyController::sgnlDeviceTypeChanged);
        return m_room.control().setState("manager", {{"device", device}})
            && KyTest::waitFor([&] { return !spy.isEmpty(); });
    }
    // Fills in the URL and presses OK, nothing more. The caller opens the panel first, and whether
    // that was done with slotAddDevice() or slotEditVideoDevice() decides if a camera is added or
    // replaced. It returns without waiting for the reply.
    void addThroughPanel(const QString &url)
    {
        KyAddDlg *add = m_page->addDialog();
        in<QLineEdit>(add, "urlLe")->setText(url);
        in<QPushButton>(add, "okBtn")->click();
    }

private slots:
    // Runs once for all tests. The main widget is registered and shown before the appliance
    // starts, and the wait for six devices makes sure that the first test already finds a filled
    // list.
    void initTestCase()
    {
        QVERIFY(KyTest::useLanguage("en_US"));
        m_main = std::make_unique<QWidget>();
        m_main->resize(1920, 1080);
        KyController::instance()->setMainWidget(m_main.get());
        m_page = new KyVideoSettingWidget(m_main.get());
        m_page->resize(1720, 1011);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        QVERIFY2(m_room.start(), qPrintable(m_room.output()));
        QVERIFY(KyTest::waitFor([&] { return devices().size() == 6; }));
    }

    // Gives each test a record of requests and toasts that starts empty, which the checks for
    // absent requests and for an exact sequence rely on. The appliance's cameras are not reset:
    // later tests use those added by earlier ones.
    void init() { m_room.clear(); }

    void cardsShowTheAppliance()
    {
        m_page->updateChannels();
        QVERIFY(m_room.waitRequests("/action/getvideochanpara", 6));
        // A request counted by waitRequests() has reached the appliance, but its reply may still
        // be on the way. The cards are therefore polled until their records are in, before any
        // label is read.
        QVERIFY(KyTest::waitFor([&] { return m_page->card(0)->record().value("url") == "HDMI-IN1"; }));
        QVERIFY(KyTest::waitFor([&] { return !m_page->card(5)->record().isEmpty(); }));
        QCOMPARE(in<QLabel>(m_page->card(0), "lbDevicePath")->text(), QString("HDMI-IN1"));
        QCOMPARE(in<QLabel>(m_page->card(1), "lbName")->text(), QString("Class"));
        QVERIFY(in<QRadioButton>(m_page->card(5), "rbOff")->isChecked());
        QVERIFY(in<QRadioButton>(m_page->card(0), "rbOn")->isChecked());
        // Loading sends nothing back.
        QVERIFY(m_room.requests("/action/setvideochanpara").isEmpty());
        // A second pass replaces the records: still one per channel.
        m_page->updateChannels();
        // The count runs from the start of the test, so the second pass is complete at 6 + 6 = 12
        // requests.
        QVERIFY(m_room.waitRequests("/action/getvideochanpara", 12));
        // The last replies may come after the last request was counted. Without the pause the list
        // could be measured before a wrongly appended record arrived.
        QTest::qWait(300);
        QCOMPARE(http()->videoChanParaList().size(), 6);
    }

    // Cards and the request's index both count from 0, so the third card, card(2), has to send
    // index 2.
    void offOnCardThreeSends()
    {
        in<QRadioButton>(m_page->card(2), "rbOff")->click();
        QVERIFY(m_room.waitRequests("/action/setvideochanpara"));
        const QUrlQuery q = m_room.requests("/action/setvideochanpara").last();
        QCOMPARE(KyInputsFixture::item(q, "enable"), QString("false"));
        QCOMPARE(KyInputsFixture::item(q, "index"), QString("2"));
    }

    void badUrlKeepsThePanelOpen()
    {
        m_page->slotAddDevice();
        KyAddDlg *add = m_page->addDialog();
        QVERIFY(add->isVisible());
        addThroughPanel("http://not-a-camera");
        QVERIFY(KyTest::waitFor([&] { return m_room.toastTexts().contains("Invalid URL"); }));
        QVERIFY(m_room.lastToastIsError());
        QVERIFY(add->isVisible());
        // The button may still be disabled after the refusal, and click() on a disabled button
        // does nothing, so the second attempt would be lost without this wait.
        QTRY_VERIFY_WITH_TIMEOUT(in<QPushButton>(add, "okBtn")->isEnabled(), 4000);
        addThroughPanel("rtsp://10.77.0.61:554/main");
        QVERIFY(KyTest::waitFor([&] { return !add->isVisible(); }));
        QVERIFY(m_page->manager()->isVisible());
        QVERIFY(KyTest::waitFor([&] { return rowsWithUrl("rtsp://10.77.0.61:554/main") == 1; }));
        QVERIFY(KyTest::waitFor([&] { return !deviceWithUrl("rtsp://10.77.0.61:554/main").isEmpty(); }));
        // One row is there already. The pause leaves time for a late list refresh, so that the
        // second count would show a duplicate.
        QTest::qWait(300);
        QCOMPARE(rowsWithUrl("rtsp://10.77.0.61:554/main"), 1);
        in<QPushButton>(m_page->manager(), "cancelBtn")->click();
    }

    void editDeletesThenAdds()
    {
        const QJsonObject camera = deviceWithUrl("rtsp://10.77.0.61:554/main");
        QVERIFY(!camera.isEmpty());
        m_page->slotEditVideoDevice(camera);
        KyAddDlg *add = m_page->addDialog();
        QCOMPARE(in<QLineEdit>(add, "urlLe")->text(), camera.value("url").toString());
        addThroughPanel("rtsp://10.77.0.62:554/main");
        QVERIFY(m_room.waitRequests("/action/deletevideodevice"));
        // Checked as soon as the delete has arrived: the add must not have been sent along with
        // it.
        QVERIFY(m_room.requests("/action/addvideodevice").isEmpty());
        QVERIFY(m_room.waitRequests("/action/addvideodevice"));
        QCOMPARE(m_room.sequence(), (QStringList{"/action/deletevideodevice", "/action/addvideodevice"}));
        QVERIFY(KyTest::waitFor([&] { return !add->isVisible(); }));
        QVERIFY(KyTest::waitFor([&] { return !deviceWithUrl("rtsp://10.77.0.62:554/main").isEmpty(); }));
        QVERIFY(deviceWithUrl("rtsp://10.77.0.61:554/main").isEmpty());
        QCOMPARE(rowsWithUrl("rtsp://10.77.0.62:554/main"), 1);
        in<QPushButton>(m_page->manager(), "cancelBtn")->click();
    }

    // An edit whose replacement was refused, then cancelled, gives the camera back.
    void cancelledEditRestoresTheCamera()
    {
        // Uses the camera that editDeletesThenAdds() left at 10.77.0.62. The copy taken here is
        // what the restored camera is compared with, since the appliance loses its own entry
        // during the edit.
        const QJsonObject camera = deviceWithUrl("rtsp://10.77.0.62:554/main");
        QVERIFY(!camera.isEmpty());
        m_page->slotEditVideoDevice(camera);
        addThroughPanel("bad url");
        QVERIFY(KyTest::waitFor([&] { return m_room.toastTexts().contains("Invalid URL"); }));
        // The old camera was deleted before the replacement was refused, so at this point the
        // appliance has neither. Cancelling must therefore add the old one again; merely closing
        // the panel would lose it.
        QVERIFY(!applianceHas(camera.value("url").toString()));
        in<QPushButton>(m_page->addDialog(), "cancelBtn")->click();
        QVERIFY(KyTest::waitFor([&] { return applianceHas(camera.value("url").toString()); }));
        // The most recent add is the one that restored the camera. Its password is compared as
        // well, because a camera given back with its URL alone would have lost its login.
        const QUrlQuery again = m_room.requests("/action/addvideodevice").last();
        QCOMPARE(KyInputsFixture::item(again, "password"), camera.value("password").toString());
        QCOMPARE(KyInputsFixture::item(again, "url"), camera.value("url").toString());
        in<QPushButton>(m_page->manager(), "cancelBtn")->click();
    }

    // An edit closed from outside leaves nothing behind for the next opening.
    void openingForgetsTheLastEdit()
    {
        KyAddDlg *add = m_page->addDialog();
        m_page->slotAddDevice();
        // Pressing OK with nothing filled in brings up the hint, which gives the next opening
        // something to forget.
        in<QPushButton>(add, "okBtn")->click();
        QVERIFY(in<QLabel>(add, "tipLbl")->isVisible());
        m_page->slotEditVideoDevice(deviceWithUrl("rtsp://10.77.0.62:554/main"));
        // Hiding the panel directly passes by its Cancel button, so the clean-up has to happen
        // when the panel is opened again.
        add->hide();
        m_page->slotAddDevice();
        QVERIFY(!in<QLabel>(add, "tipLbl")->isVisible());
        QVERIFY(in<QLineEdit>(add, "urlLe")->text().isEmpty());
        // Drops what was recorded so far, so that the two checks below see only what this add
        // sends.
        m_room.clear();
        addThroughPanel("rtsp://10.77.0.63:554/main");
        QVERIFY(m_room.waitRequests("/action/addvideodevice"));
        // If the panel still remembered the edit, a delete would have gone out ahead of the add.
        // Since the add has already arrived, an empty list here shows that the panel was in plain
        // adding mode.
        QVERIFY(m_room.requests("/action/deletevideodevice").isEmpty());
        QVERIFY(KyTest::waitFor([&] { return !add->isVisible(); }));
        in<QPushButton>(m_page->manager(), "cancelBtn")->click();
    }

    // Bound, a camera is grey and kept; unbound, it can go.
    void boundCameraIsProtected()
    {
        const QJsonObject camera = deviceWithUrl("rtsp://10.77.0.63:554/main");
        QVERIFY(!camera.isEmpty());
        in<QPushButton>(m_page->card(1), "pbSwitch")->click();
        auto *dialog = m_main->findChild<KySwitchCHDlg *>();
        QVERIFY(dialog);
        // A QPointer turns null when its object is destroyed, which lets the test see the dialog's
        // deletion without touching freed memory.
        QPointer<KySwitchCHDlg> guard = dialog;
        QTableWidget *net = dialog->netTable();
        // The rows are ticked by URL, and selectedUuid() must then give the uuid of that same
        // camera.
        for (int r = 0; r < net->rowCount(); ++r) {
            if (net->item(r, 1)->text() == camera.value("url").toString())
                net->item(r, 0)->setCheckState(Qt::Checked);
        }
        QCOMPARE(dialog->selectedUuid(), camera.value("uuid").toString());
        in<QPushButton>(dialog, "okBtn")->click();
        // An object passed to deleteLater() lives until its deferred-delete event is delivered.
        // Delivering those events here makes the result visible at once, without returning to the
        // event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QVERIFY(KyTest::waitFor(
            [&] { return in<QLabel>(m_page->card(1), "lbDevicePath")->text() == camera.value("url").toString(); }));
        QVERIFY(KyManageCamerasDlg::inUse(camera.value("uuid").toString()));
        m_page->on_cameraBtn_clicked();
        KyManageCamerasDlg *manager = m_page->manager();
        int row = -1;
        // Keeps the index of the matching row, or -1 when there is none, which the next check
        // catches.
        for (int r = 0; r < manager->table()->rowCount(); ++r)
            row = manager->table()->item(r, 0)->text() == camera.value("url").toString() ? r : row;
        QVERIFY(row >= 0);
        QCOMPARE(manager->table()->item(row, 0)->foreground().color(), QColor("#8C8C8C"));
        in<QPushButton>(manager->table()->cellWidget(row, 2), "deleteBtn")->click();
        // The refusal is expected during the click itself, with no wait, and no delete request may
        // go out.
        QVERIFY(m_room.toastTexts().last().contains("in use"));
        QVERIFY(m_room.requests("/action/deletevideodevice").isEmpty());

        in<QPushButton>(m_page->card(1), "unbindingBtn")->click();
        QVERIFY(m_room.waitRequests("/action/clearvideodevice"));
        // The manager is opened again after the unbinding, so the camera's row is looked up afresh
        // before its button is used.
        m_page->on_cameraBtn_clicked();
        for (int r = 0; r < manager->table()->rowCount(); ++r)
            row = manager->table()->item(r, 0)->text() == camera.value("url").toString() ? r : row;
        // The answer is arranged before the click, because the question comes up while the click
        // is being handled.
        KyInputsFixture::answerNextDialog("okBtn");
        in<QPushButton>(manager->table()->cellWidget(row, 2), "deleteBtn")->click();
        // The row has to be gone as soon as the click returns; the appliance follows later, hence
        // the wait after it.
        QCOMPARE(rowsWithUrl(camera.value("url").toString()), 0);
        QVERIFY(KyTest::waitFor([&] { return !applianceHas(camera.value("url").toString()); }));
        in<QPushButton>(manager, "cancelBtn")->click();
    }

    void switchDialogGoesWhenClosed()
    {
        in<QPushButton>(m_page->card(3), "pbSwitch")->click();
        // The dialog is found by its type among the children of m_main. One left over from an
        // earlier opening could be found in place of the new one, which is why closing has to
        // destroy it and not just hide it.
        QPointer<KySwitchCHDlg> dialog = m_main->findChild<KySwitchCHDlg *>();
        QVERIFY(dialog);
        in<QPushButton>(dialog.data(), "cancelBtn")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void discoveryAddsOnlyWhatTheApplianceTook()
    {
        m_page->slotShowCameraSearch();
        KyCameraSearchDlg *search = m_page->search();
        QVERIFY(KyTest::waitFor([&] { return search->table()->rowCount() == 2; }));
        // The appliance's subnet 10.77.0.x: its cameras' hosts are taken, the search's own too.
        QVERIFY(!search->pool().contains(10));
        QVERIFY(!search->pool().contains(60));
        auto *status = qobject_cast<QLabel *>(search->table()->cellWidget(0, 1));
        QCOMPARE(status->text(), QString("Not Added"));
        // One camera with two streams gives two rows: row 0 has the usable URL and row 1 the text
        // that is no URL. This puts a success and a refusal in the same table.
        QVERIFY(m_room.control().setState("video_inputs",
            {{"cameras",
                QJsonArray{QJsonObject{{"id", "cam-a"}, {"ip", "10.77.0.10"}, {"eth", "10.77.0.21"},
                    {"rtsp", QJsonArray{"rtsp://10.77.0.10:554/main", "not a stream"}}}}}}));
        search->on_refreshBtn_clicked();
        QVERIFY(KyTest::waitFor([&] { return search->table()->rowCount() == 2; }));
        // Column 3 holds the button that adds the row's stream, and column 1 its status label.
        qobject_cast<QPushButton *>(search->table()->cellWidget(1, 3))->click();
        QVERIFY(KyTest::waitFor([&] { return m_room.toastTexts().contains("Invalid URL"); }));
        QCOMPARE(qobject_cast<QLabel *>(search->table()->cellWidget(1, 1))->text(), QString("Not Added"));
        // A refused row keeps its button enabled, so the user can try again.
        QVERIFY(search->table()->cellWidget(1, 3)->isEnabled());
        qobject_cast<QPushButton *>(search->table()->cellWidget(0, 3))->click();
        QVERIFY(KyTest::waitFor(
            [&] { return qobject_cast<QLabel *>(search->table()->cellWidget(0, 1))->text() == "Added"; }));
        QVERIFY(!search->table()->cellWidget(0, 2)->isEnabled());
        const QUrlQuery add = m_room.requests("/action/addvideodevice").last();
        QCOMPARE(KyInputsFixture::item(add, "camport"), QString("1259"));
        in<QPushButton>(search, "pbClose")->click();
        QVERIFY(KyTest::waitFor([&] { return rowsWithUrl("rtsp://10.77.0.10:554/main") == 1; }));
        in<QPushButton>(m_page->manager(), "cancelBtn")->click();
    }

    void initializationNeedsAFreeAddress()
    {
        KyCameraSearchDlg *search = m_page->search();
        QJsonArray results;
        // One camera for each host from firstHost to lastHost, both included, takes every address
        // that could be handed out, so the pool ends up empty.
        for (int host = KyCameraSearchDlg::firstHost; host <= KyCameraSearchDlg::lastHost; ++host)
            results.append(QJsonObject{
                {"id", QString("c%1").arg(host)}, {"ip", QString("10.9.9.%1").arg(host)}, {"eth", "10.9.9.1"}});
        results.append(QJsonObject{
            {"id", "full"}, {"ip", "10.9.9.5"}, {"eth", "10.9.9.1"}, {"rtsp", QJsonArray{"rtsp://10.9.9.5/main"}}});
        // The results go straight into the slot instead of through the appliance, so the table is
        // filled exactly with this list when the call returns.
        search->slotCameraSearchInfo(results);
        QVERIFY(search->pool().isEmpty());
        qobject_cast<QPushButton *>(search->table()->cellWidget(0, 2))->click();
        QVERIFY(!m_room.toastTexts().contains("Camera initialized. Rebooting."));
        // Nothing can be waited for when a command must not come, so a short pause gives a wrong
        // one time to arrive.
        QTest::qWait(200);
        QVERIFY(m_room.commands("tools", "camera_search").isEmpty());
    }

    void powerLabelsAndTrackerFollowTheType()
    {
        // The two types are checked one after the other on the same page, so the labels and the
        // address field have to change back as well as forth.
        QVERIFY(setDeviceType("varosek"));
        QCOMPARE(in<QCheckBox>(m_page, "poe2Chb")->text(), QString("HDBaseT2"));
        QVERIFY(in<QWidget>(m_page, "IPWidget")->isVisibleTo(m_page));
        auto *url = in<QLineEdit>(m_page, "urlLe");
        QCOMPARE(url->text(), QString("10.77.0.50"));
        url->setText("10.1.1.9");
        // Another report of the same type leaves the typed address alone.
        QJsonObject device = m_room.control().state("manager").value("device").toObject();
        // Changes a field other than the type, so the appliance reports its device again while the
        // type stays as it was.
        device.insert("screenLock", false);
        QSignalSpy spy(KyController::instance(), &KyController::sgnlDeviceTypeChanged);
        QVERIFY(m_room.control().setState("manager", {{"device", device}}));
        QVERIFY(KyTest::waitFor([&] { return !spy.isEmpty(); }));
        QCOMPARE(url->text(), QString("10.1.1.9"));
        QVERIFY(setDeviceType("general"));
        QCOMPARE(in<QCheckBox>(m_page, "poe2Chb")->text(), QString("POE 2"));
        QCOMPARE(in<QLabel>(m_page, "nameLb")->text(), QString("POE Power Supply"));
        QVERIFY(!in<QWidget>(m_page, "IPWidget")->isVisibleTo(m_page));
    }

    void powerMaskAndHdmiAreSaved()
    {
        // Only boxes 2 and 4 are ticked. Box n stands for the value 1 << (n - 1), so the mask
        // expected below is 2 + 8 = 10.
        for (int i = 1; i <= 4; ++i)
            in<QCheckBox>(m_page, qPrintable(QString("poe%1Chb").arg(i)))->setChecked(i == 2 || i == 4);
        auto *source = in<QComboBox>(m_page, "cbSource");
        // The source is picked by its data, not its caption: captions are channel names, which
        // renameRefusesATakenName() shows to change.
        source->setCurrentIndex(source->findData("view2"));
        in<QPushButton>(m_page, "saveBtn")->click();
        QVERIFY(KyTest::waitFor([&] { return !m_room.commands("zududo", "param").isEmpty(); }));
        const QJsonObject poe = m_room.commands("zududo", "param").last().value("data").toObject();
        QCOMPARE(poe.value("param").toString(), QString("poe"));
        QCOMPARE(poe.value("data").toInt(), 10);
        QVERIFY(m_room.waitRequests("/action/sethdmiglobal"));
        // Not a type-2 appliance: the tracker is not written.
        QVERIFY(m_room.requests("/action/settracerurl").isEmpty());
        QVERIFY(KyTest::waitFor([&] {
            QString src, size;
            http()->getHdmiInfo(src, size);
            return src == "view2";
        }));
        // The form is moved away from the saved values on purpose. updateChannels() must then put
        // back the saved source and boxes, and the checks follow without a wait, so the values
        // come from what the program already holds.
        source->setCurrentIndex(0);
        in<QCheckBox>(m_page, "poe2Chb")->setChecked(false);
        m_page->updateChannels();
        QCOMPARE(source->currentData().toString(), QString("view2"));
        QVERIFY(in<QCheckBox>(m_page, "poe2Chb")->isChecked() && in<QCheckBox>(m_page, "poe4Chb")->isChecked());
        QVERIFY(!in<QCheckBox>(m_page, "poe1Chb")->isChecked());
    }

    // A taken name is refused; a new one goes to the appliance and comes back in the HDMI list.
    void renameRefusesATakenName()
    {
        // The card's dialog checks the name before anything is sent. A refusal leaves it open with
        // the text in place, so the same dialog takes the second name.
        in<QPushButton>(m_page->card(2), "pbEdit")->click();
        auto *dialog = m_main->findChild<KyChannelEditDlg *>();
        QVERIFY(dialog && dialog->isVisible());
        auto *name = in<QLineEdit>(dialog, "nameLe");
        // The second card is already called "Class". The blanks around it show that the comparison
        // ignores leading and trailing spaces.
        name->setText(" Class ");
        in<QPushButton>(dialog, "okBtn")->click();
        QCOMPARE(m_room.toastTexts().last(), QString("The name already exists"));
        QVERIFY(dialog->isVisible());
        name->setText("Lab 3");
        in<QPushButton>(dialog, "okBtn")->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(KyTest::waitFor([&] { return !m_room.commands("manager", "channel").isEmpty(); }));
        const QJsonObject set = m_room.commands("manager", "channel").first();
        QCOMPARE(set.value("cmd").toString(), QString("set_name"));
        // The channel is named by the same index as the card, counted from 0: card(2) is "Ch2".
        QCOMPARE(set.value("data").toObject().value("ch").toString(), QString("Ch2"));
        QCOMPARE(in<QLabel>(m_page->card(2), "lbName")->text(), QString("Lab 3"));
        auto *source = in<QComboBox>(m_page, "cbSource");
        QVERIFY(KyTest::waitFor([&] { return source->itemText(2) == "Lab 3"; }));
    }

    void screenshots()
    {
        // The program's own font, in which the panels' captions are judged.
        const QFont before = QApplication::font();
        QFont font(KyApp::fontFamily());
        font.setPixelSize(18);
        QApplication::setFont(font);
        for (const QString &language : KyTest::languages()) {
            QVERIFY(KyTest::useLanguage(language));
            // A new page is built after the language is set, so its texts are in that language
            // from the start.
            auto *page = new KyVideoSettingWidget;
            const auto host = KyInputsFixture::host(page);
            page->updateChannels();
            QVERIFY(KyTest::waitFor([&] { return !page->card(5)->record().isEmpty(); }));
            KyTest::screenshot(host.get(), "settings_video_" + language);
            page->on_cameraBtn_clicked();
            KyTest::screenshot(page->manager(), "settings_video_manager_" + language);
            page->slotAddDevice();
            KyTest::screenshot(page->addDialog(), "settings_video_add_" + language);
            page->slotShowCameraSearch();
            QVERIFY(KyTest::waitFor([&] { return page->search()->table()->rowCount() > 0; }));
            KyTest::screenshot(page->search(), "settings_video_search_" + language);
            page->search()->hide();
            // Lives on the stack without a parent, so it goes at the end of each language's turn
            // and is not in the list of panels deleted below.
            KySwitchCHDlg sw(nullptr, 0, "vi-HDMI-IN1");
            sw.show();
            KyTest::screenshot(&sw, "settings_video_switch_" + language);
            // The casts give all entries one type, which the braced list needs for its element
            // type to be deduced.
            for (QWidget *w : {static_cast<QWidget *>(page), static_cast<QWidget *>(page->manager()),
                     static_cast<QWidget *>(page->addDialog()), static_cast<QWidget *>(page->search()),
                     static_cast<QWidget *>(&sw)}) {
                QVERIFY2(cutCaptions(w).isEmpty(), qPrintable(language + ": " + cutCaptions(w).join("; ")));
                QVERIFY2(KyTest::clippedTexts(w).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(w)));
            }
            // A camera's PTZ column reads the same in the switch dialog as in the manager.
            auto *net = in<QTableWidget>(&sw, "tableWidget");
            QTableWidget *managed = page->manager()->table();
            QVERIFY(net->rowCount() > 0);
            for (int row = 0; row < net->rowCount(); ++row) {
                // The tables may list the cameras in different orders, so the rows are matched by
                // URL and not by number.
                const QList<QTableWidgetItem *> same = managed->findItems(net->item(row, 1)->text(), Qt::MatchExactly);
                QVERIFY(!same.isEmpty());
                QCOMPARE(net->item(row, 2)->text(), managed->item(same.first()->row(), 1)->text());
            }
            // The panels are deleted at the end of the turn, so none of one language is left when
            // the next page is built.
            for (QWidget *w : {static_cast<QWidget *>(page->manager()), static_cast<QWidget *>(page->addDialog()),
                     static_cast<QWidget *>(page->search())})
                delete w;
        }
        QApplication::setFont(before);
        QVERIFY(KyTest::useLanguage("en_US"));
    }

    void cleanupTestCase() { m_main.reset(); }
};

QTEST_MAIN(TstKyVideoSetting)
#include "tst_kyvideosetting.moc"

/*
 * Checks the page for the device's custom texts, edition flags and fan speed, and the long press
 * on the settings form that opens it. Device data travels from the test appliance's state into
 * KyController, the page fills itself from there in initData, and the commands recorded by the
 * appliance show what the page sent back. The appliance is shared by all tests, so each one first
 * reports the device values it depends on. Pages are created with new and watched through QPointer
 * where the test expects them to delete themselves.
 */
#include "KyJoinedAppliance.h"
#include "base/KyBaseSetting.h"
#include "controls/KyElementSlider.h"
#include "custom/KyCustomSetting.h"
#include "system/KyDiskUseInfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestKyCustomSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void editions_data();
    void editions();
    void fanAndDefaults();
    void holdOnTheModelOpensThePage();
    void screenshots();

private:
    void report(const QJsonObject &device);

    KyJoinedAppliance m_room{QStringLiteral("10.77.0.45")};
};

void TestKyCustomSetting::initTestCase()
{
    QVERIFY(m_room.join());
}

// Lays the changes over the device object the appliance holds now and sends back the whole object,
// so keys not named keep their earlier values. It then waits until KyController shows both edition
// values, because a page built sooner would start from the old ones.
void TestKyCustomSetting::report(const QJsonObject &changes)
{
    QJsonObject device = m_room.control().state("manager").value("device").toObject();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        device.insert(it.key(), it.value());
    QVERIFY(m_room.control().setState("manager", {{"device", device}}));
    QTRY_COMPARE(KyController::instance()->deviceInfo().value("customModel"), device.value("customModel"));
    QTRY_COMPARE(KyController::instance()->deviceInfo().value("thirdService"), device.value("thirdService"));
}

void TestKyCustomSetting::editions_data()
{
    // Rows must list their values in this column order, and editions fetches them by these names.
    QTest::addColumn<int>("customModel");
    QTest::addColumn<int>("thirdService");
    QTest::addColumn<bool>("toggleNeutral");
    QTest::addColumn<bool>("toggleCustomer");
    QTest::addColumn<int>("sentCustomModel");
    QTest::addColumn<int>("sentThirdService");
    // Values other than 0 and 1 (bits, a service number) go back as they came unless changed.
    QTest::newRow("untouched 2 and 3") << 2 << 3 << false << false << 2 << 3;
    // Only the value 1 shows as checked, so 2 appears unchecked and a click makes it 1, while the
    // untouched 3 goes back as 3. In the next row both boxes are clicked: 1 becomes 0 and 0
    // becomes 1.
    QTest::newRow("checked over 2") << 2 << 3 << true << false << 1 << 3;
    QTest::newRow("unchecked 1, checked 0") << 1 << 0 << true << true << 0 << 1;
    QTest::newRow("plain zeros") << 0 << 0 << false << false << 0 << 0;
}

void TestKyCustomSetting::editions()
{
    QFETCH(int, customModel);
    QFETCH(int, thirdService);
    QFETCH(bool, toggleNeutral);
    QFETCH(bool, toggleCustomer);
    QFETCH(int, sentCustomModel);
    QFETCH(int, sentThirdService);
    report({{"model", "KY-R"}, {"modelHuman", "Classroom R"}, {"luboVersion", "V5.1"}, {"customModel", customModel},
        {"thirdService", thirdService}});
    // Saving closes and deletes the page; the QPointer then turns null instead of dangling, which
    // the last check waits for.
    QPointer<KyCustomSetting> page = new KyCustomSetting;
    QSignalSpy texts(page.data(), &KyCustomSetting::sgnlTextChanged);
    page->initData();
    page->show();
    auto *neutral = page->findChild<QCheckBox *>("cbVovovodez");
    auto *customer = page->findChild<QCheckBox *>("cbDalsen");
    QCOMPARE(neutral->isChecked(), customModel == 1);
    QCOMPARE(customer->isChecked(), thirdService == 1);
    if (toggleNeutral)
        neutral->click();
    if (toggleCustomer)
        customer->click();
    page->findChild<QLineEdit *>("leModel")->setText("Room Recorder");
    const qint64 since = m_room.mark();
    page->findChild<QPushButton *>("pbSave")->click();
    QVERIFY(m_room.waitCommands("device_custom", "set", since));
    // Comparing the whole object also rules out extra keys. The version was not edited and must
    // return as V5.1.
    QCOMPARE(m_room.commands("device_custom", "set", since).first().value("data").toObject(),
        (QJsonObject{{"modelHuman", "Room Recorder"}, {"luboVersion", "V5.1"}, {"customModel", sentCustomModel},
            {"thirdService", sentThirdService}}));
    // One save announces the new name once, with the text as the signal's first argument.
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().value(0).toString(), QStringLiteral("Room Recorder"));
    QTRY_VERIFY(page.isNull()); // closed and deleted
}

void TestKyCustomSetting::fanAndDefaults()
{
    report({{"model", "KY-R"}, {"customModel", 0}, {"thirdService", 0}});
    QVERIFY(m_room.control().setState("tools", {{"fan", 20}}));
    // Changing the appliance's state is followed by an explicit query here, and the wait below
    // makes sure KyController has 20 before the page reads it.
    QVERIFY(m_room.control().command("tools", {{"type", "fan"}, {"cmd", "get"}}));
    QTRY_COMPARE(KyController::instance()->fanState(), 20);
    QPointer<KyCustomSetting> page = new KyCustomSetting;
    page->initData();
    page->show();
    auto *slider = page->findChild<KyElementSlider *>("slFanSpeed");
    QVERIFY(page->findChild<QWidget *>("wdFan")->isVisible());
    // Slider and label differ on purpose: at a reported 20 the slider stands at 30 while the label
    // still gives the true 20%.
    QCOMPARE(slider->value(), 30);
    QCOMPARE(page->findChild<QLabel *>("lbFanSpeed")->text(), QStringLiteral("20%"));

    // Releasing the slider sends the slider's value at once.
    const qint64 since = m_room.mark();
    // Clicks two pixels from the right edge. The exact value depends on the slider's width, so the
    // test compares the command with the slider and asks only for more than 90.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, slider->height() / 2));
    QVERIFY(m_room.waitCommands("fan", "set", since));
    QCOMPARE(m_room.commands("fan", "set", since).first().value("data").toInt(), slider->value());
    QVERIFY(slider->value() > 90);

    // Restore defaults: the model key, "V4.0" and fan 80 sent at once; nothing else.
    const qint64 defaults = m_room.mark();
    page->findChild<QPushButton *>("pbDefault")->click();
    QCOMPARE(page->findChild<QLineEdit *>("leModel")->text(), QStringLiteral("KY-R"));
    QCOMPARE(page->findChild<QLineEdit *>("leLubo")->text(), QStringLiteral("V4.0"));
    QCOMPARE(slider->value(), 80);
    QVERIFY(m_room.waitCommands("fan", "set", defaults));
    QCOMPARE(m_room.commands("fan", "set", defaults).first().value("data").toInt(), 80);
    page->findChild<QPushButton *>("pbClose")->click();
    QTRY_VERIFY(page.isNull());
    // The defaults change the text fields only on screen; closing without pbSave must not send
    // them.
    QVERIFY(m_room.commands("device_custom", "set", defaults).isEmpty());
}

void TestKyCustomSetting::holdOnTheModelOpensThePage()
{
    report({{"model", "KY-R"}, {"modelHuman", "Classroom R"}, {"luboVersion", "V5.1"}});
    KyBaseSetting form;
    form.resize(1650, 1008);
    form.show();
    // The disk chart follows the reports; a total of 0 draws the grey bar only.
    auto *chart = form.findChild<KyDiskUseInfo *>("wdDiskInfo");
    QVERIFY(chart);
    // Emits the controller's signal directly, so the chart is tested without an appliance report.
    Q_EMIT KyController::instance()->sgnlDiskUse(0, 5, 5);
    QCOMPARE(chart->values(), (QList<int>{0, 5, 5}));
    QVERIFY(chart->segmentRects().isEmpty());
    // A negative total is taken as 100, whereas the 0 above is kept as it is.
    Q_EMIT KyController::instance()->sgnlDiskUse(-1, 0, 0);
    QCOMPARE(chart->values(), (QList<int>{100, 0, 0}));

    auto *model = form.findChild<QPushButton *>("pbDeviceModel");
    QElapsedTimer held;
    held.start();
    QTest::mousePress(model, Qt::LeftButton);
    QTest::qWait(4000); // four seconds: nothing yet
    QVERIFY(!form.findChild<KyCustomSetting *>());
    // The button is still down: the page has to open from the hold itself, not from the release,
    // roughly four to seven seconds after the press.
    QTRY_VERIFY_WITH_TIMEOUT(form.findChild<KyCustomSetting *>(), 3000);
    // Qt's coarse timers may fire up to 5% early, so for example a hold of 5000 ms would be
    // accepted from 4750 ms.
    QVERIFY(held.elapsed() >= KyBaseSetting::customHoldMs * 95 / 100);
    QTest::mouseRelease(model, Qt::LeftButton);
    auto *page = form.findChild<KyCustomSetting *>();
    QVERIFY(page->isVisible());
    page->findChild<QLineEdit *>("leModel")->setText("Studio One");
    const qint64 since = m_room.mark();
    page->findChild<QPushButton *>("pbSave")->click();
    QVERIFY(m_room.waitCommands("device_custom", "set", since));
    // The name saved in the page must also appear on the form's button, without reopening the
    // form.
    QCOMPARE(model->text(), QStringLiteral("Studio One"));
}

void TestKyCustomSetting::screenshots()
{
    // Sets name and version again, since the appliance's state outlives the tests before this one.
    report({{"model", "KY-R"}, {"modelHuman", "Classroom R"}, {"luboVersion", "V5.1"}});
    auto *page = new KyCustomSetting;
    page->initData();
    page->show();
    KyTest::screenshot(page, "setting-custom");
    page->close();
}

QTEST_MAIN(TestKyCustomSetting)
#include "tst_kycustomsetting.moc"

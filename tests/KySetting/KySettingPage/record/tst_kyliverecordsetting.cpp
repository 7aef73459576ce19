/*
 * Checks the live and recording settings page: how it shows the appliance's encoder values, which
 * input it refuses, and what it sends on saving. Each case sets the same encoder state on the
 * joined appliance and builds a new page, so cases don't depend on one another's edits. The
 * appliance counts key frame intervals in frames and the page shows them in seconds, so many
 * expected numbers follow from a frame rate. Requests are looked up from a mark taken just before
 * the action, which leaves earlier traffic out.
 */
#include "KyJoinedAppliance.h"
#include "data/KySettingHTTP.h"
#include "forms/KySettingForms.h"
#include "record/KyLiveRecordSetting.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QUrlQuery>

namespace {
QUrlQuery query(const QJsonObject &request)
{
    return QUrlQuery(request.value("query").toString());
}
// Fully decoded, so the values compare as plain text even where the query carries them
// percent-encoded. A missing key gives an empty string and so fails the comparison.
QString item(const QJsonObject &request, const char *key)
{
    return query(request).queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}
} // namespace

class TestKyLiveRecordSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void intervals_data();
    void intervals();
    void showsTheAppliancesValues();
    void saveBeforeAnyLiveReplyCountsThirtyFrames();
    void autoEncodingFromAReply();
    void recordReplyWithoutFrameRate();
    void bitrateOutOfRangeSendsNothing();
    void saveSendsFourCommands();
    void fieldsStartOnOneLine_data();
    void fieldsStartOnOneLine();
    void screenshots();

private:
    template<typename W> W *child(const char *name) { return m_page->findChild<W *>(QLatin1String(name)); }
    void setBitrates(int record, int live);

    KyJoinedAppliance m_room{QStringLiteral("10.77.0.41")};
    // Rebuilt by init() and dropped by cleanup(), so a signal emitted on the shared KySettingHTTP
    // reaches no page of an earlier case.
    std::unique_ptr<KyLiveRecordSetting> m_page;
};

void TestKyLiveRecordSetting::initTestCase()
{
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
    QVERIFY(m_room.join());
}

void TestKyLiveRecordSetting::init()
{
    // Each case starts from the same encoders on the appliance.
    QVERIFY(m_room.control().setState("encoder",
        {{"record_data",
             QJsonObject{{"avformat", "mp4"}, {"bitrate", 8000}, {"enctype", "h264"}, {"fps", 30}, {"goplen", 60},
                 {"autouse", false}, {"width", 1920}, {"height", 1080}, {"main_avformat", "mp4"},
                 {"main_bitrate", 12000}, {"main_enctype", "h265"}, {"main_fps", 25}, {"main_goplen", 50},
                 {"main_width", 1920}, {"main_height", 1080}}},
            {"live",
                QJsonArray{QJsonObject{
                               {"name", "main"}, {"w", 1920}, {"h", 1080}, {"bitrate", 4000}, {"gop", 50}, {"fps", 25}},
                    QJsonObject{
                        {"name", "sub0"}, {"w", 1280}, {"h", 720}, {"bitrate", 1500}, {"gop", 30}, {"fps", 30}}}}}));
    // The second preset is the one with defaultState 1. saveSendsFourCommands() expects its
    // "1920*1080,2M" to be sent, so a page that simply took the first preset would fail.
    QVERIFY(m_room.control().setState("cloud",
        {{"public_live_args",
            QJsonArray{QJsonObject{{"id", 1}, {"resolutionInfo", "1280*720,1M"}, {"defaultState", 0}},
                QJsonObject{{"id", 2}, {"resolutionInfo", "1920*1080,2M"}, {"defaultState", 1}}}}}));
    QVERIFY(m_room.control().command("cloud", {{"type", "public_live_args"}, {"cmd", "get"}}));
    // The controller must hold the presets before the page is built, because initPublicLive() is
    // called right after that and nothing waits for it.
    QTRY_COMPARE(KyController::instance()->publicLiveArgs().at(1).toObject().value("defaultState").toInt(), 1);
    m_room.ui.toasts.clear();
    m_page = std::make_unique<KyLiveRecordSetting>();
    m_page->resize(1650, 1008);
    m_page->show();
    m_page->initPublicLive(); // as the tab's refresh does
}

void TestKyLiveRecordSetting::cleanup()
{
    m_page.reset();
}

// Sets both recording boxes to one value and both live boxes to the other. With valid values here,
// a case can then change a single box and know that it alone is at fault.
void TestKyLiveRecordSetting::setBitrates(int record, int live)
{
    child<QSpinBox>("bitrateSb")->setValue(record);
    child<QSpinBox>("mainBitrateSb")->setValue(record);
    child<QSpinBox>("liveBitrateSb")->setValue(live);
    child<QSpinBox>("subLiveBitrateSb")->setValue(live);
}

// Each row checks two conversions: frames at fps give text, and seconds at fps give sent. They
// need not be the inverse of each other.
void TestKyLiveRecordSetting::intervals_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<int>("sent");
    QTest::newRow("half at 30") << 15 << 30 << "0.5"
                                << "0.5" << 15;
    QTest::newRow("two at 30") << 60 << 30 << "2"
                               << "2" << 60;
    // Half a second at 25 fps is 12.5 frames, sent as 13. On the way back 13 / 25 = 0.52 still has
    // to read "0.5", or the saved choice would not be found again in the list.
    QTest::newRow("half at 25 rounds to 13") << 13 << 25 << "0.5"
                                             << "0.5" << 13;
    // 45 / 30 gives "1.5", which the text has to say truthfully although the list offers no such
    // item. The second half of the row is a separate case: "1" at 30 fps is 30 frames.
    QTest::newRow("one and a half is no item") << 45 << 30 << "1.5"
                                               << "1" << 30;
    // With a rate of 0 both directions count 30 fps: 30 frames read "1", and "0.5" is sent as 15.
    // This also keeps the conversion from dividing by zero.
    QTest::newRow("no frame rate counts 30") << 30 << 0 << "1"
                                             << "0.5" << 15;
}

void TestKyLiveRecordSetting::intervals()
{
    QFETCH(int, frames);
    QFETCH(int, fps);
    QFETCH(QString, text);
    QFETCH(QString, seconds);
    QFETCH(int, sent);
    QCOMPARE(KyLiveRecordSetting::intervalText(frames, fps), text);
    QCOMPARE(KyLiveRecordSetting::intervalFrames(seconds, fps), sent);
}

void TestKyLiveRecordSetting::showsTheAppliancesValues()
{
    m_page->requestSettings();
    // The recording values come together in one reply, so waiting for the first of them is enough.
    // The live values come in another, which is waited for separately.
    QTRY_COMPARE(child<QSpinBox>("mainBitrateSb")->value(), 12000);
    QCOMPARE(child<QComboBox>("mainEnctypeCmb")->currentText(), QStringLiteral("H.265"));
    QCOMPARE(child<QComboBox>("MainFpsCmb")->currentText(), QStringLiteral("25"));
    QCOMPARE(child<QComboBox>("mainGOPCmb")->currentText(), QStringLiteral("2")); // 50 frames at 25
    QCOMPARE(child<QSpinBox>("bitrateSb")->value(), 8000);
    QCOMPARE(child<QComboBox>("GOPCmb")->currentText(), QStringLiteral("2"));
    QTRY_COMPARE(child<QSpinBox>("liveBitrateSb")->value(), 4000);
    QCOMPARE(child<QComboBox>("LiveGOPCmb")->currentText(), QStringLiteral("2"));
    // The stream's frame rate is kept as a property on the interval box. The frames shown as "2"
    // are 50 at 25 fps, and the other stream's 30 at 30 fps read "1".
    QCOMPARE(child<QComboBox>("LiveGOPCmb")->property("fps").toInt(), 25);
    QCOMPARE(child<QSpinBox>("subLiveBitrateSb")->value(), 1500);
    QCOMPARE(child<QComboBox>("subLiveGOPCmb")->currentText(), QStringLiteral("1"));
}

void TestKyLiveRecordSetting::autoEncodingFromAReply()
{
    auto *res = child<QComboBox>("resCmb");
    // Emitting the signal stands in for a reply and needs no wait. With autouse set the page shows
    // 4K and locks the fields, whatever resolution the reply names.
    Q_EMIT KySettingHTTP::instance()->sigRecordData(
        {{"autouse", true}, {"width", 1280}, {"height", 720}, {"fps", 30}, {"goplen", 30}});
    QCOMPARE(res->currentText(), QStringLiteral("3840x2160"));
    QVERIFY(!res->isEnabled());
    QVERIFY(!child<QComboBox>("GOPCmb")->isEnabled());
    // Off again: the 4K item goes and the reported resolution comes back.
    QTest::mouseClick(child<QPushButton>("autoBtn"), Qt::LeftButton);
    QCOMPARE(res->findText("3840x2160"), -1);
    QCOMPARE(res->currentText(), QStringLiteral("1280x720"));
    QVERIFY(res->isEnabled());
}

void TestKyLiveRecordSetting::recordReplyWithoutFrameRate()
{
    // No frame rate is given, so 30 is assumed: 15 frames read "0.5" and 60 read "2".
    Q_EMIT KySettingHTTP::instance()->sigRecordData({{"goplen", 15}, {"main_goplen", 60}});
    QCOMPARE(child<QComboBox>("GOPCmb")->currentText(), QStringLiteral("0.5"));
    QCOMPARE(child<QComboBox>("mainGOPCmb")->currentText(), QStringLiteral("2"));
}

void TestKyLiveRecordSetting::bitrateOutOfRangeSendsNothing()
{
    const qint64 since = m_room.mark();
    // The message names both ranges, whichever box is wrong.
    const QString refusal = QStringLiteral("Record Bitrate 1000-40000,Live Bitrate 500-6000");
    struct Case
    {
        const char *box;
        int value;
    };
    // Each value lies just one step outside its range. QSpinBox cuts values to its own limits, so
    // the boxes themselves must allow these for the refusal to be reached at all.
    for (const Case &c : {Case{"bitrateSb", 999}, Case{"mainBitrateSb", 40001}, Case{"liveBitrateSb", 499},
             Case{"subLiveBitrateSb", 6001}}) {
        // All four boxes go back to the lowest accepted values, so only the box under test is out
        // of range.
        setBitrates(1000, 500);
        child<QSpinBox>(c.box)->setValue(c.value);
        m_room.ui.toasts.clear();
        QTest::mouseClick(child<QPushButton>("saveBtn"), Qt::LeftButton);
        QVERIFY2(m_room.toastTexts() == QStringList{refusal}, c.box);
    }
    // The bounds themselves are taken; this save is the only one the appliance sees.
    setBitrates(40000, 6000);
    QTest::mouseClick(child<QPushButton>("saveBtn"), Qt::LeftButton);
    QVERIFY(m_room.waitRequests("/action/setrecorddata", since));
    QVERIFY(m_room.waitRequests("/action/setlive", since, 2));
    // The mark was taken before the four refused saves. A single request since then shows that
    // none of them sent anything.
    QCOMPARE(m_room.requests("/action/setrecorddata", since).size(), 1);
}

void TestKyLiveRecordSetting::saveSendsFourCommands()
{
    m_page->requestSettings();
    m_page->initPublicLive();
    // The edits below must come after the reply, which would otherwise overwrite them.
    QTRY_COMPARE(child<QSpinBox>("liveBitrateSb")->value(), 4000);
    child<QComboBox>("mainResCmb")->setCurrentText("352x288");
    child<QComboBox>("MainFpsCmb")->setCurrentText("25");
    child<QComboBox>("mainGOPCmb")->setCurrentText("0.5");
    child<QComboBox>("LiveGOPCmb")->setCurrentText("0.5");
    child<QComboBox>("avformatCmb")->setCurrentText("TS");
    child<QSpinBox>("mainBitrateSb")->setValue(20000);
    // Taken after the page has loaded and been edited, so only the traffic of the save counts.
    const qint64 since = m_room.mark();
    QTest::mouseClick(child<QPushButton>("saveBtn"), Qt::LeftButton);
    QCOMPARE(m_room.toastTexts().last(), QStringLiteral("Saved"));

    QVERIFY(m_room.waitRequests("/action/setrecorddata", since));
    const QJsonObject record = m_room.requests("/action/setrecorddata", since).first();
    QCOMPARE(item(record, "main_width"), QStringLiteral("352"));
    QCOMPARE(item(record, "main_height"), QStringLiteral("288"));
    QCOMPARE(item(record, "main_goplen"), QStringLiteral("13")); // 0.5 s at 25 fps, to the nearest frame
    QCOMPARE(item(record, "main_bitrate"), QStringLiteral("20000"));
    QCOMPARE(item(record, "avformat"), QStringLiteral("ts"));
    QCOMPARE(item(record, "autouse"), QStringLiteral("false"));
    QVERIFY(m_room.waitRequests("/action/setlive", since, 2));
    const QList<QJsonObject> live = m_room.requests("/action/setlive", since);
    // The two streams are sent in a fixed order, "main" and then "sub0", each with a request of
    // its own.
    QCOMPARE(item(live.at(0), "name"), QStringLiteral("main"));
    QCOMPARE(item(live.at(0), "gop"), QStringLiteral("13")); // the stream runs at 25 fps
    QCOMPARE(item(live.at(1), "name"), QStringLiteral("sub0"));
    QVERIFY(m_room.waitCommands("public_live_args", "set", since));
    QCOMPARE(m_room.commands("public_live_args", "set", since).first().value("data").toObject().value("resolution"),
        QJsonValue("1920*1080,2M")); // the preset the appliance marks as in use

    // What the appliance now holds reads back into the same items.
    QVERIFY(m_room.waitRequests("/action/getrecorddata", since));
    // A new page has none of the edits made above, so what it shows comes from the appliance. The
    // interval makes the full round trip: "0.5" was sent as 13 frames, and 13 at 25 fps reads
    // "0.5" again.
    KyLiveRecordSetting fresh;
    fresh.requestSettings();
    QTRY_COMPARE(fresh.findChild<QComboBox *>("mainResCmb")->currentText(), QStringLiteral("352x288"));
    QCOMPARE(fresh.findChild<QComboBox *>("mainGOPCmb")->currentText(), QStringLiteral("0.5"));
    QCOMPARE(fresh.findChild<QComboBox *>("avformatCmb")->currentText(), QStringLiteral("TS"));
}

void TestKyLiveRecordSetting::saveBeforeAnyLiveReplyCountsThirtyFrames()
{
    // The page has not asked for its settings, so the bitrates are set by hand to values inside
    // both ranges; otherwise the save could be refused before anything was sent.
    setBitrates(8000, 2000);
    const qint64 since = m_room.mark();
    QTest::mouseClick(child<QPushButton>("saveBtn"), Qt::LeftButton);
    QVERIFY(m_room.waitRequests("/action/setlive", since, 2));
    // Both streams are checked, as no reply has given either of them a frame rate: 0.5 s at 30 fps
    // is 15 frames.
    for (const QJsonObject &stream : m_room.requests("/action/setlive", since))
        QCOMPARE(item(stream, "gop"), QStringLiteral("15")); // "0.5" at the assumed 30 fps, not 0
}

void TestKyLiveRecordSetting::fieldsStartOnOneLine_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"zh_CN", "en_US", "it_IT", "ja_JP", "ko_KR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The longest caption of a language ("Intervallo fotogrammi chiave") moves the fields of every
// panel with it, so that the page's fields still start on one line. The help icons lie on the
// card's own colour, without a square of another behind them.
void TestKyLiveRecordSetting::fieldsStartOnOneLine()
{
    QFETCH(QString, language);
    QVERIFY(KyTest::useLanguage(language));
    auto *page = new KyLiveRecordSetting;
    KyFormHost host(page);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Gives a field's left edge in the coordinates of the card around it, however deeply it is
    // nested. Without such a card the result is -1, which the check on the first field catches.
    auto inCard = [](QWidget *field) {
        QWidget *card = field->parentWidget();
        while (card && card->objectName() != QLatin1String("card"))
            card = card->parentWidget();
        return card ? field->mapTo(card, QPoint()).x() : -1;
    };
    const int at = inCard(page->findChild<QWidget *>("mainResCmb"));
    QVERIFY(at > 0);
    for (const char *name : {"MainFpsCmb", "mainAvformatCmb", "mainEnctypeCmb", "mainGOPCmb", "resCmb", "GOPCmb",
             "liveResCmb", "LiveGOPCmb", "subLiveResCmb", "subLiveGOPCmb", "cbPublicLive"})
        QVERIFY2(inCard(page->findChild<QWidget *>(name)) == at, name);
    // A bitrate box sits inside a wrapper, and it is the wrapper's left edge that has to line up
    // with the other fields.
    for (const char *name : {"mainBitrateSb", "liveBitrateSb", "subLiveBitrateSb"})
        QVERIFY2(inCard(page->findChild<QWidget *>(name)->parentWidget()) == at, name);

    const QImage shot = host.grab().toImage();
    for (const char *name : {"helpBtn", "helpBtn1"}) {
        auto *help = page->findChild<QPushButton *>(name);
        // Compares a pixel just inside the button's corner with one 4 px to the right of the
        // button, at the same height. Equal colours mean that the button paints no background of
        // its own there.
        const QPoint corner = help->mapTo(&host, QPoint(1, 1));
        const QPoint beside = help->mapTo(&host, QPoint(help->width() + 4, 1));
        QVERIFY2(shot.pixelColor(corner) == shot.pixelColor(beside), name);
    }
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

void TestKyLiveRecordSetting::screenshots()
{
    m_page->requestSettings();
    m_page->initPublicLive();
    QTRY_COMPARE(child<QSpinBox>("liveBitrateSb")->value(), 4000);
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        // Each language gets a page built after the switch. It has to load its own values, and the
        // wait for the main stream's 4000 keeps an empty form out of the picture.
        auto *page = new KyLiveRecordSetting;
        KyFormHost host(page);
        host.show();
        page->requestSettings();
        page->initPublicLive();
        QTRY_COMPARE(page->findChild<QSpinBox *>("liveBitrateSb")->value(), 4000);
        KyTest::screenshot(&host, "setting-liverecord-" + language);
    }
    // The language applies to the whole program, so it is set back once the pictures are taken.
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

QTEST_MAIN(TestKyLiveRecordSetting)
#include "tst_kyliverecordsetting.moc"

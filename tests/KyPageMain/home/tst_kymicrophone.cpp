#include "KyJoinedAppliance.h"
#include "core/KyCoreIPC.h"
#include "live/KyVolumeCtrlWidget.h"
#include "shell/KyMainWidget.h"

#include <QImage>
#include <QStackedWidget>

// The microphone control of the live and keying pages against the simulated appliance: a tap
// mutes or unmutes the room's input, and what the appliance reports is what both pages show.
class TestKyMicrophone : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tapsSwitchTheInputMute();
    void applianceReportsShowOnEveryPage();

private:
    KyVolumeCtrlWidget *volume(PageType page) const
    {
        return m_window->page(page)->findChild<KyVolumeCtrlWidget *>(QStringLiteral("volumeWidget"));
    }
    void show(PageType page)
    {
        KyCoreIPC::instance()->setCurPageType(page);
        m_window->changePage(page, {}, false);
    }
    // The mute values the appliance was asked for after `since`, in order.
    QStringList muteRequests(qint64 since)
    {
        QStringList out;
        for (const QJsonObject &r : m_room.requests(QStringLiteral("/action/setaudioinputvolume"), since))
            out << r.value(QStringLiteral("query")).toString();
        return out;
    }
    // The lit bars of the wedge as drawn, from the tallest down; -1 when the lit ones are not
    // the short end of the wedge. The shortest bar lies almost wholly outside the wedge.
    static int litBars(KyVolumeCtrlWidget *widget)
    {
        const QImage image = widget->grab().toImage();
        const double right = widget->width() - 26, b = right / 9;
        const int y = widget->height() / 4 + widget->height() / 2 - 1;
        int lit = 0;
        bool gap = false;
        for (int i = 2; i <= 9; ++i) {
            const QColor c = image.pixelColor(int(right - i * b + 0.75 * b), y);
            const bool green = qAbs(c.red() - 0x07) < 40 && qAbs(c.green() - 0xA8) < 40 && qAbs(c.blue() - 0x72) < 40;
            if (green && gap)
                return -1;
            gap = gap || !green;
            lit += green;
        }
        return lit;
    }
    bool bothShow(int lit)
    {
        return KyTest::waitFor([&] { return litBars(volume(Page_Live)) == lit && litBars(volume(Page_VK)) == lit; });
    }
    bool applianceMuted()
    {
        return m_room.control().state("zududo").value("involume").toObject().value("mute").toBool();
    }

    KyJoinedAppliance m_room{QStringLiteral("10.77.0.48")};
    KyMainWidget *m_window = nullptr;
};

void TestKyMicrophone::initTestCase()
{
    QVERIFY(KyTest::useLanguage("en_US"));
    qApp->setProperty("appScale", 1);
    QVERIFY(m_room.join());
    m_window = new KyMainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(volume(Page_Live) && volume(Page_VK) && volume(Page_Live) != volume(Page_VK));
    // A level the wedge can show; the appliance's level reports reach every page.
    QVERIFY(m_room.control().injectRaw("kynvr/3588/notify/audio/db", R"({"db":7})"));
    QVERIFY(bothShow(6));
}

void TestKyMicrophone::tapsSwitchTheInputMute()
{
    QVERIFY(!applianceMuted());
    show(Page_Live);
    const qint64 since = m_room.mark();
    QTest::mouseClick(volume(Page_Live), Qt::LeftButton);
    QVERIFY(m_room.waitRequests("/action/setaudioinputvolume", since));
    QCOMPARE(muteRequests(since), QStringList{"mute=true"});
    QTRY_VERIFY(applianceMuted());
    QVERIFY(bothShow(0));

    // The keying page's control is the same microphone: its tap unmutes.
    show(Page_VK);
    QTest::mouseClick(volume(Page_VK), Qt::LeftButton);
    QVERIFY(m_room.waitRequests("/action/setaudioinputvolume", since, 2));
    QCOMPARE(muteRequests(since), (QStringList{"mute=true", "mute=false"}));
    QTRY_VERIFY(!applianceMuted());
    QVERIFY(bothShow(6));
    show(Page_Home);
}

void TestKyMicrophone::applianceReportsShowOnEveryPage()
{
    // Another surface mutes and unmutes the room; this program only shows it.
    for (const bool mute : {true, false}) {
        QVERIFY(m_room.control().command("zududo",
            {{"type", "http"}, {"cmd", "post"},
                {"data",
                    QJsonObject{{"api", "/action/setaudioinputvolume"}, {"query", mute ? "mute=true" : "mute=false"},
                        {"appid", "other-panel"}}}}));
        QVERIFY(bothShow(mute ? 0 : 6));
        QCOMPARE(KyVolumeCtrlWidget::isMute(), mute);
    }
    // A quiet room lights fewer bars, on every page.
    QVERIFY(m_room.control().injectRaw("kynvr/3588/notify/audio/db", R"({"db":3})"));
    QVERIFY(bothShow(2));
}

QTEST_MAIN(TestKyMicrophone)
#include "tst_kymicrophone.moc"

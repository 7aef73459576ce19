/*
 * Drives the audio settings page as a user would and checks both directions of its link to a
 * simulated appliance: clicks are verified in the appliance's journal, and appliance states are
 * verified in the page's widgets. The slots run in the order they are declared and share one page
 * and one appliance, so a slot that depends on certain ports first switches the hardware itself.
 * The journal is emptied before a request is expected, because it otherwise still holds what
 * earlier slots sent. The slot that stops the broker comes last, since it does not wait for the
 * link to return.
 */
#include "KyInputsFixture.h"

#include "audio/KyAudioSetting2.h"
#include "audio/KyAudioSoundWaveWgt.h"
#include "controls/KyElementSlider.h"
#include "core/KyCoreIPC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtEndian>

namespace {
// n samples of one value, little-endian.
QByteArray pcm(int n, qint16 value)
{
    // The buffer can start uninitialised because the loop writes each of its 2 * n bytes. pcm(161,
    // 4000) gives 322 bytes, the pair A0 0F repeated (4000 is 0x0FA0), whatever the byte order of
    // the host.
    QByteArray bytes(n * 2, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        qToLittleEndian<qint16>(value, bytes.data() + 2 * i);
    return bytes;
}
} // namespace

// The audio tab against a simulated appliance: its ports per model line and module, what Save
// sends, the volumes, the input and output tests and the pairing.
class TstKyAudioSetting : public QObject
{
    Q_OBJECT
    KyInputsFixture m_room{"10.77.0.41"};
    // Built in initTestCase, after the language is chosen, and released in cleanupTestCase while
    // the fixture it talks through still exists.
    std::unique_ptr<KyAudioSetting2> m_page;

    // The callers dereference the result directly, so a name passed here must exist on the page
    // with exactly that widget type; findChild gives null otherwise.
    template<typename T> T *child(const char *name) { return m_page->findChild<T *>(QLatin1String(name)); }
    QCheckBox *box(const char *name) { return child<QCheckBox>(name); }
    // isVisibleTo takes hidden parents below the page into account but not whether the page itself
    // is on screen, so a box inside a hidden group counts as hidden.
    bool shown(const char *name) { return child<QWidget>(name)->isVisibleTo(m_page.get()); }

    // Switches the appliance's hardware and waits until the page has laid itself out for it.
    bool useHardware(const QString &model, int audioType, int hardType)
    {
        // The spy is set up before the state changes, so a report that arrives while setState is
        // still at work is counted too.
        QSignalSpy layout(KyController::instance(), &KyController::sgnlDeviceInfoChanged);
        if (!m_room.control().setState(
                "audio_hardware", {{"device", model}, {"audioType", audioType}, {"hardType", hardType}}))
            return false;
        // A signal alone could belong to another report, and matching values alone could be old
        // ones, so both are required. Setting the hardware that is already in place therefore
        // still needs a new signal before this returns true.
        return KyTest::waitFor([&] {
            const QJsonObject info = KyController::instance()->deviceInfo();
            return !layout.isEmpty() && info.value("type").toString() == model
                && info.value("hardType").toInt() == hardType && info.value("audioType").toInt() == audioType;
        });
    }
    QStringList testOutputs()
    {
        QStringList list;
        // The item data holds the port names that the requests use, so the labels play no part in
        // the comparison. Order and duplicates are kept: two entries with AO_USB are expected as
        // two.
        auto *combo = child<QComboBox>("cbOutCheck");
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemData(i).toString();
        return list;
    }

private slots:
    void initTestCase()
    {
        // Later slots compare texts such as "Saved" and "pair", so the language has to be fixed
        // before the page is built.
        QVERIFY(KyTest::useLanguage("en_US"));
        // Created before the appliance's first device report: it must not yet route anything.
        m_page = std::make_unique<KyAudioSetting2>();
        m_page->resize(1720, 1011);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // start() returns only once the controller reports itself online, or false after its
        // timeout, so the slots that follow begin with a working link.
        QVERIFY2(m_room.start(), qPrintable(m_room.output()));
    }

    void saveBeforeAnyDeviceReportRoutesNothing()
    {
        m_room.clear();
        // No event loop runs between building and saving, so no device report comes between.
        auto page = std::make_unique<KyAudioSetting2>();
        QVERIFY(!page->findChild<QWidget *>("wdInSet")->isVisibleTo(page.get()));
        page->findChild<QPushButton *>("saveBtn")->click();
        // Waiting for this post proves that the save got through. Without it the checks for
        // missing port lists would also pass when nothing had arrived yet.
        QVERIFY(m_room.waitRequests("/action/setaianc"));
        QVERIFY(m_room.requests("/action/setaudioinputlist").isEmpty());
        QVERIFY(m_room.requests("/action/setaudiooutputlist").isEmpty());
        // The link's own read of the module may still be on its way; no switch was set.
        QVERIFY(m_room.commands("tools", "ym_audio", "set").isEmpty());
    }

    void portsFollowTheHardware_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("audioType");
        QTest::addColumn<int>("hardType");
        // An empty name means that the board has no input page, and the check for the current page
        // is then skipped.
        QTest::addColumn<QString>("inputPage");
        QTest::addColumn<QStringList>("shownBoxes");
        QTest::addColumn<QStringList>("hiddenBoxes");
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("first board, combined jacks")
            << "general" << 1 << 1 << "pageInTolmera" << QStringList{"cbTIn35Line", "cbYMMic1", "cbYMLine1"}
            << QStringList{"cbTIn35", "cbTInLine", "cbYM35"}
            << QStringList{"AO_USB", "AO_USB", "AO_SPEAKER", "AO_HDMI0", "AO_HDMI1", "AO_LINE0"};
        // An audioType of -1 stands for no module: the module's group is hidden and the outputs
        // hold no AO_USB entry.
        QTest::newRow("first board, separate jacks, no module")
            << "tolmera" << -1 << 2 << "pageInTolmera" << QStringList{"cbTIn35", "cbTInLine"}
            << QStringList{"cbTIn35Line", "wdInSetYM"}
            << QStringList{"AO_SPEAKER", "AO_HDMI0", "AO_HDMI1", "AO_LINE0", "AO_3.5MM"};
        QTest::newRow("second board, module variant 3")
            << "varosek" << 3 << 0 << "pageInVarosek"
            << QStringList{"cbVInTypeC", "cbYM35", "cbYMDMIC", "cbYMWirelessMic"}
            << QStringList{"cbYMMic1", "cbYMLine2"}
            << QStringList{"AO_USB", "AO_USB", "AO_LINE0", "AO_LINE1", "AO_HDMI0", "AO_HDMI1"};
        // The next row depends on this one: the board groups and the noise row are hidden here, so
        // that the row after it can show that they return.
        QTest::newRow("no board ports") << "morvel" << 1 << 0 << "" << QStringList{"cbYMLine1"}
                                        << QStringList{"swInSetBoard", "wd35Denoise", "swOutSetBoard"}
                                        << QStringList{"AO_USB", "AO_USB"};
        QTest::newRow("board and noise row come back")
            << "dabrune" << 1 << 0 << "pageInDabrune" << QStringList{"cbDInHDMI", "wd35Denoise"} << QStringList{}
            << QStringList{"AO_USB", "AO_USB", "AO_HDMI0", "AO_HDMI1"};
    }
    void portsFollowTheHardware()
    {
        QFETCH(QString, model);
        QFETCH(int, audioType);
        QFETCH(int, hardType);
        QFETCH(QString, inputPage);
        QFETCH(QStringList, shownBoxes);
        QFETCH(QStringList, hiddenBoxes);
        QFETCH(QStringList, outputs);
        QVERIFY(useHardware(model, audioType, hardType));
        QVERIFY(shown("wdInSet") && shown("wdOutSet"));
        // With no board ports the stack is hidden, and its current page would merely be left over
        // from an earlier board.
        if (!inputPage.isEmpty())
            QCOMPARE(child<QStackedWidget>("swInSetBoard")->currentWidget()->objectName(), inputPage);
        for (const QString &name : shownBoxes)
            QVERIFY2(shown(qPrintable(name)), qPrintable(name));
        for (const QString &name : hiddenBoxes)
            QVERIFY2(!shown(qPrintable(name)), qPrintable(name));
        // The whole list is compared, so a port in the wrong place or one entry too many fails as
        // well.
        QCOMPARE(testOutputs(), outputs);
    }

    // Ticks go out on Save and come back from the appliance on the next refresh.
    void ticksRoundTrip()
    {
        QVERIFY(useHardware("varosek", 1, 0));
        // The page is first filled from the appliance, then the listed boxes are set one way or
        // the other, so the lists expected below do not depend on what the appliance held.
        m_page->initData();
        for (const char *name : {"cbVInLine2", "cbVInTypeC", "cbVOutHDMI2", "cbYMLine1"})
            box(name)->setChecked(true);
        for (const char *name : {"cbVIn35", "cbVInLine1", "cbVInHDMI", "cbVOutLine1", "cbVOutLine2", "cbVOutHDMI1"})
            box(name)->setChecked(false);
        m_room.clear();
        child<QPushButton>("saveBtn")->click();
        // Only the output list is awaited and the input list is read straight after it, so this
        // relies on the page posting the inputs first.
        QVERIFY(m_room.waitRequests("/action/setaudiooutputlist"));
        // The board's boxes count from one and its port names from zero: cbVInLine2 becomes
        // AI_LINE1 and cbVOutHDMI2 becomes AO_HDMI1. Several ports are joined with a bar.
        QCOMPARE(KyInputsFixture::item(m_room.requests("/action/setaudioinputlist").last(), "list"),
            QString("AI_LINE1|AI_TYPEC"));
        QCOMPARE(
            KyInputsFixture::item(m_room.requests("/action/setaudiooutputlist").last(), "list"), QString("AO_HDMI1"));
        // The module's switches go to another application as a command of their own, outside the
        // tunnelled posts, so they need a separate wait.
        QVERIFY(KyTest::waitFor([&] { return !m_room.commands("tools", "ym_audio", "set").isEmpty(); }));
        const QJsonObject module = m_room.commands("tools", "ym_audio", "set").last().value("data").toObject();
        // The size is checked because toBool() also reads a missing key as false: the command has
        // to carry its switches that are off as well. The module's keys count from one like the
        // boxes, so cbYMLine1 sets eLineIn1.
        QCOMPARE(module.size(), 31);
        QVERIFY(module.value("eLineIn1").toBool());
        // A hidden box counts as off.
        QVERIFY(!module.value("e35_LineIn").toBool());
        QVERIFY(m_room.toastTexts().contains("Saved"));

        // The ticks are taken away by hand, so that those found after initData can only have come
        // from what was saved.
        for (const char *name : {"cbVInLine2", "cbVInTypeC", "cbVOutHDMI2", "cbYMLine1"})
            box(name)->setChecked(false);
        // The checks follow initData without a wait, so the saved ports must be back in the cache
        // before it is called.
        QVERIFY(KyTest::waitFor([] { return KyCoreIPC::instance()->soundAnc().value("AI_LINE1").toBool(); }));
        m_page->initData();
        for (const char *name : {"cbVInLine2", "cbVInTypeC", "cbVOutHDMI2", "cbYMLine1"})
            QVERIFY2(box(name)->isChecked(), name);
        QVERIFY(!box("cbVInLine1")->isChecked());
        QVERIFY(child<QWidget>("wdInSetYMLine1Ctrl")->isEnabled());
    }

    void moduleSourceClickClearsItsSwitches()
    {
        QVERIFY(useHardware("general", 1, 1));
        QCheckBox *source = box("cbYMLine2");
        source->setChecked(true);
        // setChecked does not emit clicked, so the group is enabled by hand to reach the state a
        // user's click would have left.
        child<QWidget>("wdInSetYMLine2Ctrl")->setEnabled(true);
        box("cbYMLine2Echo")->setChecked(true);
        box("cbYMLine2Playout")->setChecked(true);
        // A check box reacts only on its indicator and text. In a wide box the middle may lie
        // outside both, hence the fixed point near the left edge.
        QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(15, source->height() / 2));
        QVERIFY(!source->isChecked());
        QVERIFY(!box("cbYMLine2Echo")->isChecked() && !box("cbYMLine2Playout")->isChecked());
        QVERIFY(!child<QWidget>("wdInSetYMLine2Ctrl")->isEnabled());
    }

    // A plain tap emits no move: the label must still show what was sent.
    void tapSendsAndLabelsTheVolume()
    {
        auto *slider = child<KyElementSlider>("soundOutSlider");
        m_room.clear();
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 4, slider->height() / 2));
        const int v = slider->value();
        // Rules out a slider that stayed at zero, for which label and request could agree without
        // the tap having worked.
        QVERIFY(v > 0);
        // The label shows twice the slider's value while the request carries the value itself: at
        // 12 the label reads "24%" and the volume sent is 12.
        QCOMPARE(child<QLabel>("lbSoundOutVol")->text(), QString("%1%").arg(2 * v));
        QVERIFY(m_room.waitRequests("/action/setaudiooutputvolume"));
        QCOMPARE(KyInputsFixture::item(m_room.requests("/action/setaudiooutputvolume").last(), "volume").toInt(), v);
    }

    void levels_data()
    {
        QTest::addColumn<int>("sample");
        QTest::addColumn<int>("level");
        // The expected levels fit 20 * log10(2 * sample) cut to whole decibels: 15 gives 29.5,
        // which lies under the floor of 30 and becomes 0, 16 gives 30.1 and 32767 gives 96.3. Zero
        // and negative samples have no logarithm and count as 0.
        QTest::newRow("negative") << -3000 << 0;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("below 30 dB") << 15 << 0;
        QTest::newRow("30 dB") << 16 << 30;
        QTest::newRow("full scale") << 32767 << 96;
    }
    void levels()
    {
        QFETCH(int, sample);
        QFETCH(int, level);
        QCOMPARE(KyAudioSetting2::levelOf(qint16(sample)), level);
    }

    // A block gives one history sample per 160; a new block starts over at its first sample.
    void blocksFeedTheHistory()
    {
        auto *test = child<QPushButton>("pbTestIn");
        test->click();
        QVERIFY(m_page->isDetecting());
        // The block is handed in through the signal the page listens to. 161 is the smallest size
        // that yields two history samples, those at positions 0 and 160.
        Q_EMIT KyCoreIPC::instance()->sgnlSoundInPCM(pcm(161, 4000));
        QVERIFY(KyTest::waitFor([&] { return m_page->levelHistory().size() == 2; }));
        QTest::qWait(5 * KyAudioSetting2::waveTickMs);
        QCOMPARE(m_page->levelHistory().size(), 2); // used up: nothing more until the next block
        // 160 samples yield just the one at position 0. A read position carried over from the
        // previous block would already lie past the end, and the history would stay at two.
        Q_EMIT KyCoreIPC::instance()->sgnlSoundInPCM(pcm(160, 9000));
        QVERIFY(KyTest::waitFor([&] { return m_page->levelHistory().size() == 3; }));
        QCOMPARE(m_page->levelHistory().last(), qint16(9000));
        QCOMPARE(child<QProgressBar>("barDB")->value(), KyAudioSetting2::levelOf(9000));
        test->click();
        QVERIFY(m_page->levelHistory().isEmpty());
        QCOMPARE(child<QProgressBar>("barDB")->value(), 0);
    }

    // The appliance's tone reaches the bar and the waveform; leaving stops timer and stream.
    void toneMovesBarAndWave()
    {
        QVERIFY(m_room.control().setState("audio_hardware", {{"tone", true}}));
        child<QPushButton>("pbTestIn")->click();
        QVERIFY(KyTest::waitFor([&] { return child<QProgressBar>("barDB")->value() > 60; }));
        QVERIFY(KyTest::waitFor([&] {
            const auto &h = child<KyAudioSoundWaveWgt>("wdWave")->samples();
            // The size is tested first, so max_element is not dereferenced on an empty history.
            return h.size() > 20 && *std::max_element(h.begin(), h.end()) > 4000;
        }));
        m_page->stopDetect();
        QVERIFY(!m_page->isDetecting());
        QVERIFY(!m_page->waveTimerActive());
        QVERIFY(child<KyAudioSoundWaveWgt>("wdWave")->samples().isEmpty());
        // Unsubscribed: the tone no longer arrives.
        QSignalSpy blocks(KyCoreIPC::instance(), &KyCoreIPC::sgnlSoundInPCM);
        // The appliance's tone is still switched on during this wait, so a count of zero shows
        // that the stream was ended and not that the source was silent.
        QTest::qWait(400);
        QCOMPARE(blocks.count(), 0);
        QVERIFY(m_room.control().setState("audio_hardware", {{"tone", false}}));
    }

    // The line spans the whole widget: full-scale samples reach its top and bottom rows, and it
    // runs from the left edge to the last point drawn (the painter's own clip cuts nothing off).
    void waveLineFillsTheWidget()
    {
        KyAudioSoundWaveWgt wave;
        wave.resize(700, 180);
        QList<qint16> samples;
        // The sign changes with each sample, so the line swings over its full height again and
        // again across the width.
        for (int i = 0; i < KyAudioSoundWaveWgt::historySamples; ++i)
            samples.append(i % 2 ? qint16(-16000) : qint16(16000));
        wave.setData(samples);
        QImage picture(wave.size(), QImage::Format_RGB32);
        picture.fill(Qt::black);
        wave.render(&picture);
        // Only pixels of exactly this colour count; edge pixels blended with the black background
        // are passed over.
        const QRgb line = qRgb(31, 116, 251);
        // The bounds start outside the picture on the opposite side, so the first hit replaces all
        // four. If nothing is drawn, top stays at 180 and bottom at -1, and the check fails.
        int top = picture.height(), bottom = -1, left = picture.width(), right = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != line)
                    continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // 16000 of 32768 moves the line by 0.49 of the height from the middle.
        QVERIFY2(top <= 3 && bottom >= 176, qPrintable(QStringLiteral("rows %1..%2").arg(top).arg(bottom)));
        // n samples give n - 1 points: the last is drawn at 298 of 300 steps.
        QVERIFY2(left == 0 && right >= 693, qPrintable(QStringLiteral("columns %1..%2").arg(left).arg(right)));
    }

    // The stop names the port that was started, whatever a device report did to the list.
    void outputTestStopsThePortItStarted()
    {
        QVERIFY(useHardware("dabrune", -1, 0));
        auto *combo = child<QComboBox>("cbOutCheck");
        // The port is found by its data because its row differs from board to board.
        combo->setCurrentIndex(combo->findData("AO_HDMI1"));
        m_room.clear();
        child<QPushButton>("pbTestOut")->click();
        QVERIFY(!combo->isEnabled());
        QVERIFY(m_room.waitRequests("/action/actaudioplaydemo"));
        // The hardware changes while the output test is running, which rebuilds the list under it.
        // A stop that looked at the combo now could name another port.
        QVERIFY(useHardware("varosek", 1, 0));
        m_page->stopDetect();
        // The journal was not cleared after the start, so the stop is the second request of this
        // path.
        QVERIFY(m_room.waitRequests("/action/actaudioplaydemo", 2));
        const QUrlQuery stop = m_room.requests("/action/actaudioplaydemo").last();
        QCOMPARE(KyInputsFixture::item(stop, "act"), QString("stop"));
        QCOMPARE(KyInputsFixture::item(stop, "name"), QString("AO_HDMI1"));
        QVERIFY(combo->isEnabled());
        QVERIFY(!child<QPushButton>("pbTestOut")->isChecked());
    }

    void pairing()
    {
        auto *pair = child<QPushButton>("pbWirelessPair");
        m_room.clear();
        pair->click();
        // The answer needs the event loop, which first runs in the wait below, so these two checks
        // see the button while pairing is still open.
        QVERIFY(!pair->isEnabled());
        QCOMPARE(pair->text(), QString("pairing"));
        QVERIFY(KyTest::waitFor([&] { return pair->isEnabled(); }));
        QCOMPARE(pair->text(), QString("pair"));
        QVERIFY(m_room.toastTexts().contains("Pairing successful"));
    }

    void screenshots()
    {
        QVERIFY(useHardware("general", 1, 2));
        m_page->initData();
        for (const QString &language : {QString("en_US"), QString("zh_CN")}) {
            QVERIFY(KyTest::useLanguage(language));
            // The host's layout takes ownership of the page, and both go at the end of each pass.
            auto *page = new KyAudioSetting2;
            const auto host = KyInputsFixture::host(page);
            // The new page was not there for the last device report, so the signal is repeated by
            // hand to make it lay out its ports.
            Q_EMIT KyController::instance()->sgnlDeviceInfoChanged(KyController::instance()->deviceInfo());
            page->initData();
            QVERIFY(QTest::qWaitForWindowExposed(host.get()));
            KyTest::screenshot(host.get(), "settings_audio_" + language);
        }
        QVERIFY(KyTest::useLanguage("en_US"));
    }

    // Offline nothing goes out: the command would be lost.
    void offlineSaveSendsNothing()
    {
        QVERIFY(m_room.control().broker("stop"));
        QVERIFY(KyTest::waitFor([] { return !KyController::instance()->isOnline(); }, 10000));
        // Only the toasts are dropped, so that one raised when the connection was lost is not
        // taken for the answer to the save.
        m_room.ui.toasts.clear();
        child<QPushButton>("saveBtn")->click();
        QVERIFY(m_room.toastTexts().contains("Network not connected"));
        QVERIFY(m_room.lastToastIsError());
        // Nothing waits here for the link to come back. A slot added after this one has to wait
        // until the controller is online again.
        QVERIFY(m_room.control().broker("start"));
    }

    void cleanupTestCase() { m_page.reset(); }
};

QTEST_MAIN(TstKyAudioSetting)
#include "tst_kyaudiosetting.moc"

/*
 * Runs a Qt Test suite against the process-wide KyCoreHttp, KyCoreIPC, KyCoreMqtt and KyController
 * singletons, feeding them hand-written JSON in place of core traffic. Replies go in through
 * parse() and messages through onMqttRecv(); the tests then read the mirror's getters or count
 * signals, most of them emitted by KyCoreIPC. Because the singletons outlive each test, init()
 * resets the page state and selects Page_Live before every test function and data row. State
 * outside that reset can carry over, so tests that depend on it first send their own starting
 * values.
 */
#include "KyTestSupport.h"
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "core/KyCoreMqtt.h"
#include "link/KyController.h"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>

using namespace KyCoreIPCDef;

namespace {

// The same object is handed to all tests, so whatever one of them stores is still there for the
// next unless the page reset or a later reply replaces it.
KyCoreHttp *mirror()
{
    return KyCoreHttp::instance();
}

// Malformed text gives an empty object and no error. A typo in one of the raw literals would
// therefore silently turn that case into the "{}" reply, so keep the literals valid JSON.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Reduces the recorded emissions to the Param each one carried, in order of emission. Comparing
// the whole list checks the order and the absence of extra signals, not just that the expected one
// came.
QList<Param> params(const QSignalSpy &spy)
{
    QList<Param> list;
    // The Param is the second argument of sgnlParamChanged, hence index 1; a change to the
    // signal's argument order has to be followed here.
    for (const QList<QVariant> &args : spy)
        list.append(args.at(1).value<Param>());
    return list;
}

} // namespace

// The mirror on its own, without an appliance: conversions, reply routes and the faults that
// were mended in them.
class TstKyCoreMirror : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once, before the first test. The id set here is the one that echoRule()
    // later sends as its "own echo", so the two strings must stay equal.
    void initTestCase()
    {
        // Set ahead of the mirror's init() so that the id is in place before the mirror starts up.
        qApp->setProperty("appgui_id", QStringLiteral("panel-self"));
        mirror()->init();
    }

    // QTest finds this slot by its name and runs it before each test function and again before
    // each data row.
    void init()
    {
        // Reset first, then choose the page: a reset through the facade leaves the mirror on
        // Page_Home, as resetClearsDeviceRecords() expects, so the other order could lose the
        // page.
        mirror()->resetPageState();
        mirror()->setCurPageType(Page_Live);
    }

    // The two scales run in opposite directions: a high percentage is a small core value. Every
    // whole percentage has to survive the trip out and back, or a slider would shift by itself
    // after the core's answer.
    void motionSensitivityRoundTrip()
    {
        for (int percent = 0; percent <= 100; ++percent)
            QCOMPARE(KyCoreHttp::mdSensitivityFromCore(KyCoreHttp::mdSensitivityToCore(percent)), percent);
        QCOMPARE(KyCoreHttp::mdSensitivityToCore(100), 50);
        // One percent is worth about ten thousand core units: 10049 - 50 = 9999. The fixed figures
        // matter because a round trip alone would also pass with a wrong but reversible scale.
        QCOMPARE(KyCoreHttp::mdSensitivityToCore(99), 10049);
        // Input below 0 is clamped to the insensitive end and does not run past 1000000.
        QCOMPARE(KyCoreHttp::mdSensitivityToCore(-5), 1000000);
        QCOMPARE(KyCoreHttp::mdSensitivityFromCore(50), 100);
        QCOMPARE(KyCoreHttp::mdSensitivityFromCore(1000000), 0);
        // A value that none of the whole percentages has to produce, close to the middle of the
        // range. It pins the rounding for foreign values: 51 is expected, not 50.
        QCOMPARE(KyCoreHttp::mdSensitivityFromCore(500000), 51);
    }

    // The mirror keeps the volume in half steps, so stored values are twice the core's: 22.5
    // becomes 45 and 30 becomes 60.
    void inputVolumeHalves_data()
    {
        QTest::addColumn<QJsonValue>("core");
        QTest::addColumn<int>("stored");
        QTest::newRow("half step") << QJsonValue(22.5) << 45;
        QTest::newRow("as text") << QJsonValue(QStringLiteral("22.5")) << 45;
        QTest::newRow("whole") << QJsonValue(30) << 60;
        // Doubling 61 gives 122, which is cut to the maximum of 120.
        QTest::newRow("above the maximum") << QJsonValue(61) << 120;
        // A default QJsonValue is null; it must be stored as 0 and not leave the previous row's
        // 120 standing.
        QTest::newRow("missing") << QJsonValue() << 0;
        // 1e300 does not fit an int, so the limit has to be applied before the conversion; casting
        // first would be undefined behaviour.
        QTest::newRow("huge") << QJsonValue(1e300) << 120;
    }
    void inputVolumeHalves()
    {
        QFETCH(QJsonValue, core);
        QFETCH(int, stored);
        // The value goes in through the reply route rather than the bare conversion, so the path,
        // the "volume" key and the scaling are checked together.
        mirror()->parse(QStringLiteral("/action/getaudioinputvolume"), {{QStringLiteral("volume"), core}});
        QCOMPARE(mirror()->soundInVolume(), stored);
        // What we send comes back unchanged for every step of the slider.
        for (int v = mirror()->minInVolume(); v <= mirror()->maxInVolume(); ++v)
            QCOMPARE(KyCoreHttp::inputVolumeFromCore(KyCoreHttp::inputVolumeToCore(v)), v);
        // Towards the core the volume is text, with the half kept as ".5" and whole numbers
        // written without a fraction: 120 is "60", not "60.0".
        QCOMPARE(KyCoreHttp::inputVolumeToCore(45), QStringLiteral("22.5"));
        QCOMPARE(KyCoreHttp::inputVolumeToCore(120), QStringLiteral("60"));
    }

    // Every slider position from 0 to 100 must come back exactly after conversion to the core's
    // block and back, so rounding in the two directions has to match.
    void keyingSlidersRoundTrip()
    {
        KyCoreHttp::VKMattingBlock block;
        // These two are set once and the block is then reused for all positions, so a field that
        // paramToBlock() failed to rewrite would keep the previous position's value and show up as
        // a mismatch.
        block.fVMax = 1;
        block.fSMax = 1;
        for (int v = 0; v <= 100; ++v) {
            VKMattingParam p;
            p.noise = p.colorOverflowp = p.blackEnhance = p.foregroundEnhance = p.saturationCompression = v;
            p.edgeSmoothing = v;
            p.blackBorder = v;
            KyCoreHttp::paramToBlock(p, block);
            const VKMattingParam back = KyCoreHttp::blockToParam(block, false);
            // The comparison covers the whole parameter set, and the message names the slider
            // position that failed.
            QVERIFY2(back == p, qPrintable(QString::number(v)));
        }
    }

    // The enhance column holds rounded figures, which is why the check allows a difference of
    // 1e-3. With no samples the expected key is a default, invalid QColor.
    void keyColourFromSamples_data()
    {
        QTest::addColumn<QList<QColor>>("samples");
        QTest::addColumn<QColor>("key");
        QTest::addColumn<double>("enhance");
        QTest::newRow("pure green") << QList<QColor>{QColor(0, 255, 0)} << QColor(0, 255, 0) << 0.7071;
        // Mean hue 330: the enhancement's base would be negative; it is clamped, not NaN.
        QTest::newRow("hue above 320") << QList<QColor>{QColor(255, 0, 128)} << QColor(255, 0, 128) << 0.0;
        QTest::newRow("no sample") << QList<QColor>{} << QColor() << 0.0;
    }
    void keyColourFromSamples()
    {
        QFETCH(QList<QColor>, samples);
        QFETCH(QColor, key);
        QFETCH(double, enhance);
        // The page is switched before the spy exists, so signals caused by the switch itself
        // cannot be counted as results of the calculation.
        mirror()->setCurPageType(Page_VK);
        QSignalSpy changed(KyCoreIPC::instance(), &KyCoreIPC::sgnlParamChanged);
        QCOMPARE(mirror()->calcMattingColor(samples), key);
        // Exactly one Param_Matting is expected per calculation, and the row without samples is no
        // exception.
        QCOMPARE(params(changed), QList<Param>{Param_Matting});
        const KyCoreHttp::VKMattingBlock &b = mirror()->matting(KyCoreHttp::Matting).chromaUser;
        // Checked separately so that a NaN or infinity is reported as such and not as a mere
        // difference from the expected figure.
        QVERIFY(std::isfinite(b.fEnhanceRange));
        QVERIFY(qAbs(b.fEnhanceRange - enhance) < 1e-3);
        if (!samples.isEmpty()) {
            QCOMPARE(b.nMorph, -2);
            // Stored as a JSON number, so it survives the core's parameter store.
            QJsonObject stored;
            KyCoreHttp::mattingToJson(mirror()->matting(KyCoreHttp::Matting), stored);
            const QJsonValue v = stored.value("chroma").toObject().value("user").toObject().value("fEnhanceRange");
            QVERIFY(v.isDouble());
        }
    }

    // A reply whose "code" reports a failure carries defaults; applying it would zero the mirror.
    void errorRepliesStoreNothing()
    {
        // These four replies put values in place that differ from plain defaults. Without them, an
        // error reply that wrongly stored zeros could go unnoticed.
        mirror()->parse("/action/getaudioinputvolume", json(R"({"volume": 22.5, "mute": true})"));
        mirror()->parse("/action/getrecordsourcelistallinfo", json(R"({"sourcelist_record": "view1|view3"})"));
        mirror()->parse("/action/getmattingallinfo",
            json(
                R"({"mode":"matting","current":"user2","curdata":[{"name":"figure","show":true,"x":1,"y":2,"w":3,"h":4}]})"));
        mirror()->parse("/action/getmdsensitivity", json(R"({"value": 10049})"));
        const QJsonObject error = json(R"({"code": 1, "msg": "busy"})");
        // Created after the good replies, so the count further down covers the error replies
        // alone.
        QSignalSpy changed(KyCoreIPC::instance(), &KyCoreIPC::sgnlParamChanged);
        for (const char *api : {"/action/getaudioinputvolume", "/action/getrecordsourcelistallinfo",
                 "/action/getmattingallinfo", "/action/getmdsensitivity", "/action/setlayout"})
            mirror()->parse(QLatin1String(api), error);
        QCOMPARE(changed.count(), 0);
        // 45 is the earlier 22.5 in half steps; a stored error reply would have made it 0.
        QCOMPARE(mirror()->soundInVolume(), 45);
        QVERIFY(mirror()->soundInMute());
        QCOMPARE(mirror()->getRecordSourceList(), (QList<SourceType>{Src_View1, Src_View3}));
        // 10049 is the core's figure for 99 percent, see motionSensitivityRoundTrip().
        QCOMPARE(mirror()->mdSensitivity(), 99);
        // Moved to the keying page only after the signal count was checked, so the switch cannot
        // disturb that count. The layout and figure read next were stored while Page_Live was
        // current.
        mirror()->setCurPageType(Page_VK);
        QCOMPARE(mirror()->getVKMixLayout(), VKLayout_User2);
        QVERIFY(mirror()->getVKSourceInfo(VK_Figure).visible);

        // Still passed on: playback and USB answers, and the end of an outstanding keying request.
        QSignalSpy playback(KyCoreIPC::instance(), &KyCoreIPC::sgnlPlaybackInfo);
        mirror()->parse("/action/getplaybackinfo", error);
        QCOMPARE(playback.count(), 1);
        // updateMatting() marks a request as outstanding, and the reply to setmattingparam ends
        // it. The error must clear the flag as well, or the mirror would go on waiting for an
        // answer that has already come.
        mirror()->updateMatting();
        QVERIFY(mirror()->mattingSending());
        mirror()->parse("/action/setmattingparam", error);
        QVERIFY(!mirror()->mattingSending());
    }

    // Lists which Param signals each reply path raises, in order. An empty list is a real
    // expectation: that path must raise none.
    void replyRoutes_data()
    {
        QTest::addColumn<QString>("api");
        // The trailing underscore is needed because QFETCH declares a variable with the column's
        // name, and "signals" is a Qt macro.
        QTest::addColumn<QList<Param>>("signals_");
        QTest::newRow("setlayout") << "/action/setlayout" << QList<Param>{Param_Channels, Param_Layout};
        QTest::newRow("swchan") << "/action/swchan" << QList<Param>{Param_Channels};
        QTest::newRow("full layout") << "/action/getrecordviewmainlayoutallinfo"
                                     << QList<Param>{Param_Channels, Param_Layout};
        // This row relies on init() having selected Page_Live.
        QTest::newRow("alpha on the live page")
            << "/action/getmattingbackgroundalpha" << QList<Param>{Param_MattingAlpha};
        QTest::newRow("unknown path") << "/action/nosuchthing" << QList<Param>{};
        QTest::newRow("border") << "/action/setlayoutborder" << QList<Param>{};
    }
    void replyRoutes()
    {
        QFETCH(QString, api);
        QFETCH(QList<Param>, signals_);
        QSignalSpy changed(KyCoreIPC::instance(), &KyCoreIPC::sgnlParamChanged);
        // One body serves all rows. Its "current" matches no entry in "data", so the signals must
        // follow from the path even when no layout can be looked up.
        mirror()->parse(api, json(R"({"mode":"record","current":"nomatch","data":[{"name":"two","layout":[]}]})"));
        QCOMPARE(params(changed), signals_);
    }

    void layoutsParsed()
    {
        // Object names are accepted in either case: VIEW0 here, view4 in the next entry.
        mirror()->parse("/action/setlayout", json(R"({"mode":"record","name":"pip","layout":[
            {"obj":"VIEW0","prio":1,"show":true,"x":0,"y":0,"w":3840,"h":2160},
            {"obj":"view4","prio":2,"show":true,"x":2880,"y":1620,"w":960,"h":540}]})"));
        QCOMPARE(mirror()->getMixLayout(), Mix_10);
        const QList<SourceRect> rects = mirror()->getMixSourceRectList(QSize(960, 540));
        QCOMPARE(rects.size(), 2);
        QCOMPARE(rects.at(1).type, Src_View4);
        // The preview is a quarter of the 3840 x 2160 canvas in each direction: 2880 / 4 = 720,
        // 1620 / 4 = 405, 960 / 4 = 240 and 540 / 4 = 135.
        QCOMPARE(rects.at(1).rect, QRect(720, 405, 240, 135));
        // The small window is the one that moves.
        const MixItem item = mirror()->getMixItem(QSize(960, 540), QPoint(800, 450));
        // The point (800, 450) lies inside both rectangles, since the first fills the whole
        // preview. The answer must be the window on top, entry 1, not the full-size one beneath
        // it.
        QCOMPARE(item.type, 1);
        QCOMPARE(item.data.toInt(), 1);

        // A user layout: priorities 1, 3 and 3 give six items, the second 3 wins.
        mirror()->parse("/action/setlayoutchanattrs", json(R"({"mode":"record","name":"USER2","layout":[
            {"obj":"view0","prio":1,"show":true,"x":0,"y":0,"w":100,"h":100},
            {"obj":"view1","prio":3,"show":true},
            {"obj":"view2","source":"view5","prio":3,"show":false}]})"));
        // An item's place in the list is its priority minus one. Priority 2 is not in the reply,
        // so index 1 stays Src_None. At index 2 the later entry replaces the earlier one, and its
        // "source" of view5 takes precedence over its "obj" of view2.
        const auto users = mirror()->userLayoutInfo();
        QVERIFY(users.contains(Mix_User2));
        const QList<UserLayoutItem> items = users.value(Mix_User2).items;
        QCOMPARE(items.size(), 6);
        QCOMPARE(items.at(1).type, Src_None);
        QCOMPARE(items.at(2).type, Src_View5);
        // Chosen, a user layout is named in capitals.
        mirror()->parse("/action/setlayout", json(R"({"mode":"record","name":"USER2","layout":[
            {"obj":"view0","prio":1,"show":true,"x":0,"y":0,"w":100,"h":100}]})"));
        QCOMPARE(mirror()->getMixLayout(), Mix_User2);

        // The width arrives as text and the colour with a 0x prefix, a form QColor does not parse
        // by itself, so both need converting on the way in.
        mirror()->parse("/action/setlayoutborder",
            json(R"({"mode":"record","bordershow":true,"borderwidth":"4","bordercolor":"0x00ff00"})"));
        QCOMPARE(mirror()->layoutBorder().color, QColor(0, 255, 0));
        QCOMPARE(mirror()->layoutBorder().width, 4);
    }

    // The production copy follows the page.
    void productionCopies()
    {
        // Both replies are parsed while Page_Live is current. They must be kept apart by their
        // "mode", record or cross, and not by the page on show; otherwise the second would
        // overwrite the first.
        mirror()->parse(
            "/action/setlayout", json(R"({"mode":"record","name":"mux","layout":[{"obj":"view2","show":true}]})"));
        mirror()->parse(
            "/action/setlayout", json(R"({"mode":"cross","name":"mux","layout":[{"obj":"view3","show":true}]})"));
        const std::pair<PageType, SourceType> pages[]
            = {{Page_Live, Src_View2}, {Page_ActivityConf, Src_View3}, {Page_Remote, Src_View3}};
        for (const auto &[page, source] : pages) {
            mirror()->setCurPageType(page);
            QCOMPARE(mirror()->muxSource(), source);
        }
        mirror()->setCurPageType(Page_Setting);
        QVERIFY(mirror()->getRecordSourceList().isEmpty());
    }

    void canvasGeometry()
    {
        QCOMPARE(
            KyCoreHttp::mapToMix(QRect(0, 0, 960, 540), QSize(960, 540), QSize(3840, 2160)), QRect(0, 0, 3840, 2160));
        // 1113 x 627 is odd and not exactly 16:9. The full canvas must still cover the view to its
        // last pixel, so each axis needs its own factor.
        QCOMPARE(KyCoreHttp::mapFromMix(QRect(0, 0, 3840, 2160), QSize(1113, 627), QSize(3840, 2160)),
            QRect(0, 0, 1113, 627));
        QRect view, mix;
        // Canvas width 100 grows to 112, height 63 made even; x 17 moves to 32, y 5 to 6.
        mirror()->alignmentRect(QSize(3840, 2160), QRect(17, 5, 100, 50), view, mix, MixItem{3, {}, int(Logo_0)});
        // The preview has the canvas size here, so no scaling blurs the result. The 63 in the note
        // above fits 112 x 9 / 16, which means the height follows the widened width and not the 50
        // passed in.
        QCOMPARE(mix, QRect(32, 6, 112, 64));

        // An empty preview has no mapping: nothing is found, aligned or sent.
        QCOMPARE(mirror()->getMixItem(QSize(0, 0), QPoint(10, 10)).type, 0);
        // One zero side is enough to make a size empty, even though the height is valid.
        QVERIFY(mirror()->getMixSourceRectList(QSize(0, 540)).isEmpty());
        mirror()->alignmentRect(QSize(0, 0), QRect(1, 1, 10, 10), view, mix, MixItem{3, {}, int(Logo_0)});
        // mix still holds the 112 x 64 rectangle from the earlier call, so a null result proves
        // that the call clears its output and does not merely return early.
        QVERIFY(mix.isNull());

        // A stored clip without edges counts as no clip, not as a division by zero.
        mirror()->setCurPageType(Page_VK);
        QJsonObject stored{{"version", 2}};
        KyCoreHttp::VKMatting none;
        KyCoreHttp::mattingToJson(none, stored);
        // toObject() returns a copy, so the edited chroma object has to be inserted into stored
        // again below; the edits would be lost otherwise.
        QJsonObject chroma = stored.value("chroma").toObject();
        for (const char *edge : {"left", "top", "right", "bottom"})
            chroma.remove(QLatin1String(edge));
        // The clip is switched on while its four edges are gone, which is the combination under
        // test.
        chroma.insert("clip", true);
        stored.insert("chroma", chroma);
        stored.insert("type", "chroma");
        mirror()->parseMattingParam({{"vk", stored}});
        // With no usable clip the area comes back unchanged, odd sizes included.
        QCOMPARE(mirror()->mattingClipRect(QRect(0, 0, 1921, 1081)), QRect(0, 0, 1921, 1081));
        // The assignment inside the call gives view its starting rectangle and passes view itself,
        // which a temporary QRect would not do.
        mirror()->alignmentRect2(
            QSize(960, 540), QRect(0, 0, 480, 270), view = QRect(0, 0, 480, 270), mix, MixItem{1, {}, int(VK_Figure)});
        // A factor of 2: half of the 960 x 540 preview becomes 960 x 540 in core coordinates,
        // which corresponds to a 1920 x 1080 canvas for keying.
        QCOMPARE(mix, QRect(0, 0, 960, 540));
        // An area without extent has no fractions: the clip stays as it was.
        const QRectF before = mirror()->matting(KyCoreHttp::Matting).chromaClipRect;
        mirror()->setMattingClipRect(QRect(0, 0, 1, 1), QRect(0, 0, 1, 1));
        QCOMPARE(mirror()->matting(KyCoreHttp::Matting).chromaClipRect, before);
    }

    // Each flags list holds the answers for the SourceState values 0 to 3 in that order, so
    // reordering the enum means reordering these lists.
    void sourceStates_data()
    {
        QTest::addColumn<QJsonObject>("view");
        QTest::addColumn<QList<bool>>("flags");
        QTest::newRow("enabled and ok") << json(R"({"enable":true,"stat":"ok"})")
                                        << QList<bool>{true, true, false, false};
        QTest::newRow("no signal") << json(R"({"enable":true,"stat":"nosignal"})")
                                   << QList<bool>{true, false, false, false};
        QTest::newRow("controllable") << json(R"({"enable":true,"stat":"ok","hasctrl":true,"ctrlenable":true})")
                                      << QList<bool>{true, true, true, false};
        // "enable" is absent and counts as false. All four answers are then false, although stat
        // is ok and both hasctrl and extinfo are set.
        QTest::newRow("disabled") << json(R"({"stat":"ok","hasctrl":true,"extinfo":true})")
                                  << QList<bool>{false, false, false, false};
    }
    void sourceStates()
    {
        QFETCH(QJsonObject, view);
        QFETCH(QList<bool>, flags);
        for (int s = 0; s < 4; ++s)
            QCOMPARE(KyCoreHttp::parseSourceState(view, SourceState(s)), flags.at(s));
    }

    // Messages of another panel apply; our own echo does not; another sender changes nothing.
    void echoRule_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("applied");
        QTest::newRow("other panel") << int(KyController::T_ZUDudo) << "panel-other" << true;
        QTest::newRow("own echo") << int(KyController::T_ZUDudo) << "panel-self" << false;
        // The id is that of another panel, so the sender alone is the reason for the refusal.
        QTest::newRow("not the core") << int(KyController::T_Tools) << "panel-other" << false;
    }
    void echoRule()
    {
        QFETCH(int, target);
        QFETCH(QString, app);
        QFETCH(bool, applied);
        // These two messages from the core set the power value to 0 and the contacts to none.
        // Without them, the 5 and the contact applied by the first row would still be there when
        // the later rows check that nothing changed.
        mirror()->onMqttRecv(
            int(KyController::T_ZUDudo), json(R"({"type":"param","cmd":"get","data":{"data":{"poe":0}}})"));
        mirror()->onMqttRecv(int(KyController::T_ZUDudo), json(R"({"type":"contacts","cmd":"get","data":{}})"));
        mirror()->onMqttRecv(target,
            {{"type", "param"}, {"cmd", "set"}, {"data", QJsonObject{{"app", app}, {"param", "poe"}, {"data", 5}}}});
        // Contacts carry the sender's id as "appid", while parameters use "app"; the echo check
        // has to know both keys.
        mirror()->onMqttRecv(target,
            {{"type", "contacts"}, {"cmd", "set"},
                {"data", QJsonObject{{"appid", app}, {"protocol", "sip"}, {"data", QJsonObject{{"a", 1}}}}}});
        QCOMPARE(mirror()->poeState(), applied ? 5 : 0);
        // Contacts sent under the protocol "sip" are expected in h323Contacts().
        QCOMPARE(mirror()->h323Contacts().contains("a"), applied);
    }

    // Core events are unpacked by KyCoreMqtt and reach the interface as KyCoreIPC signals, so the
    // spies sit on the facade and not on the receiver.
    void coreEvents()
    {
        QSignalSpy music(KyCoreIPC::instance(), &KyCoreIPC::sgnlMusicPlayStateChanged);
        QSignalSpy disk(KyCoreIPC::instance(), &KyCoreIPC::sgnlDiskStateChanged);
        QSignalSpy call(KyCoreIPC::instance(), &KyCoreIPC::sgnlH323EventChanged);
        KyCoreMqtt *events = KyCoreMqtt::instance();
        const QJsonObject err = json(R"({"type":"mqtt","data":{"topic":"music.stat","recv":{"stat":"music.err"}}})");
        // The same message is sent twice, first from a sender that is not the core. It must raise
        // nothing; only the second delivery counts.
        events->onMqttRecv(int(KyController::T_Tools), err);
        QCOMPARE(music.count(), 0);
        events->onMqttRecv(int(KyController::T_ZUDudo), err);
        QCOMPARE(music.takeFirst().at(0).toInt(), 2);
        // parseMessage() is called directly from here on, with the topic as its second argument,
        // so the sender check plays no part. An error code outweighs the "formatting" state: the
        // result is Disk_None.
        events->parseMessage(json(R"({"stat":"formatting","errcode":7})"), "harddisk.stat.change");
        QCOMPARE(disk.takeFirst().at(0).value<DiskState>(), Disk_None);
        events->parseMessage(json(R"({"type":"incomingcall"})"), "sip.event");
        // sip.event and h323.event both feed the signal the call spy watches. An unknown type must
        // raise nothing, so the count stays at 1.
        events->parseMessage(json(R"({"type":"nosuch"})"), "h323.event");
        QCOMPARE(call.count(), 1);
        QCOMPARE(call.first().at(0).value<H323Event>(), H323_IncomingCall);
    }

    // A new appliance starts without the last one's device records.
    void resetClearsDeviceRecords()
    {
        SourceDeviceInfo info;
        info.online = true;
        info.imageConf = 15;
        info.wired = true;
        mirror()->setSourceDeviceInfo(Src_View1, info);
        QCOMPARE(mirror()->sourceImageConf(Src_View1), 15);
        QVERIFY(mirror()->wiredStatus(Src_View1));
        KyCoreIPC::instance()->setLastPageType(Page_VK);
        // The reset goes through the facade and must reach the mirror too: its page returns to
        // Page_Home, the image setting to -1 for unknown, and the wired flag to false.
        KyCoreIPC::instance()->resetPageState();
        QCOMPARE(KyCoreIPC::instance()->lastPageType(), Page_Home);
        QCOMPARE(mirror()->curPageType(), Page_Home);
        QCOMPARE(mirror()->sourceImageConf(Src_View1), -1);
        QVERIFY(!mirror()->wiredStatus(Src_View1));
    }

    // The name joins the non-empty parts and the time stamp with underscores. The teacher is used
    // only when a course, not a live title, names the recording.
    void recordFolderName_data()
    {
        QTest::addColumn<QStringList>("parts"); // live, course, teacher, user
        QTest::addColumn<QString>("name");
        QTest::newRow("live and user") << QStringList{"Math", "", "T", "Ann"} << "Math_Ann_20260101_080000";
        QTest::newRow("course and teacher") << QStringList{"", "Art", "Tom", ""} << "Art_Tom_20260101_080000";
        QTest::newRow("teacher ignored with a live") << QStringList{"Live", "", "Tom", ""} << "Live_20260101_080000";
        QTest::newRow("nothing") << QStringList{"", "", "", ""} << "20260101_080000";
        // Both kinds of slash become underscores, so a title cannot add directory levels; the two
        // dots stay as ordinary characters of one folder name.
        QTest::newRow("separators") << QStringList{"../a/b", "", "", "x\\y"} << ".._a_b_x_y_20260101_080000";
        QTest::newRow("control characters") << QStringList{QString("a\nb\tc"), "", "", ""} << "a_b_c_20260101_080000";
        // With chained QString::arg() calls, a "%2" in the title would be replaced by the next
        // argument. The expected name shows that user text must not be treated as a pattern.
        QTest::newRow("placeholders stay text") << QStringList{"%2", "", "", "%1"} << "%2_%1_20260101_080000";
    }
    void recordFolderName()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, name);
        QCOMPARE(KyCoreIPC::recordDirName(parts[0], parts[1], parts[2], parts[3], "20260101_080000"), name);
    }

    // A user who logged out no longer names new recordings.
    void recordFolderAfterLogout()
    {
        KyController::instance()->parseManagerStatus(
            json(R"({"type":"status","data":{"user":{"login":true,"name":"Ann"}}})"));
        // This overload adds the current time itself, so only the beginning of the name can be
        // compared.
        QVERIFY(KyCoreIPC::instance()->recordDirName(json(R"({"liveName":"L"})")).startsWith("L_Ann_"));
        KyController::instance()->parseManagerStatus(json(R"({"type":"status","data":{"user":{"login":false}}})"));
        const QString name = KyCoreIPC::instance()->recordDirName(json(R"({"liveName":"L"})"));
        QVERIFY2(!name.contains("Ann"), qPrintable(name));
        // "L_" makes 2 characters and a stamp such as 20260101_080000 makes 15, which leaves no
        // room for a user name or an extra underscore.
        QCOMPARE(name.size(), 2 + 15);
    }

    // Any reply, with members missing, mistyped, huge or out of range, is read leniently.
    void hostileReplies()
    {
        // Each path is combined with each reply on each page below. Most of the test passes simply
        // by getting through without a crash; the explicit checks come at the end. A new reply
        // path belongs in this list too.
        const char *const paths[] = {"/action/actOPED", "/action/actaudioplaydemo", "/action/actcallring",
            "/action/actcamera", "/action/acth323", "/action/actmattingparam", "/action/actplayback",
            "/action/actplaymusic", "/action/actsip", "/action/getOPEDallinfo", "/action/getaiallinfo_new",
            "/action/getaianc", "/action/getaudioinputlist", "/action/getaudioinputvolume",
            "/action/getaudiooutputlist", "/action/getaudiooutputvolume", "/action/getautosw", "/action/getcrossglobal",
            "/action/getcrossmattinglogoallinfo", "/action/getcrossviewmainlayoutallinfo", "/action/geteffect",
            "/action/getfontsallinfo", "/action/getlayoutbackgroundshow", "/action/getlayoutborder",
            "/action/getlogoallinfo", "/action/getloopsw", "/action/getmattingallinfo",
            "/action/getmattingbackgroundalpha", "/action/getmattinglogoallinfo", "/action/getmdsensitivity",
            "/action/getplaybackinfo", "/action/getrecordsourcelistallinfo", "/action/getrecordviewmainlayoutallinfo",
            "/action/gettraceenable", "/action/getuipixelvalue", "/action/getuithumbnail", "/action/getusbdiskinfo",
            "/action/getviewstat", "/action/getvoicesw", "/action/h323layout", "/action/movefonts",
            "/action/setOPEDdata", "/action/setOPEDindex", "/action/setai_new", "/action/setaianc",
            "/action/setaudioinputlist", "/action/setaudioinputvolume", "/action/setaudiooutputlist",
            "/action/setaudiooutputvolume", "/action/setautosw", "/action/seteffect", "/action/setfixconfdefault",
            "/action/setfonts", "/action/setlayout", "/action/setlayoutbackgroundshow", "/action/setlayoutborder",
            "/action/setlayoutchanattrs", "/action/setlayoutchanobj", "/action/setlayoutchanrect", "/action/setlogo",
            "/action/setloopsw", "/action/setmattingbackgroundalpha", "/action/setmattingchanobj",
            "/action/setmattingfixconfdefault", "/action/setmattinglayout", "/action/setmattinglogo",
            "/action/setmattingparam", "/action/setmattingrect", "/action/setmattingshow", "/action/setmattingsource",
            "/action/setmattingtoppers", "/action/setmattingtype", "/action/setmdsensitivity", "/action/setpipobjswap",
            "/action/setrecordsourcelist", "/action/settraceenable", "/action/setuiexit2empty",
            "/action/setuih323layout", "/action/setuiplayback", "/action/setvoicesw", "/action/siplayout",
            "/action/swchan", "/action/uploadOPED", "/action/uploadlayoutbackground", "/action/uploadlogo",
            "/action/uploadmattinglogo", "/action/uploadmattingpicture"};
        // The values aim at particular conversions: 1e300 does not fit an int, 2147483647 as both
        // x and w overflows when added, and text or arrays stand where numbers are expected.
        const char *const replies[] = {
            R"({})",
            R"({"code": "0", "data": "text", "list": 7, "layout": {}, "curdata": "x", "users": [1, null, "a"]})",
            R"({"data": [1, "a", null, [], {"index": 1e300, "name": 5, "data": {"x": 1}}], "mode": "record",
                "current": "user1", "name": "user1", "layout": [{"prio": 1e300, "x": "a", "w": -1e300, "obj": []}]})",
            R"({"volume": 1e308, "value": -1e308, "mute": "yes", "alpha": "nan", "enable": [], "index": -2147483648,
                "x": 2147483647, "y": -2147483648, "w": 2147483647, "h": 2147483647, "speed": 1e300, "type": {},
                "sourcelist_record": "|||view9|VIEWPVS", "crossmode": null, "color": "#zz", "bordercolor": 5,
                "fixconfs": [{"name": "FIXCONF1", "layout": [{"prio": 3}]}, "x"], "show": "false"})",
            R"({"mode": "matting", "current": "user7", "curdata": [{"name": "figure", "source": "picture", "x": 1e20}],
                "users": [{"name": "user1", "data": [{"name": "figure", "w": "wide"}, 3]}], "data": "AAAA"})",
        };
        // Nothing is reset between pages or replies, so each reply meets whatever the earlier ones
        // left behind.
        for (PageType page : {Page_Home, Page_Live, Page_VK, Page_ActivityConf, Page_VKActivityConf, Page_Call}) {
            mirror()->setCurPageType(page);
            for (const char *api : paths) {
                for (const char *reply : replies)
                    mirror()->parse(QLatin1String(api), json(reply));
            }
            // The getters run on the state left by all the replies, because a bad value may be
            // stored quietly and do harm only when geometry is worked out from it.
            const QSize view(960, 540);
            (void)mirror()->getMixSourceRectList(view);
            (void)mirror()->movableMixItems(view);
            (void)mirror()->getMixItem(view, QPoint(480, 270));
            (void)mirror()->getSubtitles();
            (void)mirror()->mattingParam(false);
            // The same v is passed as input and as view rectangle in both calls. The logo is named
            // by text in the second, where canvasGeometry() passes an int.
            QRect v(0, 0, 100, 50), m;
            mirror()->alignmentRect2(view, v, v, m, MixItem{1, {}, int(VK_Figure)});
            mirror()->alignmentRect(view, v, v, m, MixItem{3, {}, QStringLiteral("logo0")});
        }
        const char *const messages[] = {
            R"({"type": "param", "cmd": "get", "data": {"data": {"ai": 1, "matting": {"vk": {"version": 2, "chroma": 5,
                "nature": {"user": {"nBlur": 1e300}}, "type": 3}}, "logo": [], "ftp": "x", "poe": 1e300}}})",
            R"({"type": "param", "cmd": "set", "data": {"param": "matting", "data": {"vk": {"version": 2, "chroma":
                {"user": {"fCleanRange": 1e300, "nMorph": 1e300}, "left": "a", "right": 1e300, "color": 7}}}}})",
            R"({"type": "contacts", "cmd": "set", "data": {"protocol": [], "data": 5}})",
            R"({"type": "http", "data": {"api": 5, "reply": []}})",
            R"({"type": "mqtt", "data": {"topic": "view.stat.change", "recv": {"index": 1e300, "enable": "x"}}})",
            R"({"type": "param", "cmd": "get", "data": {"data": {"logo": {"index": -2147483648, "pos": 7}}}})",
            R"({"type": "param", "cmd": "get", "data": {"data": {"logo": {"index": 99, "pos": 7}}}})",
            R"({"type": "param", "cmd": "get", "data": {"data": {"logo": {"index": 2, "pos": 3}}}})",
        };
        mirror()->setCurPageType(Page_VK);
        // Both receivers get every message, and each must pick out its own types and ignore the
        // rest: "param" and "contacts" concern the mirror, "mqtt" the event receiver.
        for (const char *message : messages) {
            mirror()->onMqttRecv(int(KyController::T_ZUDudo), json(message));
            KyCoreMqtt::instance()->onMqttRecv(int(KyController::T_ZUDudo), json(message));
        }
        (void)mirror()->mattingParam(false);
        (void)mirror()->mattingClipRect(QRect(0, 0, 1920, 1080));
        // The second message sent 1e300 for fCleanRange. That fits a double but would become
        // infinite as a float, so it has to be bounded before it is stored.
        QVERIFY(std::isfinite(mirror()->matting(KyCoreHttp::Matting).chromaUser.fCleanRange));
        // Slots that do not exist are ignored; a real one still takes its position.
        QCOMPARE(mirror()->getLogoInfo(Logo_1).position, 3);
    }

    void facadeConversions()
    {
        mirror()->setCurPageType(Page_VK);
        // The switch comes as the text "true" and the alpha as a fraction. 0.5 x 255 = 127.5,
        // which is rounded up to 128 and not cut to 127.
        mirror()->parse("/action/getmattingbackgroundalpha", json(R"({"enable":"true","alpha":0.5})"));
        QCOMPARE(KyCoreIPC::instance()->mattingBackgroundAlpha(), 128);
        QVERIFY(KyCoreIPC::instance()->mattingBackgroundEnable());
        QSignalSpy ai(KyCoreIPC::instance(), &KyCoreIPC::sgnlAIStateChanged);
        KyCoreIPC::instance()->updateAIVideoAvailable(false);
        KyCoreIPC::instance()->updateAIVideoAvailable(false);
        // The second call repeats the same value and must still raise the signal; repeats are not
        // filtered out.
        QCOMPARE(ai.count(), 2);
        QCOMPARE(ai.at(1), (QList<QVariant>{true, true, false}));
    }
};

// Supplies main() and the application object that qApp refers to in initTestCase(). The moc
// include has to follow the class, since a Q_OBJECT class declared in a .cpp file gets its
// meta-object code that way.
QTEST_MAIN(TstKyCoreMirror)
#include "tst_kycoremirror.moc"

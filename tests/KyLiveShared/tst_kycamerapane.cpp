#include "live/KyBrightnessSlider.h"
#include "live/KyCamCtrlPopup.h"
#include "live/KyCameraPane.h"
#include "live/KyLiveMaskLayer.h"
#include "live/KyRockBar.h"

#include "KyTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

using namespace KyCoreIPCDef;

namespace {

// Counts the paint events a widget receives.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestKyCameraPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void presetsAndSharedState();
    void rockerAndZoomMarkThePreset();
    void setPresetStateIsQuiet_data();
    void setPresetStateIsQuiet();
    void sensitivity();
    void sourceButtons();
    void automaticModeMasks();
    void remoteControlPage();
    void popupFollowsReports();
    void remotePanelFitsInEveryLanguage();
    void styledAndWholeInThePagesBar();
    void tapsSendBeforeRepainting_data();
    void tapsSendBeforeRepainting();
    void brightnessPopup();
    void screenshots();

private:
    QPushButton *button(const char *name) const { return m_pane->findChild<QPushButton *>(QLatin1String(name)); }
    KyCameraPane *m_pane = nullptr;
};

void TestKyCameraPane::init()
{
    m_pane = new KyCameraPane;
    m_pane->init();
    m_pane->resize(1100, 420);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane));
}

void TestKyCameraPane::cleanup()
{
    delete m_pane;
}

void TestKyCameraPane::presetsAndSharedState()
{
    QSignalSpy control(m_pane, &KyCameraPane::sigSendCameraControl);
    QSignalSpy apply(m_pane, &KyCameraPane::sigApplyPosition);
    QSignalSpy save(m_pane, &KyCameraPane::sigSavePosition);
    QTest::mouseClick(button("btnSavePosition_3"), Qt::LeftButton);
    QCOMPARE(control.count(), 1);
    QCOMPARE(control.first(), (QVariantList{0, 2, false}));
    QCOMPARE(apply.count(), 1);
    QCOMPARE(apply.first().at(1).toInt(), 2);
    QCOMPARE(apply.first().at(0).value<SourceType>(), Src_View0);

    m_pane->findChild<QComboBox *>(QStringLiteral("comboBoxPosition"))->setCurrentIndex(4);
    QCOMPARE(control.count(), 2);
    QTest::mouseClick(button("btnSavePosition"), Qt::LeftButton);
    QCOMPARE(save.count(), 1);
    QCOMPARE(save.first().at(1).toInt(), 4);
    QCOMPARE(control.last(), (QVariantList{4, 2, false}));
}

void TestKyCameraPane::rockerAndZoomMarkThePreset()
{
    QSignalSpy move(m_pane, &KyCameraPane::sigSourceMove);
    QSignalSpy zoom(m_pane, &KyCameraPane::sigSourceZoom);
    QSignalSpy control(m_pane, &KyCameraPane::sigSendCameraControl);
    auto *rocker = m_pane->findChild<KyRockBar *>(QStringLiteral("widgetCtrlPane"));
    QTest::mousePress(rocker, Qt::LeftButton, {}, QPoint(94, 20));
    QTest::mouseRelease(rocker, Qt::LeftButton, {}, QPoint(94, 20));
    QCOMPARE(move.count(), 2);
    QCOMPARE(move.first().at(2).toInt(), 90);
    QVERIFY(!move.last().at(0).toBool());
    QCOMPARE(control.last().at(2).toBool(), true); // moved away from the preset
    QVERIFY(button("btnSavePosition_1")->property("notSave").toBool());

    QTest::mouseClick(button("btnSavePosition_1"), Qt::LeftButton);
    QVERIFY(!button("btnSavePosition_1")->property("notSave").toBool());
    QTest::mousePress(button("btnZoomOut"), Qt::LeftButton);
    QTest::mouseRelease(button("btnZoomOut"), Qt::LeftButton);
    QCOMPARE(zoom.count(), 2);
    QCOMPARE(zoom.first(), (QVariantList{true, QVariant::fromValue(Src_View0), false}));
    QCOMPARE(zoom.last().at(0).toBool(), false);
    QVERIFY(button("btnSavePosition_1")->property("notSave").toBool());
}

void TestKyCameraPane::setPresetStateIsQuiet_data()
{
    QTest::addColumn<int>("callIndex");
    QTest::addColumn<QString>("checked");
    QTest::newRow("7") << 6 << "btnSavePosition_7";
    QTest::newRow("8") << 7 << "btnSavePosition_8";
    QTest::newRow("-1 keeps") << -1 << "btnSavePosition_1";
    QTest::newRow("8 keeps") << 8 << "btnSavePosition_1";
}

void TestKyCameraPane::setPresetStateIsQuiet()
{
    QFETCH(int, callIndex);
    QFETCH(QString, checked);
    QSignalSpy control(m_pane, &KyCameraPane::sigSendCameraControl);
    QSignalSpy sensitivity(m_pane, &KyCameraPane::sigSensitiveChanged);
    m_pane->setPresetState(70, 3, callIndex, true);
    QCOMPARE(control.count() + sensitivity.count(), 0);
    auto *b = m_pane->findChild<QPushButton *>(checked);
    QVERIFY(b->isChecked());
    QVERIFY(b->property("notSave").toBool());
    QCOMPARE(m_pane->findChild<QSlider *>(QStringLiteral("verticalSlider"))->value(), 70);
    QCOMPARE(m_pane->findChild<QComboBox *>(QStringLiteral("comboBoxPosition"))->currentIndex(), 3);
}

void TestKyCameraPane::sensitivity()
{
    QSignalSpy sensitivity(m_pane, &KyCameraPane::sigSensitiveChanged);
    QSignalSpy control(m_pane, &KyCameraPane::sigSendCameraControl);
    m_pane->setSensitivity(50);
    QCOMPARE(sensitivity.count(), 0);
    m_pane->setSensitivity(80);
    QCOMPARE(sensitivity.count(), 1);
    QCOMPARE(control.count(), 1);
    auto *slider = m_pane->findChild<QSlider *>(QStringLiteral("verticalSlider"));
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() - 1));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() - 1));
    QCOMPARE(slider->value(), 1);
}

void TestKyCameraPane::sourceButtons()
{
    QSignalSpy current(m_pane, &KyCameraPane::sigCurrentSourceTypeChanged);
    QSignalSpy notify(m_pane, &KyCameraPane::sigNotifyCurrentSourceTypeChanged);
    m_pane->clickSourceButton(Src_View3);
    QCOMPARE(notify.count(), 1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().at(0).value<SourceType>(), Src_View3);
    QCOMPARE(m_pane->currentSourceType(), Src_View3);
    m_pane->setCurrentSource(Page_Live, Src_View5);
    QCOMPARE(current.count(), 2);
    QCOMPARE(notify.count(), 1);
    QCOMPARE(m_pane->currentSourceType(), Src_View5);
    m_pane->setCurrentSource(Page_Live, Src_Pvs);
    QCOMPARE(current.count(), 2);
    m_pane->setChannelNames({{Src_View0, QStringLiteral("Lectern")}, {Src_View1, QString()}});
    QCOMPARE(button("btnTeacher1")->text(), QStringLiteral("Lectern"));
    m_pane->setSourceState(Src_View5, State_Ok, false);
    QVERIFY(button("btnBoard")->isVisible());
    m_pane->setSourceState(Src_View5, State_Enabled, false);
    QVERIFY(!button("btnBoard")->isVisible());
    QVERIFY(button("btnBoard")->isChecked());
}

void TestKyCameraPane::automaticModeMasks()
{
    // A general appliance (the type before any report) covers the controls for listed sources.
    KyLiveMaskLayer *mask = m_pane->maskLayer();
    m_pane->setAutoType(Auto_All, {Src_View0});
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->size(), m_pane->findChild<QWidget *>(QStringLiteral("widget_3"))->size());
    m_pane->setAutoType(Auto_Semi, {Src_View2});
    QVERIFY(!mask->isVisible());
    m_pane->setAutoType(Auto_Loop, {Src_View0});
    QVERIFY(!mask->isVisible());
}

void TestKyCameraPane::remoteControlPage()
{
    QSignalSpy scene(m_pane, &KyCameraPane::sigCameraSourceSceneModelChanged);
    QSignalSpy menu(m_pane, &KyCameraPane::sigCameraMenuCtrlChanged);
    QTest::mouseClick(button("pbSetting"), Qt::LeftButton);
    QCOMPARE(m_pane->currentPage(), 2);
    QCOMPARE(m_pane->ctrlPopup()->sourceType(), Src_View0);
    QTest::mouseClick(m_pane->ctrlPopup()->findChild<QPushButton *>(QStringLiteral("pbMode2")), Qt::LeftButton);
    QCOMPARE(scene.count(), 1);
    QCOMPARE(scene.first().at(1).toInt(), 15);
    QTest::mouseClick(m_pane->ctrlPopup()->findChild<QPushButton *>(QStringLiteral("ctrlMenuBtn")), Qt::LeftButton);
    QCOMPARE(menu.first().at(1).toInt(), 1);
    QTest::mouseClick(m_pane->ctrlPopup()->findChild<QPushButton *>(QStringLiteral("rollBackBtn1")), Qt::LeftButton);
    QCOMPARE(m_pane->currentPage(), 0);
    QCOMPARE(KyCameraPane::sceneModeOfId(9), 0);
}

void TestKyCameraPane::popupFollowsReports()
{
    KyCamCtrlPopup popup;
    QSignalSpy ids(&popup, &KyCamCtrlPopup::idClicked);
    popup.setSourceType(Src_View2);
    const auto mode = [&](const char *n) { return popup.findChild<QPushButton *>(QLatin1String(n)); };
    SourceDeviceInfo info;
    info.imageConf = 16;
    info.wired = true;
    popup.sltSourceInfoUpdate(Src_View4, info); // another source
    QVERIFY(!mode("pbMode3")->isChecked());
    popup.sltSourceInfoUpdate(Src_View2, info);
    QVERIFY(mode("pbMode3")->isChecked());
    auto *wired = popup.findChild<QRadioButton *>(QStringLiteral("autoNetRadioButton"));
    QVERIFY(wired->isChecked());
    info.imageConf = -1;
    popup.sltSourceInfoUpdate(Src_View2, info);
    for (const char *n : {"pbMode1", "pbMode2", "pbMode3", "pbMode4"})
        QVERIFY(!mode(n)->isChecked());
    QCOMPARE(ids.count(), 0); // shown modes emit nothing
    popup.show();
    QTest::mouseClick(mode("pbMode4"), Qt::LeftButton);
    QTest::mouseClick(mode("pbMode4"), Qt::LeftButton);
    QCOMPARE(ids.count(), 2);
    QVERIFY(mode("pbMode4")->isChecked());
    // While a wired switch is applied, reports do not move the switch back.
    QTest::mouseClick(wired, Qt::LeftButton);
    QVERIFY(!wired->isChecked());
    info.wired = true;
    popup.sltSourceInfoUpdate(Src_View2, info);
    QVERIFY(!wired->isChecked());
}

// The remote-control page as the live page's bar shows it: every caption whole, no part of the
// panel laid over another or past the pane.
void TestKyCameraPane::remotePanelFitsInEveryLanguage()
{
    for (const QString &lang : KyTest::languages()) {
        KyTest::useLanguage(lang);
        KyCameraPane pane;
        pane.init();
        pane.resize(1113, 330);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QTest::mouseClick(pane.findChild<QPushButton *>(QStringLiteral("pbSetting")), Qt::LeftButton);
        KyCamCtrlPopup *popup = pane.ctrlPopup();
        QTRY_VERIFY(popup->isVisible());
        const QRect shown(popup->mapTo(&pane, QPoint(0, 0)), popup->size());
        QVERIFY2(pane.rect().contains(shown), qPrintable(lang));
        QCOMPARE(KyTest::clippedTexts(popup), QString());
        for (const QWidget *w : popup->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(popup) || !w->layout())
                continue;
            const int least = w->layout()->totalMinimumSize().width();
            QVERIFY2(least <= w->width(),
                qPrintable(QStringLiteral("%1 %2: needs %3 px, has %4")
                               .arg(lang, w->objectName())
                               .arg(least)
                               .arg(w->width())));
        }
        for (const char *n : {"pbMode1", "pbMode2", "pbMode3", "pbMode4", "rollBackBtn1"}) {
            const auto *b = popup->findChild<QPushButton *>(QLatin1String(n));
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width(),
                qPrintable(QStringLiteral("%1 %2 \"%3\"").arg(lang, QLatin1String(n), b->text())));
        }
        // The heading and the wired switch's caption, side by side, keep a gap between them.
        const auto *heading = popup->findChild<QLabel *>(QStringLiteral("label_2"));
        const auto *wired = popup->findChild<QRadioButton *>(QStringLiteral("autoNetRadioButton"));
        const int headingEnd
            = heading->mapTo(popup, QPoint(0, 0)).x() + heading->fontMetrics().horizontalAdvance(heading->text());
        const int wiredStart = wired->mapTo(popup, QPoint(0, 0)).x();
        QVERIFY2(headingEnd + 10 <= wiredStart,
            qPrintable(QStringLiteral("%1: heading ends at %2, switch starts at %3")
                           .arg(lang)
                           .arg(headingEnd)
                           .arg(wiredStart)));
        KyTest::screenshot(&pane, QStringLiteral("live_camera_remote_%1").arg(lang));
    }
}

// On a page the pane lies under a host with a sheet of its own, in a bar 330 high.
void TestKyCameraPane::styledAndWholeInThePagesBar()
{
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral("#host{background:#101010;}"));
    host.resize(1200, 400);
    auto *pane = new KyCameraPane(new QWidget(&host));
    pane->init();
    pane->setGeometry(0, 0, 1113, 330);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *save = pane->findChild<QPushButton *>(QStringLiteral("btnSavePosition"));
    QCOMPARE(save->grab().toImage().pixelColor(6, save->height() / 2), QColor(0x2174FF));
    auto *last = pane->findChild<QPushButton *>(QStringLiteral("btnSavePosition_8"));
    const QRect shown(last->mapTo(pane, QPoint(0, 0)), last->size());
    QVERIFY2(pane->rect().contains(shown), qPrintable(QStringLiteral("preset 8 at y %1").arg(shown.bottom())));
    QCOMPARE(last->visibleRegion().boundingRect().size(), last->size());
    KyTest::screenshot(&host, QStringLiteral("live_camera_pane_in_bar"));
}

// Beside the video tiles an immediate repaint composes the whole window: a tap's command
// must not wait for one, and the pressed and checked looks still follow.
void TestKyCameraPane::tapsSendBeforeRepainting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onPress");
    QTest::newRow("preset") << "btnSavePosition_3" << false;
    QTest::newRow("save") << "btnSavePosition" << false;
    QTest::newRow("source") << "btnTeacher2" << false;
    QTest::newRow("zoom") << "btnZoomIn" << true;
}

void TestKyCameraPane::tapsSendBeforeRepainting()
{
    QFETCH(QString, name);
    QFETCH(bool, onPress);
    QPushButton *b = button(qPrintable(name));
    QVERIFY(b && b->isVisible());
    PaintCounter counter;
    b->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    int paintsAtCommand = -1;
    const auto record = [&] { paintsAtCommand = counter.paints; };
    if (onPress)
        connect(b, &QPushButton::pressed, this, record);
    else
        connect(b, &QPushButton::clicked, this, record);
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
    QCOMPARE(paintsAtCommand, 0);
    QTRY_VERIFY(counter.paints > 0);
    b->disconnect(this);
}

// The brightness popup: a finger on its slider sets the value, kept inside 1 to 255.
void TestKyCameraPane::brightnessPopup()
{
    KyBrightnessSlider popup;
    QCOMPARE(popup.size(), QSize(26, 160));
    auto *slider = popup.findChild<QSlider *>(QStringLiteral("verticalSlider"));
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 255);
    QSignalSpy changed(&popup, &KyBrightnessSlider::sigValueChanged);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(13, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(13, 0));
    QCOMPARE(popup.value(), 255);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(13, 159));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(13, 159));
    QCOMPARE(popup.value(), 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(13, 160));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(13, 160));
    QCOMPARE(popup.value(), 1);
    popup.setValue(400);
    QCOMPARE(popup.value(), 255);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toInt(), 255);
    QList<int> seen;
    for (const QList<QVariant> &args : changed)
        seen << args.at(0).toInt();
    QCOMPARE(seen, (QList<int>{255, 2, 1, 255}));
}

void TestKyCameraPane::screenshots()
{
    for (const QString &lang : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        KyTest::useLanguage(lang);
        KyCameraPane pane;
        pane.init();
        pane.resize(1100, 420);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        KyTest::screenshot(&pane, QStringLiteral("live_camera_pane_%1").arg(lang));
        pane.setAutoType(Auto_All, {Src_View0});
        KyTest::screenshot(&pane, QStringLiteral("live_camera_pane_masked_%1").arg(lang));
        pane.setAutoType(Auto_Manual, {});
        QTest::mouseClick(pane.findChild<QPushButton *>(QStringLiteral("pbSetting")), Qt::LeftButton);
        KyTest::screenshot(&pane, QStringLiteral("live_camera_remote_%1").arg(lang));
        pane.setPositionPageShown(false);
        KyTest::screenshot(&pane, QStringLiteral("live_camera_noptz_%1").arg(lang));
    }
}

QTEST_MAIN(TestKyCameraPane)
#include "tst_kycamerapane.moc"

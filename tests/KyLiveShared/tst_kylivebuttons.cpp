#include "KyApp/KyApp.h"
#include "live/KyLayoutButton.h"
#include "live/KyLiveButton.h"
#include "live/KyLiveMaskLayer.h"
#include "live/KyPageLiveDurationDialog.h"
#include "live/KyPageTVLogoWidget.h"
#include "live/KyQRCodeWidget.h"
#include "live/KyRecordButton.h"
#include "live/KyVolumeCtrlWidget.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

class TestKyLiveButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void elapsedText_data();
    void elapsedText();
    void waitTimesOut();
    void laterWaitIsNotCutShort();
    void createdSuppressesTimeout();
    void startTwiceResetsText();
    void recordCountdown();
    void recordClicks_data();
    void recordClicks();
    void recordStartTime();
    void recordTextFits();
    void countdownClearOfCaption_data();
    void countdownClearOfCaption();
    void durationChoices_data();
    void durationChoices();
    void durationEndsAlone();
    void durationStopsCountingWhenAnswered();
    void textsFit_data();
    void textsFit();
    void volumeShared();
    void tvLogoStaysInside();
    void tvLogoClose();
    void qrPopupDestroyedOnClose();
    void screenshots();
};

void TestKyLiveButtons::elapsedText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    QTest::newRow("hour, minutes, seconds") << qint64(3725) << "01:02:05";
    QTest::newRow("hundred hours") << qint64(360000) << "100:00:00";
}

void TestKyLiveButtons::elapsedText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(KyLive::elapsedText(seconds), text);
}

void TestKyLiveButtons::waitTimesOut()
{
    KyLiveButton button;
    QSignalSpy error(&button, &KyLiveButton::sigCreateLiveError);
    QSignalSpy clicked(&button, &KyLiveButton::sigClicked);
    button.setLiveStatus(Live_Waiting, {{"waitSec", 1}});
    button.click();
    QCOMPARE(clicked.first().at(0).value<LiveStatus>(), Live_Waiting);
    QVERIFY(error.wait(3000));
    QCOMPARE(error.count(), 1);
    QCOMPARE(button.liveStatus(), Live_Waiting);
}

// Two waits in a row: the first one's time-out must not end the second early.
void TestKyLiveButtons::laterWaitIsNotCutShort()
{
    KyLiveButton button;
    QSignalSpy error(&button, &KyLiveButton::sigCreateLiveError);
    QElapsedTimer clock;
    button.setLiveStatus(Live_Waiting, {{"waitSec", 1}});
    button.setLiveStatus(Live_Idle);
    button.setLiveStatus(Live_Waiting, {{"waitSec", 3}});
    clock.start();
    QVERIFY(error.wait(5000));
    QVERIFY2(clock.elapsed() >= 2500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(error.count(), 1);
}

void TestKyLiveButtons::createdSuppressesTimeout()
{
    KyLiveButton button;
    QSignalSpy error(&button, &KyLiveButton::sigCreateLiveError);
    button.setLiveStatus(Live_Waiting, {{"waitSec", 1}});
    button.setLiveStatus(Live_Created);
    QVERIFY(!error.wait(1500));
}

void TestKyLiveButtons::startTwiceResetsText()
{
    KyLiveButton button;
    button.setStartTime(0);
    button.setLiveStatus(Live_Start);
    QCOMPARE(button.liveStatus(), Live_Living);
    QTRY_VERIFY_WITH_TIMEOUT(button.elapsedText() != QLatin1String("00:00:00"), 3000);
    button.setLiveStatus(Live_Start);
    QCOMPARE(button.elapsedText(), QStringLiteral("00:00:00"));
    button.setLiveStatus(Live_Stop);
    QCOMPARE(button.liveStatus(), Live_Idle);
}

void TestKyLiveButtons::recordCountdown()
{
    KyRecordButton button;
    QSignalSpy started(&button, &KyRecordButton::sigStartRecord);
    QList<int> shown;
    button.setRecordStatus(Record_Start);
    QCOMPARE(button.recordStatus(), Record_Countdown);
    shown << button.countdown();
    QVERIFY(KyTest::waitFor(
        [&] {
            if (button.recordStatus() == Record_Countdown && button.countdown() != shown.last())
                shown << button.countdown();
            return started.count() == 1;
        },
        6000));
    QCOMPARE(shown, (QList<int>{3, 2, 1, 0}));
    QCOMPARE(button.recordStatus(), Record_Recording);
    QCOMPARE(started.count(), 1);
}

void TestKyLiveButtons::recordClicks_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("emitted");
    QTest::newRow("idle") << int(Record_Idle) << true << int(Record_Idle);
    QTest::newRow("left half while recording pauses") << int(Record_Recording) << true << int(Record_Paused);
    QTest::newRow("left half while paused resumes") << int(Record_Paused) << true << int(Record_Resume);
    QTest::newRow("right half while paused stops") << int(Record_Paused) << false << int(Record_Stop);
    QTest::newRow("right half while recording stops") << int(Record_Recording) << false << int(Record_Stop);
    QTest::newRow("countdown") << int(Record_Start) << false << int(Record_Countdown);
}

void TestKyLiveButtons::recordClicks()
{
    QFETCH(int, state);
    QFETCH(bool, left);
    QFETCH(int, emitted);
    KyRecordButton button;
    button.resize(220, 140);
    button.setRecordStatus(RecordStatus(state));
    QSignalSpy clicked(&button, &KyRecordButton::sigClicked);
    const QPoint at(left ? 50 : 170, 70);
    QTest::mouseClick(&button, Qt::LeftButton, {}, at);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(int(clicked.first().at(0).value<RecordStatus>()), emitted);
    // A press inside released outside asks for nothing.
    QTest::mousePress(&button, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(400, 400));
    QCOMPARE(clicked.count(), 1);
}

void TestKyLiveButtons::recordStartTime()
{
    KyRecordButton button;
    button.setRecordStatus(Record_Recording);
    button.setStartTime(90);
    QCOMPARE(button.elapsedText(), QStringLiteral("00:01:30"));
    QTRY_VERIFY_WITH_TIMEOUT(button.elapsedText() >= QStringLiteral("00:01:31"), 3000);
    button.setRecordStatus(Record_Stop);
    QCOMPARE(button.recordStatus(), Record_Idle);
    QCOMPARE(button.elapsedText(), QStringLiteral("00:00:00"));
}

// A caption wider than the button (a long translation, a narrow screen) is set smaller, not cut
// at both edges.
void TestKyLiveButtons::recordTextFits()
{
    KyRecordButton button;
    button.setFixedSize(130, 140);
    button.setStyleSheet("background:#3E3E3E;border:none;");
    button.setRecordStatus(Record_Recording);
    button.setStartTime(90);
    const QImage shot = button.grab().toImage();
    const int band = shot.height() - 50; // the caption's line, above the 20 px bottom margin
    for (int x : {0, 1, shot.width() - 2, shot.width() - 1}) {
        for (int y = band; y < shot.height(); ++y)
            QVERIFY2(qGray(shot.pixel(x, y)) < 160, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
}

void TestKyLiveButtons::countdownClearOfCaption_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en_US");
    QTest::newRow("zh") << QStringLiteral("zh_CN");
}

// On the pages' 140 px high button the countdown's ring and its caption are two bands of ink
// with a clear line between them.
void TestKyLiveButtons::countdownClearOfCaption()
{
    QFETCH(QString, language);
    QVERIFY(KyTest::useLanguage(language));
    KyRecordButton button;
    button.setFixedSize(220, 140);
    button.setRecordStatus(Record_Start);
    const QImage shot = button.grab().toImage();
    QList<int> bands; // the first row of each band of rows with white ink
    bool inked = false;
    // Inside the rounded corners, which show what lies behind the button.
    for (int y = 8; y < shot.height() - 8; ++y) {
        bool ink = false;
        for (int x = 8; x < shot.width() - 8 && !ink; ++x)
            ink = qGray(shot.pixel(x, y)) > 200;
        if (ink && !inked)
            bands << y;
        inked = ink;
    }
    QCOMPARE(bands.size(), 2);
}

void TestKyLiveButtons::durationChoices_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("minutes"); // -1: liveEnd only
    QTest::newRow("thirty minutes") << QStringList{"radio_10", "cancelBtn"} << 30;
    QTest::newRow("end by hand") << QStringList{"radio_11", "cancelBtn"} << 65535;
    QTest::newRow("by hand, then not") << QStringList{"radio_15", "radio_11", "radio_12", "cancelBtn"} << 60;
    QTest::newRow("no delay") << QStringList{"radio_10", "okBtn"} << -1;
}

void TestKyLiveButtons::durationChoices()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, minutes);
    KyPageLiveDurationDialog dialog;
    QSignalSpy more(&dialog, &KyPageLiveDurationDialog::liveConinue);
    QSignalSpy end(&dialog, &KyPageLiveDurationDialog::liveEnd);
    dialog.show();
    for (const QString &name : clicks) {
        auto *b = dialog.findChild<QAbstractButton *>(name);
        QVERIFY2(b, qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    if (minutes < 0) {
        QCOMPARE(end.count(), 1);
        QCOMPARE(more.count(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(more.count(), 1);
        QCOMPARE(more.first().at(0).toInt(), minutes);
        QCOMPARE(end.count(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

void TestKyLiveButtons::durationEndsAlone()
{
    KyPageLiveDurationDialog dialog;
    dialog.setCountdown(1);
    QSignalSpy end(&dialog, &KyPageLiveDurationDialog::liveEnd);
    dialog.show();
    QVERIFY(end.wait(3000));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isCounting());
}

// A dialog that outlives its answer must not end the live that was just extended.
void TestKyLiveButtons::durationStopsCountingWhenAnswered()
{
    KyPageLiveDurationDialog dialog;
    dialog.setCountdown(2);
    QSignalSpy end(&dialog, &KyPageLiveDurationDialog::liveEnd);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>("cancelBtn"), Qt::LeftButton);
    QVERIFY(!dialog.isCounting());
    QVERIFY(!end.wait(3000));

    KyPageLiveDurationDialog closed;
    closed.setCountdown(2);
    QSignalSpy closedEnd(&closed, &KyPageLiveDurationDialog::liveEnd);
    closed.show();
    closed.done(-100); // a forced close by the mask
    QVERIFY(!closedEnd.wait(3000));
}

void TestKyLiveButtons::volumeShared()
{
    KyVolumeCtrlWidget a, b;
    a.resize(103, 60);
    KyVolumeCtrlWidget::setMute(false);
    QSignalSpy spyA(&a, &KyVolumeCtrlWidget::sigBtnClicked);
    QSignalSpy spyB(&b, &KyVolumeCtrlWidget::sigBtnClicked);
    QTest::mouseClick(&a, Qt::LeftButton);
    QCOMPARE(spyA.count(), 1);
    QCOMPARE(spyA.first().at(0).toBool(), true);
    QCOMPARE(spyB.count(), 0);
    QVERIFY(KyVolumeCtrlWidget::isMute());
    KyVolumeCtrlWidget::setVolumeLevel(9);
    QCOMPARE(KyVolumeCtrlWidget::volumeLevel(), 9);
    KyVolumeCtrlWidget::setMute(false);
}

void TestKyLiveButtons::tvLogoStaysInside()
{
    QWidget parent;
    parent.resize(800, 450);
    auto *logo = new KyPageTVLogoWidget(&parent);
    logo->move(100, 100);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const auto drag = [&](const QPoint &by) {
        QTest::mousePress(logo, Qt::LeftButton, {}, QPoint(50, 50));
        QMouseEvent move(QEvent::MouseMove, QPoint(50, 50) + by, logo->mapToGlobal(QPoint(50, 50)) + by, Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(logo, &move);
        QTest::mouseRelease(logo, Qt::LeftButton, {}, QPoint(50, 50) + by);
    };
    drag(QPoint(2000, 2000));
    QCOMPARE(logo->pos(), QPoint(800 - 284, 450 - 136));
    drag(QPoint(-3000, -3000));
    QCOMPARE(logo->pos(), QPoint(0, 0));
    // The strip right of the logo above the close mark neither drags nor closes.
    QTest::mousePress(logo, Qt::LeftButton, {}, QPoint(260, 20));
    QMouseEvent move(QEvent::MouseMove, QPoint(300, 60), logo->mapToGlobal(QPoint(300, 60)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(logo, &move);
    QTest::mouseRelease(logo, Qt::LeftButton, {}, QPoint(300, 60));
    QCOMPARE(logo->pos(), QPoint(0, 0));
    QVERIFY(logo->isVisible());
}

void TestKyLiveButtons::tvLogoClose()
{
    QWidget parent;
    parent.resize(800, 450);
    auto *logo = new KyPageTVLogoWidget(&parent);
    parent.show();
    QSignalSpy closed(logo, &KyPageTVLogoWidget::sigClose);
    const QPoint mark = KyPageTVLogoWidget::closeArea.center();
    QTest::mousePress(logo, Qt::LeftButton, {}, mark);
    QTest::mouseRelease(logo, Qt::LeftButton, {}, QPoint(20, 20)); // slid off
    QCOMPARE(closed.count(), 0);
    QTest::mousePress(logo, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(logo, Qt::LeftButton, {}, mark); // a drag ending on the mark
    QCOMPARE(closed.count(), 0);
    QTest::mouseClick(logo, Qt::LeftButton, {}, mark);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!logo->isVisible());
}

void TestKyLiveButtons::qrPopupDestroyedOnClose()
{
    QPointer<KyQRCodeWidget> popup = new KyQRCodeWidget;
    QPixmap code(512, 512);
    code.fill(Qt::black);
    popup->setQRCode(code);
    popup->show();
    popup->close();
    QTRY_VERIFY(popup.isNull());
}

void TestKyLiveButtons::textsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : KyTest::languages())
        QTest::newRow(qPrintable(language)) << language;
}

// The live-extend question, the automatic-directing cover and the layout pictograms show
// their words whole in every language.
void TestKyLiveButtons::textsFit()
{
    QFETCH(QString, language);
    QVERIFY(KyTest::useLanguage(language));
    const auto fits = [&](QLabel *label) {
        const QString why = KyTest::clipped(label);
        QVERIFY2(why.isEmpty(), qPrintable(language + ": " + why));
    };

    KyPageLiveDurationDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *panel = dialog.findChild<QWidget *>("backWidget");
    for (const char *name : {"label", "label_2", "numLabel"}) {
        auto *label = dialog.findChild<QLabel *>(name);
        fits(label);
        QVERIFY2(panel->rect().contains(QRect(label->mapTo(panel, {}), label->size())), name);
    }
    for (auto *button : dialog.findChildren<QAbstractButton *>()) {
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->contentsRect().width(),
            qPrintable(language + ": " + button->text()));
        QVERIFY2(panel->rect().contains(QRect(button->mapTo(panel, {}), button->size())), qPrintable(button->text()));
    }

    // The cover over the camera controls, as wide as the keying page's narrowest panel.
    QWidget host;
    host.resize(360, 200);
    auto *mask = new KyLiveMaskLayer(&host);
    mask->setModeText(QObject::tr("Fully automatic mode"));
    host.show();
    mask->show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (auto *line : mask->findChildren<QLabel *>())
        fits(line);

    // Channel names in the cells of the live page's pictograms (112 x 58 buttons).
    const QFont font = QApplication::font();
    const struct
    {
        KyCoreIPCDef::MixLayout layout;
        const char *name;
    } cases[] = {{KyCoreIPCDef::Mix_11, "Teacher"}, {KyCoreIPCDef::Mix_1, "Computer Screen"},
        {KyCoreIPCDef::Mix_11, "Board"}, {KyCoreIPCDef::Mix_22, "Students"}, {KyCoreIPCDef::Mix_12, "Student"},
        {KyCoreIPCDef::Mix_1, "Tr Panorama"}};
    for (const auto &c : cases) {
        const QRectF cell = KyLayoutButton::cells(c.layout, 112, 58).value(0);
        const KyLayoutButton::CellLabel label = KyLayoutButton::fitName(font, QLatin1String(c.name), cell, 1.0);
        QCOMPARE(label.text, QLatin1String(c.name));
        // As the painter lays it out: every line's advance within the box, all lines within the cell.
        QTextLayout layout(label.text, label.font);
        QTextOption option;
        option.setWrapMode((label.flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.box.width());
            QVERIFY2(line.naturalTextWidth() <= label.box.width(), c.name);
            height += line.height();
        }
        layout.endLayout();
        QVERIFY2(height <= cell.height(), c.name);
        QVERIFY(cell.contains(label.box));
    }
    // In the short cells (the picture-in-picture inset, the three-row column) the names as
    // drawn keep off the frame and the dividing lines: a pixel row apart at least.
    using namespace KyCoreIPCDef;
    KyLayoutButton::setChannelNames({{Src_View0, QStringLiteral("Teacher")}, {Src_View1, QStringLiteral("Class")},
        {Src_View2, QStringLiteral("Board")}, {Src_View3, QStringLiteral("Student")},
        {Src_View4, QStringLiteral("PC")}});
    const struct
    {
        MixLayout layout;
        QList<SourceType> sources;
    } plans[] = {{Mix_10, {Src_View0, Src_View4}}, {Mix_13, {Src_View0, Src_View1, Src_View2, Src_View4}}};
    for (const auto &plan : plans) {
        QWidget host;
        host.setStyleSheet(QStringLiteral("background:#242424;"));
        auto *button = new KyLayoutButton(&host);
        button->setFont(QFont(KyApp::fontFamily())); // the program's face, tall for its size
        button->setLabelMode(2);
        button->setLayout(plan.layout);
        button->setFixedSize(112, 58);
        host.resize(button->size());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage bare = host.grab().toImage();
        button->setSources(plan.sources);
        const QImage named = host.grab().toImage();
        const QColor background = bare.pixelColor(56, 2);
        const QList<QRectF> cells = KyLayoutButton::cells(plan.layout, 112, 58);
        for (int i = 1; i < cells.size(); ++i) {
            const QRect cell = cells[i].toAlignedRect().intersected(QRect(0, 0, 112, 58));
            QList<int> lineRows, inkRows;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                bool line = false, ink = false;
                for (int x = cell.left() + 4; x <= cell.right() - 4; ++x) {
                    line = line || bare.pixelColor(x, y) != background;
                    ink = ink || named.pixelColor(x, y) != bare.pixelColor(x, y);
                }
                if (line)
                    lineRows << y;
                if (ink)
                    inkRows << y;
            }
            const QString where = QStringLiteral("%1 layout %2 cell %3").arg(language).arg(plan.layout).arg(i);
            QVERIFY2(!inkRows.isEmpty(), qPrintable(where));
            for (int y : inkRows)
                QVERIFY2(!lineRows.contains(y) && !lineRows.contains(y - 1) && !lineRows.contains(y + 1),
                    qPrintable(QStringLiteral("%1: letters in row %2 touch a line").arg(where).arg(y)));
        }
    }

    // Where space really ends, the name is cut with an ellipsis, inside its cell.
    const QRectF small = KyLayoutButton::cells(KyCoreIPCDef::Mix_22, 112, 58).value(0);
    const auto cut = KyLayoutButton::fitName(font, QStringLiteral("Auditorium Back Row Camera"), small, 1.0);
    QVERIFY(cut.text.endsWith(QChar(0x2026)));
    QVERIFY(QFontMetricsF(cut.font).horizontalAdvance(cut.text) <= cut.box.width());
}

void TestKyLiveButtons::screenshots()
{
    for (const QString &lang : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        KyTest::useLanguage(lang);
        QWidget row;
        row.setStyleSheet(
            QStringLiteral("QWidget{background:#242424;}QPushButton{background:#3E3E3E;border-radius:4px;}"));
        auto *layout = new QHBoxLayout(&row);
        const auto add = [&](QWidget *w) {
            w->setFixedSize(220, 140);
            layout->addWidget(w);
        };
        for (LiveStatus s : {Live_Idle, Live_Waiting, Live_Created, Live_Start}) {
            auto *b = new KyLiveButton;
            b->setLiveStatus(s);
            add(b);
        }
        for (RecordStatus s : {Record_Idle, Record_Start, Record_Recording, Record_Paused, Record_Saving}) {
            auto *b = new KyRecordButton;
            b->setRecordStatus(s);
            b->setPlainStyle(s != Record_Recording);
            if (s == Record_Paused)
                b->setStartTime(3725);
            add(b);
        }
        auto *volume = new KyVolumeCtrlWidget;
        volume->setFixedHeight(60);
        layout->addWidget(volume);
        KyVolumeCtrlWidget::setVolumeLevel(5);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        KyTest::screenshot(&row, QStringLiteral("live_buttons_%1").arg(lang));

        KyPageLiveDurationDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        KyTest::screenshot(&dialog, QStringLiteral("live_duration_%1").arg(lang));
    }
}

QTEST_MAIN(TestKyLiveButtons)
#include "tst_kylivebuttons.moc"

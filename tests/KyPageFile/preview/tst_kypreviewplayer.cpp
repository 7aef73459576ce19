/*
 * Drives the preview pane and its full-screen overlay without playing a video. The cases take the
 * player's part: they load a path, call the state, duration and position slots and read back
 * labels, slider and signals. The pane heeds reports that carry the URL of its loaded file, so
 * most calls pass pane.url(). All cases share one window, whose inner widget initTestCase()
 * registers with the controller; the overlay later opens as a child of that window.
 */
#include "KyTestSupport.h"
#include "controls/KyElementSlider.h"
#include "link/KyController.h"
#include "preview/KyFullScreenPlayer.h"
#include "preview/KyPlayerWidget.h"
#include "preview/KyVideoHole.h"
#include "theme/KyTheme.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestKyPreviewPlayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fileUrls_data();
    void fileUrls();
    void loadedFileShowsItsName();
    void reportsFollowTheLoadedFile();
    void fullScreenClosesOnceWhicheverWay_data();
    void fullScreenClosesOnceWhicheverWay();
    void tapsOnTheVideoToggleTheBar();
    void backdropLeavesTheVideoOpen();
    void screenshots();

private:
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window. Panes built with it as parent are destroyed within their case, before the
    // window is.
    QWidget *m_stack = nullptr;
};

void TestKyPreviewPlayer::initTestCase()
{
    // File URLs are built from this property, so it must be set before the first one is asked for;
    // fileUrls_data() repeats the address.
    qApp->setProperty("device_ip", "10.77.0.2");
    m_window = std::make_unique<QWidget>();
    m_window->resize(1920, 1080);
    m_stack = new QWidget(m_window.get());
    m_stack->resize(1920, 1080);
    KyController::instance()->setMainWidget(m_stack);
}

void TestKyPreviewPlayer::fileUrls_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");
    const QString base = "http://10.77.0.2:30042/www/video";
    QTest::newRow("plain") << "/2024/a.mp4" << base + "/2024/a.mp4";
    // Left unescaped, '#' would start a fragment and '?' a query, and the server would be asked
    // for a shorter path.
    QTest::newRow("hash and question mark") << "/class #1/why?.mp4" << base + "/class%20%231/why%3F.mp4";
    // A bare '%' would be read as the start of an escape.
    QTest::newRow("percent") << "/50%/a.mp4" << base + "/50%25/a.mp4";
    QTest::newRow("chinese") << "/数学/a.mp4" << base + "/%E6%95%B0%E5%AD%A6/a.mp4";
}

void TestKyPreviewPlayer::fileUrls()
{
    QFETCH(QString, path);
    QFETCH(QString, url);
    QCOMPARE(KyPlayerWidget::fileUrl(path), url);
    KyPlayerWidget pane;
    pane.setDefaultVideo(path);
    QCOMPARE(pane.url(), url);
    // path() keeps the plain spelling; only url() is escaped.
    QCOMPARE(pane.path(), path);
}

void TestKyPreviewPlayer::loadedFileShowsItsName()
{
    KyPlayerWidget pane(m_stack);
    const KyPlayerWidgetForm *ui = pane.form();
    pane.setDefaultVideo("/2024/a.mp4");
    // The title is the file name without its folder and suffix.
    QCOMPARE(ui->titleLbl->text(), QStringLiteral("a"));
    // isHidden() tells the widget's own state; isVisible() would be false in any case, as the
    // window is not shown here.
    QVERIFY(ui->musicWgt->isHidden());
    QVERIFY(ui->playBtn->isEnabled());
    QVERIFY(!ui->playBtn->isChecked());
    pane.setDefaultVideo("/x/b.wav");
    QVERIFY(!ui->musicWgt->isHidden());
    pane.setDefaultVideo("/x/c.WAV");
    // The suffix is compared with its case: "b.wav" shows the music panel, "c.WAV" does not.
    QVERIFY(ui->musicWgt->isHidden());
    // An empty path is ignored and the file before it stays loaded.
    pane.setDefaultVideo("");
    QCOMPARE(pane.path(), QStringLiteral("/x/c.WAV"));
}

void TestKyPreviewPlayer::reportsFollowTheLoadedFile()
{
    KyPlayerWidget pane(m_stack);
    const KyPlayerWidgetForm *ui = pane.form();
    QSignalSpy played(&pane, &KyPlayerWidget::sigPlayState);
    const QString path = "/Lesson #2/50%.mp4";
    pane.setDefaultVideo(path);
    QVERIFY(!ui->horizontalSlider->isEnabled());

    // Started from the pane's own button: once playing, the slider seeks.
    ui->playBtn->click();
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toString(), path);
    QCOMPARE(played.at(0).at(1).toBool(), true);
    // toString() writes the space plainly but keeps %23 and %25, so this differs from pane.url()
    // and must still be taken for the same file.
    const QString reported = QUrl(pane.url()).toString(); // the player's own spelling
    pane.slotStateFileChanged(1, reported);
    QVERIFY(ui->horizontalSlider->isEnabled());
    // Times are in milliseconds: 61 * 1000 reads 00:01:01 on the label and 61000 on the slider.
    pane.slotDurationFileChanged(90 * 1000, reported);
    pane.slotPositionFileChanged(61 * 1000, reported);
    QCOMPARE(ui->totalSecLbl->text(), QStringLiteral("00:01:30"));
    QCOMPARE(ui->currSecLbl->text(), QStringLiteral("00:01:01"));
    QCOMPARE(ui->horizontalSlider->value(), 61000);

    // A late report for another file must not move the display.
    pane.slotPositionFileChanged(5000, KyPlayerWidget::fileUrl("/other.mp4"));
    QCOMPARE(ui->currSecLbl->text(), QStringLiteral("00:01:01"));

    // Here the escaped spelling is used, and it matches as well. The stop is announced with the
    // plain path and clears times, button and slider.
    pane.slotStateFileChanged(0, pane.url()); // end of file
    QCOMPARE(played.count(), 2);
    QCOMPARE(played.at(1).at(0).toString(), path);
    QCOMPARE(played.at(1).at(1).toBool(), false);
    QVERIFY(!ui->playBtn->isChecked());
    QCOMPARE(ui->currSecLbl->text(), QStringLiteral("00:00:00"));
    QCOMPARE(ui->totalSecLbl->text(), QStringLiteral("00:00:00"));
    QVERIFY(!ui->horizontalSlider->isEnabled());
}

void TestKyPreviewPlayer::fullScreenClosesOnceWhicheverWay_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("normal-size button") << 0;
    QTest::newRow("player stopped") << 1;
    QTest::newRow("closed from outside") << 2;
    QTest::newRow("pane destroyed") << 3;
}

void TestKyPreviewPlayer::fullScreenClosesOnceWhicheverWay()
{
    QFETCH(int, way);
    // Held by pointer so that the last way can destroy the pane while its overlay is open.
    auto pane = std::make_unique<KyPlayerWidget>(m_stack);
    pane->setDefaultVideo("/a.mp4");
    // A new spy for each row, so the counts on the shared controller start at none.
    QSignalSpy fullscreen(KyController::instance(), &KyController::sgnlPlayerFullscreen);
    pane->form()->maxBtn->click();
    QCOMPARE(fullscreen.count(), 1);
    QCOMPARE(fullscreen.at(0).at(0).toBool(), true);
    // Turns null when the overlay is deleted, which is what the wait below looks for.
    QPointer<KyFullScreenPlayer> overlay = pane->fullScreenPlayer();
    QVERIFY(overlay);
    // A child of the window, not a window: without a compositor it must not hide the video.
    QVERIFY(!overlay->isWindow());
    QCOMPARE(overlay->parentWidget(), m_window.get());
    QCOMPARE(overlay->size(), m_window->size());

    switch (way) {
    case 0:
        overlay->form()->normalBtn->click();
        break;
    case 1:
        overlay->slotStateChanged(0);
        break;
    case 2:
        overlay->close();
        break;
    case 3:
        pane.reset();
        break;
    }
    // The deletion may be put off to the event loop, so it is awaited. The count is checked after
    // it, when a second report sent while closing would show as a third signal.
    QTRY_VERIFY(!overlay);
    QCOMPARE(fullscreen.count(), 2);
    QCOMPARE(fullscreen.at(1).at(0).toBool(), false);
}

void TestKyPreviewPlayer::tapsOnTheVideoToggleTheBar()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    KyPlayerWidget pane(m_stack);
    pane.setDefaultVideo("/a.mp4");
    pane.form()->maxBtn->click();
    KyFullScreenPlayer *overlay = pane.fullScreenPlayer();
    QWidget *bar = overlay->form()->ctrlWidget;
    QSignalSpy seek(overlay, &KyFullScreenPlayer::sigSeek);
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(500, 300));
    QVERIFY(bar->isHidden());
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(500, 300));
    QVERIFY(!bar->isHidden());
    // Near the bar's right edge, away from its controls. Qt passes an unhandled click on to the
    // parent, so the bar has to keep it or the overlay would hide the bar.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, 5));
    QVERIFY(!bar->isHidden());

    overlay->slotDurationChanged(100000);
    KyElementSlider *slider = overlay->form()->horizontalSlider;
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    overlay->slotPositionChanged(1000); // held: only the label follows
    QCOMPARE(overlay->form()->currSecLbl->text(), QStringLiteral("00:00:01"));
    // The press at the middle of 100000 puts the slider near 50000; a value above 40000 proves
    // that the report of 1000 did not pull it back.
    QVERIFY(slider->value() > 40000);
    QVERIFY(seek.isEmpty());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    // The seek is sent once, on release, with the value the slider then shows.
    QCOMPARE(seek.count(), 1);
    QCOMPARE(seek.at(0).at(0).toInt(), slider->value());
    overlay->close();
    m_window->hide();
}

void TestKyPreviewPlayer::backdropLeavesTheVideoOpen()
{
    // What lies under the panel (the player's picture) stays visible over the video area
    // only, wherever the layout puts it, and the whole panel is painted while it is hidden.
    QWidget under;
    under.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::red);
    under.setPalette(palette);
    under.resize(400, 300);
    auto *panel = new QWidget(&under);
    panel->setGeometry(under.rect());
    auto *area = new QWidget(panel);
    // Covers x 100 to 219 and y 50 to 129: (150, 90) lies inside, (230, 140) just outside.
    area->setGeometry(100, 50, 120, 80);
    KyVideoHole::cut(panel, area, QColor(26, 26, 26));
    under.show();
    const QColor backdrop(26, 26, 26);
    // grab() draws the parent with its children, so its red shows wherever the panel leaves a gap.
    QImage image = under.grab().toImage();
    QCOMPARE(image.pixelColor(150, 90), QColor(Qt::red));
    QCOMPARE(image.pixelColor(20, 20), backdrop);
    QCOMPARE(image.pixelColor(230, 140), backdrop);
    // Now x 200 to 319 and y 150 to 229, so the two points swap colours. cut() is not called
    // again: the gap has to follow the area by itself.
    area->move(200, 150);
    image = under.grab().toImage();
    QCOMPARE(image.pixelColor(150, 90), backdrop);
    QCOMPARE(image.pixelColor(250, 190), QColor(Qt::red));
    // With the area hidden there is no gap, and the panel covers all of its parent.
    area->hide();
    QCOMPARE(under.grab().toImage().pixelColor(250, 190), backdrop);
}

void TestKyPreviewPlayer::screenshots()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        // Over the player's container, as the program lays its pages, whose panel colour shows
        // through the video area until a picture arrives.
        QWidget container;
        container.setObjectName(QStringLiteral("pContainerWidget"));
        container.setStyleSheet(Theme::sheet(u"#pContainerWidget{background:@Panel;}"));
        auto *pane = new KyPlayerWidget(&container);
        pane->setDefaultVideo("/2024-05-01/Maths lesson.mp4");
        // 45 minutes with 10 played, so that the labels and the slider show something in the
        // picture.
        pane->slotDurationFileChanged(2700000, pane->url());
        pane->slotPositionFileChanged(600000, pane->url());
        container.resize(1078, 800);
        // No layout holds the pane, so it is sized by hand.
        pane->resize(container.size());
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        QVERIFY(!KyTest::screenshot(&container, "preview_pane_" + language).isEmpty());
    }
}

QTEST_MAIN(TestKyPreviewPlayer)
#include "tst_kypreviewplayer.moc"

#include "KyTileBand.h"

#include <QGuiApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace {
// A tile of one colour, drawn like the renderers: into its own texture.
class FlatTile : public QOpenGLWidget
{
public:
    using QOpenGLWidget::QOpenGLWidget;

protected:
    void paintGL() override
    {
        auto *gl = context()->functions();
        gl->glClearColor(0, 0.8f, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
};

// A page widget over the tiles that paints a red square when asked.
class Marker : public QWidget
{
public:
    using QWidget::QWidget;
    bool on = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (on)
            QPainter(this).fillRect(rect(), Qt::red);
    }
};

QRgb onScreen(const QWidget *widget, QPoint at)
{
    const QPoint p = widget->mapToGlobal(at);
    return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
}
} // namespace

// Two tiles in the band with a gap between them, and a page widget above that turns red: on
// the screen, read from the X server, the red shows over the band while no tile repaints by
// itself. The band follows the tiles shown.
class TestTileBand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pageOverTheBandReachesTheScreen_data();
    void pageOverTheBandReachesTheScreen();
    void followsTheTilesShown();

private:
    std::unique_ptr<QWidget> window;
    KyTileBand *band = nullptr;
    FlatTile *left = nullptr;
    FlatTile *right = nullptr;
};

void TestTileBand::init()
{
    window = std::make_unique<QWidget>();
    window->setWindowFlags(Qt::FramelessWindowHint);
    window->setGeometry(0, 0, 400, 200);
    auto *view = new QWidget(window.get());
    view->setGeometry(window->rect());
    band = new KyTileBand(view);
    left = new FlatTile(view);
    right = new FlatTile(view);
    band->addTile(left);
    band->addTile(right);
    band->place(left, {0, 0, 100, 100});
    band->place(right, {150, 0, 100, 100});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(qGreen(onScreen(view, {50, 50})), 204);
}

void TestTileBand::cleanup()
{
    window.reset();
}

void TestTileBand::pageOverTheBandReachesTheScreen_data()
{
    QTest::addColumn<QRect>("marker");
    QTest::newRow("beside the tiles") << QRect(110, 20, 30, 30);
    QTest::newRow("over a tile") << QRect(20, 20, 30, 30);
}

void TestTileBand::pageOverTheBandReachesTheScreen()
{
    QFETCH(QRect, marker);
    auto *m = new Marker(window.get());
    m->setGeometry(marker);
    m->show();
    QVERIFY(band->isVisible());
    // The tiles draw nothing new from here on, like stalled streams.
    m->on = true;
    m->update();
    QTRY_COMPARE(onScreen(m, {15, 15}), qRgb(255, 0, 0));
}

void TestTileBand::followsTheTilesShown()
{
    QCOMPARE(band->geometry(), QRect(0, 0, 250, 100));
    QCOMPARE(right->geometry(), QRect(150, 0, 100, 100));
    left->hide();
    QCOMPARE(band->geometry(), QRect(150, 0, 100, 100));
    QCOMPARE(right->geometry(), QRect(0, 0, 100, 100));
    // A page without live pictures on the window: the band goes, its tiles with it.
    band->setAllowed(false);
    QVERIFY(!right->isVisible());
    band->setAllowed(true);
    right->hide();
    QVERIFY(band->isHidden());
}

QTEST_MAIN(TestTileBand)
#include "tst_tileband.moc"

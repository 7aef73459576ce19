#include "KyRtspPlay/videodisplay/GLWidgetDisplay.h"
#include "KyRtspPlay/videodisplay/OpenGlWidgetDisplay2.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QGLWidget>
#include <QOpenGLWidget>
#include <QTest>
#include <memory>
#include <vector>

namespace {

const QList<QColor> bars{QColor(200, 60, 60), QColor(60, 180, 80), QColor(60, 80, 200), QColor(230, 230, 230)};

// Four vertical bars as I420, full-range BT.601.
QByteArray barsFrame(int w, int h)
{
    std::vector<uint8_t> frame(VideoDisplay::i420Bytes(w, h));
    uint8_t *y = frame.data();
    uint8_t *u = y + w * h;
    uint8_t *v = u + (w / 2) * (h / 2);
    auto clamp = [](double x) { return uint8_t(qBound(0.0, x + 0.5, 255.0)); };
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const QColor colour = bars[c * 4 / w];
            const double R = colour.red(), G = colour.green(), B = colour.blue();
            y[r * w + c] = clamp(0.299 * R + 0.587 * G + 0.114 * B);
            if (r % 2 == 0 && c % 2 == 0) {
                u[(r / 2) * (w / 2) + c / 2] = clamp(-0.1687 * R - 0.3313 * G + 0.5 * B + 128);
                v[(r / 2) * (w / 2) + c / 2] = clamp(0.5 * R - 0.4187 * G - 0.0813 * B + 128);
            }
        }
    }
    return QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size()));
}

QImage grab(VideoDisplay *display)
{
    QWidget *widget = display->displayWidget();
    if (auto *gl = qobject_cast<QOpenGLWidget *>(widget))
        return gl->grabFramebuffer();
    if (auto *gl = qobject_cast<QGLWidget *>(widget))
        return gl->grabFrameBuffer();
    return widget->grab().toImage();
}

// The renderers' matrices differ slightly by design; a swapped plane or a wrong offset
// is far outside this.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 40 && qAbs(a.green() - b.green()) <= 40 && qAbs(a.blue() - b.blue()) <= 40;
}

QString text(QColor c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

class TestRenderers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void factory_data();
    void factory();
    void sameColours_data();
    void sameColours();
    void shortFrameIsNotUploaded_data();
    void shortFrameIsNotUploaded();
    void imageWithoutDeclaredPlane();
    void letterbox_data();
    void letterbox();
};

void TestRenderers::factory_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("made");
    for (int type : {-1, 0, 3, 4})
        QTest::addRow("type %d", type) << type << (type == 0 || type == 3);
}

void TestRenderers::factory()
{
    QFETCH(int, type);
    QFETCH(bool, made);
    QWidget parent;
    std::unique_ptr<VideoDisplay> display(createVideoDisplay(type, &parent));
    QCOMPARE(display != nullptr, made);
    if (!display) {
        QVERIFY(parent.children().isEmpty());
        return;
    }
    QCOMPARE(display->rendererType(), type);
    QCOMPARE(display->videoSize(), QSize(0, 0));
    QCOMPARE(display->displayWidget()->parentWidget(), &parent);
    display.release()->displayWidget()->deleteLater();
}

void TestRenderers::sameColours_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("GLWidgetDisplay") << 0;
    QTest::newRow("OpenGlWidgetDisplay2") << 3;
}

void TestRenderers::sameColours()
{
    QFETCH(int, type);
    QWidget window;
    window.resize(256, 128);
    VideoDisplay *display = createVideoDisplay(type, &window);
    display->displayWidget()->setGeometry(0, 0, 256, 128);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    display->setYuvParameters(64, 32, nullptr);
    display->setYuvParameters(64, 32, nullptr); // the same size again changes nothing
    display->setFrameData(barsFrame(64, 32));
    QCOMPARE(display->videoSize(), QSize(64, 32));
    QImage image;
    QTRY_VERIFY_WITH_TIMEOUT((image = grab(display), near(image.pixelColor(32, 64), bars[0])), 5000);
    for (int i = 0; i < 4; ++i) {
        const QColor seen = image.pixelColor(32 + i * 64, 64);
        QVERIFY2(
            near(seen, bars[i]), qPrintable(QStringLiteral("bar %1: %2 for %3").arg(i).arg(text(seen), text(bars[i]))));
    }
}

void TestRenderers::shortFrameIsNotUploaded_data()
{
    sameColours_data();
}

void TestRenderers::shortFrameIsNotUploaded()
{
    QFETCH(int, type);
    QWidget window;
    window.resize(256, 128);
    VideoDisplay *display = createVideoDisplay(type, &window);
    display->displayWidget()->setGeometry(0, 0, 256, 128);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A new, larger size declared before its first frame: the old frame must not be read as it.
    display->setYuvParameters(64, 32, nullptr);
    display->setFrameData(barsFrame(64, 32));
    QTRY_VERIFY(near(grab(display).pixelColor(32, 64), bars[0]));
    display->setYuvParameters(640, 320, nullptr);
    display->setFrameData(barsFrame(64, 32));
    display->displayWidget()->repaint();
    QTest::qWait(50);
    (void)grab(display);
    display->setYuvParameters(64, 32, nullptr);
    display->setFrameData(barsFrame(64, 32));
    QTRY_VERIFY(near(grab(display).pixelColor(224, 64), bars[3]));
}

void TestRenderers::imageWithoutDeclaredPlane()
{
    QWidget window;
    window.resize(200, 100);
    auto *display = new GLWidgetDisplay(&window);
    display->setGeometry(0, 0, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(30, 160, 200));
    display->showImage(picture);
    QTRY_VERIFY(near(display->grabFrameBuffer().pixelColor(100, 50), QColor(30, 160, 200)));
    QCOMPARE(display->videoSize(), QSize(20, 10));
}

void TestRenderers::letterbox_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("viewport");
    QTest::newRow("4:3 in 16:9: pillar boxes") << QSize(640, 480) << QSize(1600, 900) << QRect(200, 0, 1200, 900);
    QTest::newRow("21:9 in 16:9: letter boxes") << QSize(2520, 1080) << QSize(1600, 900) << QRect(0, 107, 1600, 685);
    QTest::newRow("same shape") << QSize(1920, 1080) << QSize(1600, 900) << QRect(0, 0, 1600, 900);
    QTest::newRow("nothing declared") << QSize(0, 0) << QSize(1600, 900) << QRect(0, 0, 1600, 900);
}

void TestRenderers::letterbox()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, widget);
    QFETCH(QRect, viewport);
    QCOMPARE(GLWidgetDisplay::letterbox(frame, widget), viewport);
}

QTEST_MAIN(TestRenderers)
#include "tst_renderers.moc"

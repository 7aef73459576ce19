/*
 * Feeds frames of known colours to the four video renderers, reads back what they draw and
 * compares a few pixels within a tolerance. A test makes a display inside a window, declares the
 * picture size with setYuvParameters, hands over matching I420 data with setFrameData, and grabs
 * the widget. Delivery and grab are often repeated together in a polling macro, because a frame
 * can be dropped while the device or surface is not ready. The Direct3D tests steer KySoftD3D,
 * whose output size, injected failures and call counts are shared by the whole process, so init()
 * and cleanup() reset the first two around each test.
 */
#include "KyRtspPlay/videodisplay/D3D11Display.h"
#include "KyRtspPlay/videodisplay/D3D9Display.h"
#include "KyRtspPlay/videodisplay/GLWidgetDisplay.h"
#include "KyRtspPlay/videodisplay/KyRasterizerThreads.h"
#include "KyRtspPlay/videodisplay/OpenGlWidgetDisplay2.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include "d3d/KySoftD3D.h"

#include <QGLWidget>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QTest>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Each pair of these colours differs by more than near()'s tolerance in at least one channel, so
// one bar cannot pass for another.
const QList<QColor> bars{QColor(200, 60, 60), QColor(60, 180, 80), QColor(60, 80, 200), QColor(230, 230, 230)};

// Vertical bars of `colours` as I420, full-range BT.601.
QByteArray barsFrame(int w, int h, const QList<QColor> &colours = bars)
{
    // The planes lie one after another: for 64x32 that is 2048 bytes of Y, then 512 of U from 2048
    // and 512 of V from 2560, 3072 in all. Width and height must be even, since the chroma planes
    // are half as large each way.
    std::vector<uint8_t> frame(VideoDisplay::i420Bytes(w, h));
    uint8_t *y = frame.data();
    uint8_t *u = y + w * h;
    uint8_t *v = u + (w / 2) * (h / 2);
    // Adding 0.5 makes the cast round to nearest, and the bound keeps the result within a byte:
    // 255 becomes 255.5 and is cut back to 255.
    auto clamp = [](double x) { return uint8_t(qBound(0.0, x + 0.5, 255.0)); };
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            // Integer division picks the bar: with four colours and 64 columns, column 15 gives 60
            // / 64 = 0 and column 16 gives 1. A list of one colour fills the whole frame.
            const QColor colour = colours[c * colours.size() / w];
            const double R = colour.red(), G = colour.green(), B = colour.blue();
            y[r * w + c] = clamp(0.299 * R + 0.587 * G + 0.114 * B);
            // Chroma is taken from the top-left pixel of each 2x2 block, not averaged. With bars
            // an even number of columns wide no block spans two colours.
            if (r % 2 == 0 && c % 2 == 0) {
                u[(r / 2) * (w / 2) + c / 2] = clamp(-0.1687 * R - 0.3313 * G + 0.5 * B + 128);
                v[(r / 2) * (w / 2) + c / 2] = clamp(0.5 * R - 0.4187 * G - 0.0813 * B + 128);
            }
        }
    }
    // Makes a deep copy, so the result outlives the vector.
    return QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size()));
}

// OpenGL widgets are read through their own framebuffer calls, other widgets through
// QWidget::grab(). Grabbing also repaints, and heldPicturesShowInTurn relies on that to step from
// one picture to the next.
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
    // For the first bar, (200,60,60), reds from 160 to 240 pass, so the second bar's red of 60 is
    // refused.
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
    void init();
    void cleanup();
    void factory_data();
    void factory();
    void sameColours_data();
    void sameColours();
    void shortFrameIsNotUploaded_data();
    void shortFrameIsNotUploaded();
    void imageWithoutDeclaredPlane();
    void heldPicturesShowInTurn_data();
    void heldPicturesShowInTurn();
    void d3d11FailedInit_data();
    void d3d11FailedInit();
    void d3d11FrameLargerThanTexture();
    void d3d9ReaderNeverWaits();
    void d3d9LostDeviceRetries();
    void d3d9Letterbox();
    void letterbox_data();
    void letterbox();
    void softwareRenderers_data();
    void softwareRenderers();
};

// Qt Test calls this before each data row, so a test that shrinks the output, such as
// d3d11FrameLargerThanTexture, does not affect the next one.
void TestRenderers::init()
{
    // The Direct3D 11 texture takes the desktop's size: make it the frame's.
    KySoftD3D::setOutputs({QRect(0, 0, 64, 32)});
}

// Runs after each data row. Failures that were injected but not used up would hit the next test,
// and an error box left open would break a d3d11FailedInit row that expects none to be visible.
void TestRenderers::cleanup()
{
    KySoftD3D::clearFailures();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget))
            widget->close();
    }
}

void TestRenderers::factory_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("made");
    // -1 and 4 lie just outside the range of valid types, 0 to 3.
    for (int type : {-1, 0, 1, 2, 3, 4})
        QTest::addRow("type %d", type) << type << (type >= 0 && type <= 3);
}

void TestRenderers::factory()
{
    QFETCH(int, type);
    QFETCH(bool, made);
    QWidget parent;
    std::unique_ptr<VideoDisplay> display(createVideoDisplay(type, &parent));
    QCOMPARE(display != nullptr, made);
    if (!display) {
        // A refused type must not leave a half-made widget behind in the parent.
        QVERIFY(parent.children().isEmpty());
        return;
    }
    QCOMPARE(display->rendererType(), type);
    QCOMPARE(display->videoSize(), QSize(0, 0));
    QCOMPARE(display->displayWidget()->parentWidget(), &parent);
    // The unique_ptr gives up ownership first, so the widget is not deleted twice. The parent goes
    // out of scope here and takes its child along, and Qt discards the deferred deletion of an
    // object that is already gone.
    display.release()->displayWidget()->deleteLater();
}

namespace {
// The number is the type passed to createVideoDisplay; the name labels the data row.
const std::pair<const char *, int> renderers[]
    = {{"GLWidgetDisplay", 0}, {"D3D9Display", 1}, {"D3D11Display", 2}, {"OpenGlWidgetDisplay2", 3}};
} // namespace

void TestRenderers::sameColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    // Pictures smaller and larger than the 256x128 widget (the programme is shown smaller).
    // The Direct3D 11 texture is the window's size and clips a larger picture.
    for (const QSize size : {QSize(64, 32), QSize(1024, 512)}) {
        // Gives seven rows: four renderers at 64x32, and three at 1024x512, where type 2 is left
        // out.
        for (const auto &[name, type] : renderers) {
            if (type != 2 || size.width() <= 256)
                QTest::addRow("%s %dx%d", name, size.width(), size.height()) << type << size;
        }
    }
}

void TestRenderers::sameColours()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QWidget window;
    window.resize(256, 128);
    // The display's widget is a child of window and is deleted with it, so the test does not
    // delete it.
    VideoDisplay *display = createVideoDisplay(type, &window);
    display->displayWidget()->setGeometry(0, 0, 256, 128);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    display->setYuvParameters(size.width(), size.height(), nullptr);
    display->setYuvParameters(size.width(), size.height(), nullptr); // the same size again changes nothing
    const QByteArray frame = barsFrame(size.width(), size.height());
    QCOMPARE(display->videoSize(), size);
    QImage image;
    // The frame is sent again on each poll, since the renderer may not be ready to draw the first
    // ones. The comma expression leaves the last grab in image for the checks below.
    QTRY_VERIFY_WITH_TIMEOUT(
        (display->setFrameData(frame), image = grab(display), near(image.pixelColor(32, 64), bars[0])), 5000);
    for (int i = 0; i < 4; ++i) {
        // Each bar is 256 / 4 = 64 pixels wide in the widget, so these are the bar centres: 32,
        // 96, 160 and 224. They hold for both picture sizes, which are 2:1 like the widget and so
        // fill it without black borders.
        const QColor seen = image.pixelColor(32 + i * 64, 64);
        QVERIFY2(
            near(seen, bars[i]), qPrintable(QStringLiteral("bar %1: %2 for %3").arg(i).arg(text(seen), text(bars[i]))));
    }
}

void TestRenderers::shortFrameIsNotUploaded_data()
{
    QTest::addColumn<int>("type");
    for (const auto &[name, type] : renderers)
        QTest::newRow(name) << type;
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
    const QByteArray frame = barsFrame(64, 32);
    // One correct frame is shown first, so that there is an old picture and a 64x32 surface to
    // confuse with the new size.
    display->setYuvParameters(64, 32, nullptr);
    QTRY_VERIFY((display->setFrameData(frame), near(grab(display).pixelColor(32, 64), bars[0])));
    display->setYuvParameters(640, 320, nullptr);
    // The declared 640x320 calls for 307200 bytes and this frame has 3072, so uploading it at the
    // declared size would read far past its end.
    display->setFrameData(barsFrame(64, 32));
    display->displayWidget()->repaint();
    // Lets repaints that were only queued run too, before the grab draws once more.
    QTest::qWait(50);
    (void)grab(display);
    display->setYuvParameters(64, 32, nullptr);
    // After the mismatch a frame of the right size must be drawn again, seen here in the last bar.
    QTRY_VERIFY((display->setFrameData(frame), near(grab(display).pixelColor(224, 64), bars[3])));
}

// showImage() takes the size from the image itself, so no setYuvParameters() call comes first. The
// 20x10 picture has the widget's 2:1 shape and fills it, which makes (100, 50) its centre.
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

void TestRenderers::heldPicturesShowInTurn_data()
{
    QTest::addColumn<int>("delivered");
    QTest::addColumn<QList<int>>("shown");
    // Pictures delivered before the first repaint (negative: then dropped, and the third
    // delivered), then what each repaint shows (indexes into the colours); a repaint with
    // nothing new draws the last picture again.
    QTest::newRow("one") << 1 << QList<int>{0, 0};
    QTest::newRow("two: both, in turn") << 2 << QList<int>{0, 1, 1};
    // Two unshown pictures are held at most: the third pushes out colour 0, leaving 1 and 2, and
    // the last repaint shows 2 again.
    QTest::newRow("three: the oldest is dropped") << 3 << QList<int>{1, 2, 2};
    // A stopped stream's black picture goes before what it had left unshown.
    QTest::newRow("two, then a stop") << -2 << QList<int>{2, 2};
}

void TestRenderers::heldPicturesShowInTurn()
{
    QFETCH(int, delivered);
    QFETCH(QList<int>, shown);
    const QList<QColor> colours{QColor(200, 60, 60), QColor(60, 180, 80), QColor(60, 80, 200)};
    QWidget window;
    window.resize(64, 32);
    auto *display = new OpenGlWidgetDisplay2(&window);
    display->setGeometry(0, 0, 64, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    display->setYuvParameters(64, 32, nullptr);
    // Let the window's own first repaints pass, so that only the grabs below paint.
    const QColor grey(128, 128, 128);
    // Grey is more than 40 away from all three test colours in some channel, so a repaint that
    // still shows it cannot pass for one of them.
    QTRY_VERIFY((display->setFrameData(barsFrame(64, 32, {grey})), near(grab(display).pixelColor(32, 16), grey)));
    QTest::qWait(50);
    (void)grab(display);
    // The event loop does not run between these deliveries and the grabs, so no queued repaint can
    // use up a picture first.
    for (int i = 0; i < qAbs(delivered); ++i)
        display->setFrameData(barsFrame(64, 32, {colours[i]}));
    if (delivered < 0) {
        display->dropUnshown();
        display->setFrameData(barsFrame(64, 32, {colours[2]}));
    }
    // Each grab is one repaint, so grab i must show the colour that shown[i] names.
    for (int i = 0; i < shown.size(); ++i) {
        const QColor seen = grab(display).pixelColor(32, 16);
        QVERIFY2(near(seen, colours[shown[i]]),
            qPrintable(QStringLiteral("repaint %1: %2 for %3").arg(i).arg(text(seen), text(colours[shown[i]]))));
    }
}

void TestRenderers::d3d11FailedInit_data()
{
    using namespace KySoftD3D;
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("hr");
    // How many calls of the operation fail before it works again.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    // Creation is tried three times, so three failures leave no device and give result 2 with a
    // message. In the next row two failures let the third try succeed, with result 0.
    QTest::newRow("no driver type") << "D3D11CreateDevice" << int(Fail) << 3 << 2
                                    << "Device creation in OUTPUTMANAGER failed with 0x80004005.";
    QTest::newRow("WARP after hardware") << "D3D11CreateDevice" << int(Fail) << 2 << 0 << "";
    QTest::newRow("no DXGI device") << "QueryDxgiDevice" << int(OutOfMemory) << 1 << 2
                                    << "Failed to QI for DXGI Device with 0x8007000E.";
    QTest::newRow("no pixel shader") << "CreatePixelShader" << int(Fail) << 1 << 2
                                     << "Failed to create pixel shader in OUTPUTMANAGER with 0x80004005.";
    // A lost device is expected: no message.
    QTest::newRow("device removed") << "CreateSamplerState" << int(DeviceRemoved) << 1 << 1 << "";
}

void TestRenderers::d3d11FailedInit()
{
    QFETCH(QString, operation);
    QFETCH(int, hr);
    QFETCH(int, count);
    QFETCH(int, result);
    QFETCH(QString, message);
    // Must come before the display is made, because initialisation is already over when
    // initResult() is read on the next lines.
    KySoftD3D::injectFailure(operation, hr, count);
    D3D11Display display;
    QCOMPARE(display.initResult(), result);
    if (message.isEmpty()) {
        // Gives an unwanted message box time to open before looking for one.
        QTest::qWait(20);
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox *>(widget) || !widget->isVisible());
    } else {
        QMessageBox *box = nullptr;
        // Polled, since the box may open after the constructor has returned. Once found, the
        // pointer is kept through later evaluations.
        QTRY_VERIFY([&] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                box = box ? box : qobject_cast<QMessageBox *>(widget);
            return box != nullptr;
        }());
        QCOMPARE(box->text(), message);
        QCOMPARE(box->windowTitle(), QStringLiteral("Error"));
    }
    // After a failed init nothing is drawn with the objects it did not make.
    const int presents = KySoftD3D::calls("Present");
    display.setYuvParameters(64, 32, nullptr);
    display.setFrameData(barsFrame(64, 32));
    // The difference is compared because the counter also holds calls from earlier rows: one
    // Present for a working display, none after a failed start.
    QCOMPARE(KySoftD3D::calls("Present") - presents, result == 0 ? 1 : 0);
}

void TestRenderers::d3d11FrameLargerThanTexture()
{
    // Replaces the 64x32 output set by init(); the texture becomes half the frame's size each way.
    KySoftD3D::setOutputs({QRect(0, 0, 32, 16)});
    QWidget window;
    window.resize(256, 128);
    auto *display = new D3D11Display(&window);
    display->setGeometry(0, 0, 256, 128);
    window.show();
    // The frame is cut to the texture: its top-left quarter (bars 0 and 1) fills the window.
    display->setYuvParameters(64, 32, nullptr);
    display->setFrameData(barsFrame(64, 32));
    QTRY_VERIFY(!display->presentedImage().isNull());
    const QImage image = grab(display);
    // The texture keeps frame columns 0 to 31, two bars of 16. Stretched to 256 pixels, bar 0
    // covers the left half and bar 1 the right.
    QVERIFY(near(image.pixelColor(32, 64), bars[0]));
    QVERIFY(near(image.pixelColor(224, 64), bars[1]));
}

void TestRenderers::d3d9ReaderNeverWaits()
{
    QWidget window;
    window.resize(256, 128);
    auto *display = new D3D9Display(&window);
    display->setGeometry(0, 0, 256, 128);
    window.show();
    // The GUI thread waits for the reader, which declares a new size: it must not wait back.
    const QByteArray frame = barsFrame(64, 32);
    std::thread reader([&] {
        display->setYuvParameters(64, 32, nullptr);
        display->setFrameData(frame);
    });
    // The GUI thread is blocked here and handles no events. If either call in the reader waited
    // for it, both threads would hang.
    reader.join();
    // The device becomes ready only after the join, once events run again, so a frame is sent anew
    // below.
    QTRY_VERIFY(display->isReady());
    QTRY_VERIFY((display->setFrameData(frame), near(grab(display).pixelColor(32, 64), bars[0])));
}

void TestRenderers::d3d9LostDeviceRetries()
{
    QWidget window;
    window.resize(256, 128);
    auto *display = new D3D9Display(&window);
    display->setGeometry(0, 0, 256, 128);
    window.show();
    const QByteArray frame = barsFrame(64, 32);
    display->setYuvParameters(64, 32, nullptr);
    QTRY_VERIFY(display->isReady());
    // Injected after the device is ready, so the failures hit the recovery and not the first
    // setup.
    KySoftD3D::injectFailure("Present", KySoftD3D::DeviceLost, 1);
    KySoftD3D::injectFailure("CreateDevice", KySoftD3D::Fail, 2);
    const int creations = KySoftD3D::calls("CreateDevice");
    display->setFrameData(frame);
    // Checked straight after one frame: the lost device must be noticed within setFrameData()
    // itself.
    QVERIFY(!display->isReady());
    // Frames are dropped while it retries every 500 ms.
    display->setFrameData(frame);
    QTRY_VERIFY_WITH_TIMEOUT(display->isReady(), 5000);
    // Two failed creations and the third that works. The count was read after the first setup,
    // which is therefore left out.
    QCOMPARE(KySoftD3D::calls("CreateDevice") - creations, 3);
    QTRY_VERIFY((display->setFrameData(frame), near(grab(display).pixelColor(224, 64), bars[3])));
}

void TestRenderers::d3d9Letterbox()
{
    QWidget window;
    window.resize(160, 120);
    auto *display = new D3D9Display(&window);
    display->setGeometry(0, 0, 160, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray frame = barsFrame(64, 36);
    display->setYuvParameters(64, 36, nullptr);
    // A 16:9 frame in a 4:3 widget: black bars above and below.
    QImage image;
    QTRY_VERIFY((display->setFrameData(frame), image = grab(display), near(image.pixelColor(20, 60), bars[0])));
    // The picture is 160 * 36 / 64 = 90 rows high, centred in 120, which leaves 15 black rows at
    // each edge. Rows 5 and 115 lie inside them.
    QVERIFY(near(image.pixelColor(80, 5), Qt::black));
    QVERIFY(near(image.pixelColor(80, 115), Qt::black));
    // 90 of 120 rows in the window: 27 of the surface's 36, from row 4 (each step cut to an integer).
    QCOMPARE(D3D9Display::letterbox(QSize(64, 36), QSize(160, 120)), QRect(0, 4, 64, 27));
}

void TestRenderers::letterbox_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("viewport");
    QTest::newRow("4:3 in 16:9: pillar boxes") << QSize(640, 480) << QSize(1600, 900) << QRect(200, 0, 1200, 900);
    // The height is 1600 * 1080 / 2520 = 685.7, cut to 685, and the top is (900 - 685) / 2 =
    // 107.5, cut to 107.
    QTest::newRow("21:9 in 16:9: letter boxes") << QSize(2520, 1080) << QSize(1600, 900) << QRect(0, 107, 1600, 685);
    QTest::newRow("same shape") << QSize(1920, 1080) << QSize(1600, 900) << QRect(0, 0, 1600, 900);
    // Before a size is declared the whole widget is used, and nothing may be divided by the zero
    // size.
    QTest::newRow("nothing declared") << QSize(0, 0) << QSize(1600, 900) << QRect(0, 0, 1600, 900);
}

void TestRenderers::letterbox()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, widget);
    QFETCH(QRect, viewport);
    // This version answers in widget pixels, whereas D3D9Display::letterbox answers in pixels of
    // the frame-sized surface.
    QCOMPARE(GLWidgetDisplay::letterbox(frame, widget), viewport);
}

// Only a renderer without a graphics card gets its threads capped.
void TestRenderers::softwareRenderers_data()
{
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("softpipe") << QByteArray("softpipe") << true;
    QTest::newRow("classic") << QByteArray("Mesa X11 Software Rasterizer") << true;
    QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    // A hardware driver can mention LLVM too, so that word alone must not count as software;
    // likewise "Mesa" in the Intel row.
    QTest::newRow("AMD") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)") << false;
    // An empty name counts as hardware, so no thread cap applies.
    QTest::newRow("none") << QByteArray() << false;
}

void TestRenderers::softwareRenderers()
{
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QCOMPARE(KyRasterizerThreads::isSoftware(renderer), software);
}

QTEST_MAIN(TestRenderers)
#include "tst_renderers.moc"

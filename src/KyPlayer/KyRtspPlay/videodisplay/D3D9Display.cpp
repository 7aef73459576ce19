/*
 * Uploads frames or pictures to a surface and presents them, with `ready` as the gate: while it is
 * false, setFrameData drops what it gets. setYuvParameters, setQImageParameters and showImage lead
 * to initD3d, which rebuilds device and surface together; onTimeout repeats that until it
 * succeeds. The mutex guards both objects and the frame size. initD3d takes it itself, so it must
 * be called with the mutex released.
 */
#include "KyRtspPlay/videodisplay/D3D9Display.h"

#include "d3d/KySoftD3D.h"

#include <QDebug>
#include <QMutexLocker>
#include <QResizeEvent>
#include <cstring>

using namespace KySoftD3D;

D3D9Display::D3D9Display(QWidget *parent) : QWidget(parent), retryTimer(new QTimer(this))
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NativeWindow);
    retryTimer->setSingleShot(true);
    retryTimer->setInterval(500);
    connect(retryTimer, &QTimer::timeout, this, &D3D9Display::onTimeout);
    present.attach(this, quintptr(winId()));
}

D3D9Display::~D3D9Display()
{
    present.detach();
    QMutexLocker lock(&mutex);
    releaseAll();
}

// The caller holds the mutex. The surface goes before the device that created it.
void D3D9Display::releaseAll()
{
    surface.reset();
    device.reset();
    d3d = false;
}

// The back buffer is later stretched over the whole window, so the bars are worked out in window
// pixels and divided back by each axis's scale. A 640x480 frame in a 1280x480 widget has sx 2, sy
// 1 and s 1; left is 320 / 2 = 160 and right 480, so 320 surface columns become 640 window pixels.
QRect D3D9Display::letterbox(QSize frame, QSize widget)
{
    if (frame.isEmpty() || widget.isEmpty())
        return {QPoint(0, 0), frame};
    const float sx = float(widget.width()) / frame.width();
    const float sy = float(widget.height()) / frame.height();
    const float s = qMin(sx, sy);
    const int drawWidth = int(frame.width() * s);
    const int drawHeight = int(frame.height() * s);
    const int left = int(((widget.width() - drawWidth) / 2) / sx);
    const int top = int(((widget.height() - drawHeight) / 2) / sy);
    const int right = int(drawWidth / sx + left);
    const int bottom = int(drawHeight / sy + top);
    // A QRect built from two points includes its bottom right corner, hence the -1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool D3D9Display::initD3d(int w, int h, bool yuv, bool force)
{
    // `force` gets past this check when the stored size already matches but the device must be
    // rebuilt, as after setYuvParameters or a lost device.
    if (w == videoWidth && h == videoHeight && yuv == yuvMode && !force && device)
        return true;
    yuvMode = yuv;
    qDebug() << "init d3d" << w << h;
    QMutexLocker lock(&mutex);
    releaseAll();
    if (!succeeded(take(QStringLiteral("Direct3DCreate9")))) {
        qWarning() << "Direct3DCreate9 failed:";
        return false;
    }
    d3d = true;
    // The back buffer has the surface's size and is stretched over the window.
    HRESULT hr = Device::create(quintptr(winId()), w, h, &device);
    if (!succeeded(hr)) {
        qWarning() << "failed:" << Qt::hex << hr;
        return false;
    }
    hr = device->createTexture(w, h, yuv ? Format::YV12 : Format::X8R8G8B8, &surface);
    if (!succeeded(hr)) {
        qWarning() << "failed:" << Qt::hex << hr;
        return false;
    }
    // The size is recorded here only once both device and surface exist.
    videoWidth = w;
    videoHeight = h;
    return true;
}

void D3D9Display::onTimeout()
{
    int w = 0;
    int h = 0;
    {
        QMutexLocker lock(&mutex);
        w = videoWidth;
        h = videoHeight;
    }
    // The lock above covers only the copy of the size, because initD3d locks the same
    // non-recursive mutex.
    ready = initD3d(w, h, yuvMode, true);
    if (!ready)
        retryTimer->start();
}

void D3D9Display::setYuvParameters(int w, int h, const int *)
{
    {
        QMutexLocker lock(&mutex);
        if (w == videoWidth && h == videoHeight)
            return;
        videoWidth = w;
        videoHeight = h;
    }
    // The reader must not wait for the GUI thread (which may be waiting for the reader):
    // the device is re-created later and frames are dropped until it is ready.
    ready = false;
    QMetaObject::invokeMethod(this, &D3D9Display::onTimeout, Qt::QueuedConnection);
}

void D3D9Display::setFrameData(const QByteArray &data)
{
    if (!ready)
        return;
    QMutexLocker lock(&mutex);
    if (!surface || data.isEmpty())
        return;
    const int w = surface->width;
    const int h = surface->height;
    // The check uses the surface's own size, so the copies below stay inside the data even if the
    // declared size has just changed.
    if (data.size() < (yuvMode ? i420Bytes(w, h) : qsizetype(w) * h * 4))
        return;
    HRESULT hr = take(QStringLiteral("LockRect"));
    if (!succeeded(hr)) {
        qWarning() << "failed" << Qt::hex << hr;
        take(QStringLiteral("UnlockRect"));
        return;
    }
    // The pitch may be wider than a row of pixels, so rows are copied one by one.
    const int pitch = surface->pitch;
    const auto *src = reinterpret_cast<const uint8_t *>(data.constData());
    auto *dst = reinterpret_cast<uint8_t *>(surface->bytes.data());
    if (yuvMode) {
        for (int r = 0; r < h; ++r)
            std::memcpy(dst + r * pitch, src + r * w, w);
        // I420 stores U before V, while YV12 wants V first, so the two planes swap places. At
        // 1920x1080, U starts at byte 2073600 and V at 2592000; with a pitch of 1920 the second
        // target plane starts 518400 bytes after the first, which is 540 rows of 960.
        const uint8_t *u = src + w * h;
        const uint8_t *v = src + w * h * 5 / 4;
        uint8_t *first = dst + pitch * h;
        uint8_t *second = first + pitch * h / 4;
        for (int r = 0; r < h / 2; ++r) {
            std::memcpy(first + r * (pitch / 2), v + r * (w / 2), w / 2);
            std::memcpy(second + r * (pitch / 2), u + r * (w / 2), w / 2);
        }
    } else {
        for (int r = 0; r < h; ++r)
            std::memcpy(dst + r * pitch, src + r * w * 4, size_t(w) * 4);
    }
    hr = take(QStringLiteral("UnlockRect"));
    if (!succeeded(hr)) {
        qWarning() << "failed 1";
        return;
    }
    // The black clear is what shows as bars around the letterboxed frame.
    device->clear(0xff000000u);
    device->stretch(*surface, letterbox(QSize(w, h), QSize(widgetWidth, widgetHeight)));
    if (device->present() != DeviceLost)
        return;
    qWarning() << "lost";
    ready = false;
    // Released first, since initD3d takes this mutex again and would otherwise block forever.
    lock.unlock();
    ready = initD3d(w, h, yuvMode, true);
    // A QTimer can only be started from its own thread, and this may run on another, so the start
    // is queued.
    if (!ready)
        QMetaObject::invokeMethod(retryTimer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void D3D9Display::setQImageParameters(QImage::Format, int w, int h, int)
{
    ready = initD3d(w, h, false, false);
}

void D3D9Display::showImage(const QImage &picture)
{
    // The picture is kept so that resizeEvent can show it again at the new size.
    image = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    ready = initD3d(image.width(), image.height(), false, false);
    QByteArray bytes;
    // Scan lines are joined without padding because setFrameData steps through the source by
    // exactly width * 4 bytes.
    for (int r = 0; r < image.height(); ++r)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(r)), image.width() * 4);
    setFrameData(bytes);
}

void D3D9Display::resizeEvent(QResizeEvent *event)
{
    widgetWidth = event->size().width();
    widgetHeight = event->size().height();
    if (!yuvMode && !image.isNull())
        showImage(image);
}

void D3D9Display::paintEvent(QPaintEvent *)
{
    present.paint(this);
}

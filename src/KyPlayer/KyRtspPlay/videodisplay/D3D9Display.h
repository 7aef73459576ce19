#pragma once

#include "KyRtspPlay/videodisplay/KySoftPresent.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QMutex>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>

namespace KySoftD3D {
class Device;
struct Texture;
} // namespace KySoftD3D

// Copies each frame into an off-screen surface (YV12 for I420, 32-bit RGB for pictures),
// stretches it letterboxed into the back buffer and presents. The device is re-created when
// the size or mode changes, when it is lost, and every 500 ms after a failed creation.
class D3D9Display : public QWidget, public VideoDisplay
{
    Q_OBJECT
    Q_INTERFACES(VideoDisplay)
public:
    explicit D3D9Display(QWidget *parent = nullptr);
    ~D3D9Display() override;

    bool initD3d(int width, int height, bool yuv, bool force);
    void setYuvParameters(int width, int height, const int *lineSizes) override;
    void setFrameData(const QByteArray &data) override;
    void setQImageParameters(QImage::Format format, int width, int height, int bytesPerLine) override;
    void showImage(const QImage &image) override;
    QWidget *displayWidget() override { return this; }
    int rendererType() override { return 1; }

    bool isReady() const { return ready; }
    QImage presentedImage() const { return present.image(); }
    // The letterbox rectangle in surface pixels.
    static QRect letterbox(QSize surface, QSize widget);

public Q_SLOTS:
    void onTimeout();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void releaseAll();

    QMutex mutex;
    bool d3d = false;
    std::unique_ptr<KySoftD3D::Device> device;
    std::unique_ptr<KySoftD3D::Texture> surface;
    bool yuvMode = true;
    QImage image;
    std::atomic<bool> ready{false};
    QTimer *retryTimer = nullptr;
    std::atomic<int> widgetWidth{0};
    std::atomic<int> widgetHeight{0};
    KySoftPresent present;
};

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QWidget>
#include <atomic>

// What a stream tile hands decoded pictures to. Frames are I420 in one byte array: Y,
// then U, then V, rows without gaps. setYuvParameters and setFrameData are called on the
// reader thread; each renderer guards its own frame state.
class VideoDisplay
{
public:
    virtual ~VideoDisplay() = default;

    virtual void setYuvParameters(int width, int height, const int *lineSizes) = 0;
    virtual void setFrameData(const QByteArray &data) = 0;
    // Forgets pictures delivered but not yet shown, as when their stream has stopped.
    virtual void dropUnshown() { }
    QSize videoSize() const { return {videoWidth, videoHeight}; }
    virtual void setQImageParameters(QImage::Format format, int width, int height, int bytesPerLine) = 0;
    virtual void showImage(const QImage &image) = 0;
    virtual QWidget *displayWidget() { return nullptr; }
    virtual int rendererType() = 0;

    // Bytes an I420 frame of this size takes.
    static qsizetype i420Bytes(int w, int h) { return qsizetype(w) * h + 2 * qsizetype(w / 2) * (h / 2); }

    // The declared frame size (named apart from QWidget's width and height). Written on the
    // reader thread, read on the GUI thread.
    std::atomic_int videoWidth{0};
    std::atomic_int videoHeight{0};
};

Q_DECLARE_INTERFACE(VideoDisplay, "ky.VideoDisplay")

// 0 GLWidgetDisplay, 1 D3D9Display, 2 D3D11Display, 3 OpenGlWidgetDisplay2; others null.
VideoDisplay *createVideoDisplay(int type, QWidget *parent);

#pragma once

#include "KyRtspPlay/videodisplay/KyFrameScaler.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <deque>
#include <mutex>

// The FFmpeg tiles' renderer: a luma texture, a two-channel texture of the interleaved
// chroma (NV12) and a YUV-to-RGB shader, stretched over the widget. Textures are reused. The
// delivering thread interleaves the chroma, and scales a picture larger than the widget down
// in the same pass, so that it is drawn pixel for pixel.
//
// Tiles repaint at the programme's pace, and a channel whose pictures arrive just around the
// programme's would see two of them between two repaints now and then. So a picture not yet
// shown is held, with at most one newer one behind it: each repaint shows the older, and a
// third picture drops the oldest. A late tile thus falls one picture behind rather than
// losing one.
class OpenGlWidgetDisplay2 : public QOpenGLWidget, protected QOpenGLFunctions, public VideoDisplay
{
    Q_OBJECT
    Q_INTERFACES(VideoDisplay)
public:
    explicit OpenGlWidgetDisplay2(QWidget *parent = nullptr);
    ~OpenGlWidgetDisplay2() override;

    void setYuvParameters(int width, int height, const int *lineSizes) override;
    void setFrameData(const QByteArray &data) override;
    void dropUnshown() override;
    void setQImageParameters(QImage::Format, int, int, int) override { }
    void showImage(const QImage &) override { }
    QWidget *displayWidget() override { return this; }
    int rendererType() override { return 3; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void uploadPlane(int unit, const char *data, int w, int h);

    QOpenGLShaderProgram program;
    QOpenGLBuffer vertices;
    int texY = -1;
    int texUV = -1;
    GLuint textures[2] = {0, 0};
    QSize textureSize;
    GLint textureFilter = 0;
    struct Picture
    {
        QByteArray data;
        // The size the picture was declared with, kept with it under one lock.
        QSize size;
    };
    // The picture painted last, drawn again on a repaint without a new one.
    Picture shown;
    // Pictures not yet shown, the oldest first.
    std::deque<Picture> waiting;
    std::mutex mutex;
    KyFrameScaler scaler;
    // The widget's size in device pixels, for the delivering thread.
    std::atomic_int shownWidth{0};
    std::atomic_int shownHeight{0};
};

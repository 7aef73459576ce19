#pragma once

#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QGLShaderProgram>
#include <QGLWidget>
#include <QMatrix4x4>
#include <QMutex>
#include <QOpenGLFunctions>
#include <vector>

// A plane-based renderer: one 24-bit RGB plane or three 8-bit Y/U/V planes through a
// colour matrix, letterboxed to the frame's aspect ratio.
class GLWidgetDisplay : public QGLWidget, public VideoDisplay, protected QOpenGLFunctions
{
    Q_OBJECT
    Q_INTERFACES(VideoDisplay)
public:
    explicit GLWidgetDisplay(QWidget *parent = nullptr);
    ~GLWidgetDisplay() override;

    void setYuvParameters(int width, int height, const int *lineSizes) override;
    void setFrameData(const QByteArray &data) override;
    void setQImageParameters(QImage::Format format, int width, int height, int bytesPerLine) override;
    void showImage(const QImage &image) override;
    QWidget *displayWidget() override { return this; }
    int rendererType() override { return 0; }

    struct Plane
    {
        const uchar *data = nullptr;
        int lineSize = 0;
        GLint internalFormat = 0;
        GLenum format = 0;
        GLenum type = 0;
        int bytesPerPixel = 1;
        QSize textureSize;
        QSize uploadSize;
    };

    // The letterbox viewport for a frame of this size in a widget of that size.
    static QRect letterbox(QSize frame, QSize widget);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void initializeShader();
    void initTextures();
    void declareRgb(QImage::Format format, int w, int h, int bytesPerLine);
    qsizetype bytesNeeded() const;
    void requestRepaint();

    bool reinit = true;
    bool newData = true;
    QByteArray frame;
    QImage image;
    std::vector<Plane> planes;
    GLuint textures[3] = {0, 0, 0};
    int mvpLocation = -1;
    int colorMatrixLocation = -1;
    int textureLocations[3] = {-1, -1, -1};
    QGLShaderProgram *program = nullptr;
    QMutex mutex;
    QMatrix4x4 mvp;
};

#include "KyRtspPlay/videodisplay/OpenGlWidgetDisplay2.h"

#include "KyRtspPlay/videodisplay/KyRepaintPacer.h"

namespace {
const char *vertexSource = R"(
attribute vec4 vertexIn;
attribute vec2 textureIn;
varying vec2 textureOut;
void main(void)
{
    gl_Position = vertexIn;
    textureOut = textureIn;
})";

const char *fragmentSource = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 textureOut;
uniform sampler2D tex_y;
uniform sampler2D tex_uv;
void main(void)
{
    vec3 yuv;
    yuv.x = texture2D(tex_y, textureOut).r;
    yuv.yz = texture2D(tex_uv, textureOut).rg - 0.5;
    vec3 rgb = mat3(1.0, 1.0, 1.0, 0.0, -0.39465, 2.03211, 1.13983, -0.58060, 0.0) * yuv;
    gl_FragColor = vec4(rgb, 1.0);
})";

const GLfloat quad[] = {-1, -1, -1, 1, 1, 1, 1, -1, 0, 1, 0, 0, 1, 0, 1, 1};

// The luma plane, and the chroma planes interleaved: on a software renderer every texture
// read costs about as much as a pixel's whole shading, and two planes read one less.
const GLenum planeFormats[2] = {GL_RED, GL_RG};

// Unshown pictures held at most: the one due and one behind it.
constexpr size_t maxWaiting = 2;
} // namespace

OpenGlWidgetDisplay2::OpenGlWidgetDisplay2(QWidget *parent) : QOpenGLWidget(parent)
{
    // Every paint covers the whole widget, so the framebuffer need not be cleared first.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    KyRepaintPacer::instance()->add(this);
}

OpenGlWidgetDisplay2::~OpenGlWidgetDisplay2()
{
    KyRepaintPacer::instance()->remove(this);
    if (textures[0]) {
        makeCurrent();
        vertices.destroy();
        glDeleteTextures(2, textures);
        doneCurrent();
    }
}

void OpenGlWidgetDisplay2::setYuvParameters(int w, int h, const int *)
{
    std::lock_guard lock(mutex);
    if (w != videoWidth || h != videoHeight) {
        videoWidth = w;
        videoHeight = h;
    }
}

void OpenGlWidgetDisplay2::setFrameData(const QByteArray &data)
{
    QSize size;
    const QByteArray picture
        = scaler.scaleToNv12(data, QSize(videoWidth, videoHeight), QSize(shownWidth, shownHeight), &size);
    {
        std::lock_guard lock(mutex);
        if (waiting.size() >= maxWaiting)
            waiting.pop_front();
        waiting.push_back({picture, size});
    }
    KyRepaintPacer::instance()->frameHeld(this);
}

void OpenGlWidgetDisplay2::dropUnshown()
{
    std::lock_guard lock(mutex);
    waiting.clear();
}

void OpenGlWidgetDisplay2::initializeGL()
{
    initializeOpenGLFunctions();
    // One opaque quad: nothing to sort, and the depth buffer is not cleared between paints.
    glDisable(GL_DEPTH_TEST);
    vertices.create();
    vertices.bind();
    vertices.allocate(quad, sizeof(quad));
    program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource);
    program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource);
    program.bindAttributeLocation("vertexIn", 0);
    program.bindAttributeLocation("textureIn", 1);
    program.link();
    program.bind();
    program.enableAttributeArray(0);
    program.enableAttributeArray(1);
    program.setAttributeBuffer(0, GL_FLOAT, 0, 2, 2 * sizeof(GLfloat));
    program.setAttributeBuffer(1, GL_FLOAT, 8 * sizeof(GLfloat), 2, 2 * sizeof(GLfloat));
    texY = program.uniformLocation("tex_y");
    texUV = program.uniformLocation("tex_uv");
    glGenTextures(2, textures);
    glClearColor(0, 0, 0, 0);
}

void OpenGlWidgetDisplay2::resizeGL(int w, int h)
{
    const qreal ratio = devicePixelRatioF();
    shownWidth = int(width() * ratio);
    shownHeight = int(height() * ratio);
    glViewport(0, 0, w, h ? h : 1);
    update();
}

void OpenGlWidgetDisplay2::uploadPlane(int unit, const char *data, int w, int h)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures[unit]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, planeFormats[unit], GL_UNSIGNED_BYTE, data);
}

void OpenGlWidgetDisplay2::paintGL()
{
    // The array is shared, not copied: holding it keeps the bytes while the lock is free.
    QByteArray frame;
    QSize frameSize;
    bool more = false;
    {
        std::lock_guard lock(mutex);
        if (!waiting.empty()) {
            shown = std::move(waiting.front());
            waiting.pop_front();
            more = !waiting.empty();
        }
        frame = shown.data;
        frameSize = shown.size;
    }
    // The newer picture behind this one goes with the next repaint.
    if (more)
        KyRepaintPacer::instance()->frameHeld(this);
    const int w = frameSize.width();
    const int h = frameSize.height();
    // A frame shorter than its declared size would be read beyond its end.
    if (frame.isEmpty() || w <= 0 || h <= 0 || frame.size() < i420Bytes(w, h)) {
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const QSize sizes[2] = {{w, h}, {w / 2, h / 2}};
    // A picture at the widget's size maps texel to pixel: the nearest texel is exact and cheaper.
    const qreal ratio = devicePixelRatioF();
    const bool exact = frameSize == QSize(int(width() * ratio), int(height() * ratio));
    const GLint filter = exact ? GL_NEAREST : GL_LINEAR;
    if (textureSize != frameSize || textureFilter != filter) {
        for (int i = 0; i < 2; ++i) {
            glBindTexture(GL_TEXTURE_2D, textures[i]);
            if (textureSize != frameSize)
                glTexImage2D(GL_TEXTURE_2D, 0, planeFormats[i], sizes[i].width(), sizes[i].height(), 0, planeFormats[i],
                    GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        textureSize = frameSize;
        textureFilter = filter;
    }
    const char *base = frame.constData();
    uploadPlane(0, base, w, h);
    uploadPlane(1, base + w * h, w / 2, h / 2);
    program.bind();
    vertices.bind();
    program.setAttributeBuffer(0, GL_FLOAT, 0, 2, 2 * sizeof(GLfloat));
    program.setAttributeBuffer(1, GL_FLOAT, 8 * sizeof(GLfloat), 2, 2 * sizeof(GLfloat));
    program.enableAttributeArray(0);
    program.enableAttributeArray(1);
    program.setUniformValue(texY, 0);
    program.setUniformValue(texUV, 1);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

/*
 * Keeps the latest frame as one RGB or three YUV planes and draws it as a textured rectangle. The
 * setters only store the layout and pointers to the pixels under the mutex, then ask
 * KyRepaintPacer for a repaint; textures and shaders are touched in paintGL, where the GL context
 * is current. Two flags carry the work across: `reinit` asks for a new program and textures,
 * `newData` for an upload. A null data pointer in the first plane means there is nothing to draw.
 */
#include "KyRtspPlay/videodisplay/GLWidgetDisplay.h"

#include "KyRtspPlay/videodisplay/KyRepaintPacer.h"

#include <QMutexLocker>

namespace {

// YUV to RGB after moving U and V by -0.5, applied to (Y, U, V, 1).
const QMatrix4x4 colorMatrix(1, 0, 1.402f, -0.701f, 1, -0.344f, -0.714f, 0.529f, 1, 1.772f, 0, -0.886f, 0, 0, 0, 1);

// Ties a QImage format to the GL formats and pixel size needed to upload it.
struct RgbFormat
{
    QImage::Format format;
    GLint internalFormat;
    GLenum glFormat;
    GLenum type;
    int bytesPerPixel;
};
const RgbFormat rgbFormats[] = {{QImage::Format_RGB888, GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 3}};

// Put before the fragment shader: GLES needs default precisions, while elsewhere the qualifiers
// are defined away so the same source compiles.
const char *precision = "#ifdef GL_ES\nprecision mediump int;\nprecision mediump float;\n#else\n"
                        "#define highp\n#define mediump\n#define lowp\n#endif\n";

} // namespace

GLWidgetDisplay::GLWidgetDisplay(QWidget *parent) : QGLWidget(parent)
{
    KyRepaintPacer::instance()->add(this);
}

GLWidgetDisplay::~GLWidgetDisplay()
{
    KyRepaintPacer::instance()->remove(this);
    // Textures exist only after a paint has made them, and deleting them needs this widget's
    // context to be current.
    if (textures[0]) {
        makeCurrent();
        glDeleteTextures(3, textures);
        doneCurrent();
    }
}

// Compares the aspect ratios by cross-multiplying, which keeps to integers. For 1920x1080 in
// 800x800, 1080 * 800 is less than 800 * 1920, so the full width is used: the height is 1080 * 800
// / 1920 = 450 and y is 175. Otherwise the full height is used and the bars are at the sides. A
// frame without a size gets the whole widget.
QRect GLWidgetDisplay::letterbox(QSize frameSize, QSize widget)
{
    const int fw = frameSize.width();
    const int fh = frameSize.height();
    const int ww = widget.width();
    const int wh = widget.height();
    if (fw <= 0 || fh <= 0)
        return {0, 0, ww, wh};
    if (fh * ww < wh * fw) {
        const int vh = fh * ww / fw;
        return {0, (wh - vh) / 2, ww, vh};
    }
    const int vw = wh * fw / fh;
    return {(ww - vw) / 2, 0, vw, wh};
}

void GLWidgetDisplay::requestRepaint()
{
    KyRepaintPacer::instance()->frameArrived(this);
}

void GLWidgetDisplay::setYuvParameters(int w, int h, const int *lineSizes)
{
    QMutexLocker lock(&mutex);
    if (w == videoWidth && h == videoHeight && planes.size() == 3)
        return;
    // GL objects can't be rebuilt here without a current context, so paintGL is told to do it. The
    // fresh planes have null data, so nothing is drawn until a frame of the new layout arrives.
    reinit = true;
    frame.clear();
    image = QImage();
    videoWidth = w;
    videoHeight = h;
    planes.assign(3, Plane{});
    for (int i = 0; i < 3; ++i) {
        Plane &p = planes[i];
        const int given = lineSizes ? lineSizes[i] : 0;
        // A missing or zero line size falls back to the plane's width. For 1280x720 without line
        // sizes the planes are 1280x720, 640x360 and 640x360.
        p.lineSize = given ? given : (i == 0 ? w : w / 2);
        const int rows = i == 0 ? h : h / 2;
        p.internalFormat = GL_LUMINANCE;
        p.format = GL_LUMINANCE;
        p.type = GL_UNSIGNED_BYTE;
        p.bytesPerPixel = 1;
        p.textureSize = p.uploadSize = QSize(p.lineSize, rows);
    }
}

// The caller holds the mutex. Old pixels and plane pointers are dropped together, so callers must
// set the new data afterwards.
void GLWidgetDisplay::declareRgb(QImage::Format format, int w, int h, int bytesPerLine)
{
    const RgbFormat *found = nullptr;
    for (const RgbFormat &f : rgbFormats) {
        if (f.format == format)
            found = &f;
    }
    // qFatal ends the process, so a format has to be in the table before it is passed in.
    if (!found)
        qFatal("Unsupported QImage format %d!", int(format));
    reinit = true;
    frame.clear();
    image = QImage();
    videoWidth = w;
    videoHeight = h;
    Plane p;
    p.lineSize = bytesPerLine ? bytesPerLine : QImage(w, h, format).bytesPerLine();
    p.internalFormat = found->internalFormat;
    p.format = found->glFormat;
    p.type = found->type;
    p.bytesPerPixel = found->bytesPerPixel;
    // The texture width comes from the line size: 1920 bytes at 3 bytes per pixel give 640 pixels.
    p.textureSize = p.uploadSize = QSize(p.lineSize / p.bytesPerPixel, h);
    planes.assign(1, p);
}

void GLWidgetDisplay::setQImageParameters(QImage::Format format, int w, int h, int bytesPerLine)
{
    QMutexLocker lock(&mutex);
    declareRgb(format, w, h, bytesPerLine);
}

// The caller holds the mutex. A 1280x720 YUV frame with unpadded lines needs 921600 + 2 * 230400 =
// 1382400 bytes.
qsizetype GLWidgetDisplay::bytesNeeded() const
{
    qsizetype total = 0;
    for (const Plane &p : planes)
        total += qsizetype(p.lineSize) * p.uploadSize.height();
    return total;
}

void GLWidgetDisplay::setFrameData(const QByteArray &data)
{
    {
        QMutexLocker lock(&mutex);
        newData = true;
        // The member shares the caller's bytes and keeps them alive, since the planes only point
        // into them until paintGL uploads.
        frame = data;
        if (planes.empty())
            return;
        // A frame shorter than the declared planes is not uploaded.
        if (frame.isEmpty() || frame.size() < bytesNeeded()) {
            planes[0].data = nullptr;
            return;
        }
        const auto *base = reinterpret_cast<const uchar *>(frame.constData());
        planes[0].data = base;
        if (planes.size() > 1) {
            // The planes follow each other without gaps, chroma having half the rows. At 1280x720
            // with unpadded lines, U starts at byte 921600 and V at 1152000.
            planes[1].data = planes[0].data + videoHeight * planes[0].lineSize;
            planes[2].data = planes[1].data + videoHeight * planes[1].lineSize / 2;
        }
    }
    // Called after the lock is released, because paintGL takes the same mutex.
    requestRepaint();
}

void GLWidgetDisplay::showImage(const QImage &picture)
{
    {
        QMutexLocker lock(&mutex);
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        // The plane follows the picture, also when nothing was declared before.
        if (planes.size() != 1 || videoWidth != rgb.width() || videoHeight != rgb.height()
            || planes[0].lineSize != rgb.bytesPerLine())
            declareRgb(QImage::Format_RGB888, rgb.width(), rgb.height(), int(rgb.bytesPerLine()));
        newData = true;
        // Must follow declareRgb, which clears `image` and the plane. The member owns the pixels
        // that the plane points to.
        image = rgb;
        planes[0].data = image.constBits();
    }
    requestRepaint();
}

void GLWidgetDisplay::initializeGL()
{
    initializeOpenGLFunctions();
}

void GLWidgetDisplay::initializeShader()
{
    // The number of planes decides the fragment shader, so a layout change needs a new program.
    if (program) {
        program->release();
        delete program;
    }
    program = new QGLShaderProgram(this);
    program->addShaderFromSourceCode(QGLShader::Vertex,
        "attribute vec4 a_Pos; attribute vec2 a_Tex; uniform mat4 u_MVP_matrix; "
        "varying vec2 v_TexCoords; void main() { gl_Position = u_MVP_matrix * a_Pos; "
        "v_TexCoords = a_Tex; }");
    const QByteArray body = planes.size() < 2
        ? "uniform sampler2D u_Texture0; varying mediump vec2 v_TexCoords; void main() { vec4 c = "
          "texture2D(u_Texture0, v_TexCoords); gl_FragColor = c.rgba; }"
        : "uniform sampler2D u_Texture0; uniform sampler2D u_Texture1; uniform sampler2D u_Texture2; varying mediump "
          "vec2 v_TexCoords; uniform mat4 u_colorMatrix; void main() { gl_FragColor = clamp(u_colorMatrix * vec4( "
          "texture2D(u_Texture0, v_TexCoords).r, texture2D(u_Texture1, v_TexCoords).r, texture2D(u_Texture2, "
          "v_TexCoords).r, 1) , 0.0, 1.0); }";
    program->addShaderFromSourceCode(QGLShader::Fragment, QByteArray(precision) + body);
    // Attribute locations take effect at link time, so they are bound first; paintGL relies on 0
    // and 1.
    program->bindAttributeLocation("a_Pos", 0);
    program->bindAttributeLocation("a_Tex", 1);
    if (!program->link()) {
        qWarning() << "QSGMaterialShader: Shader compilation failed:";
        qWarning() << program->log();
    }
    mvpLocation = program->uniformLocation("u_MVP_matrix");
    // The single-plane shader has no such uniform, so this becomes -1 and setting it later does
    // nothing.
    colorMatrixLocation = program->uniformLocation("u_colorMatrix");
    for (size_t i = 0; i < planes.size(); ++i)
        textureLocations[i] = program->uniformLocation(QStringLiteral("u_Texture%1").arg(i));
}

void GLWidgetDisplay::initTextures()
{
    // GL ignores zero names here, so the first call is harmless.
    glDeleteTextures(3, textures);
    textures[0] = textures[1] = textures[2] = 0;
    glGenTextures(GLsizei(planes.size()), textures);
    for (size_t i = 0; i < planes.size(); ++i) {
        const Plane &p = planes[i];
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Only reserves storage; paintGL fills it with glTexSubImage2D.
        glTexImage2D(GL_TEXTURE_2D, 0, p.internalFormat, p.textureSize.width(), p.textureSize.height(), 0, p.format,
            p.type, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GLWidgetDisplay::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
    mvp.setToIdentity();
}

void GLWidgetDisplay::paintGL()
{
    // Held for the whole paint, so no setter can replace the pixels while GL reads them.
    QMutexLocker lock(&mutex);
    if (planes.empty() || !planes[0].data)
        return;
    // The viewport is in device pixels: a 480x270 widget at ratio 2 is treated as 960x540.
    const qreal ratio = devicePixelRatioF();
    const QRect view
        = letterbox(QSize(videoWidth, videoHeight), QSize(int(this->width() * ratio), int(this->height() * ratio)));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(view.x(), view.y(), view.width(), view.height());
    if (reinit || textures[0] == 0) {
        initializeShader();
        initTextures();
        reinit = false;
    }
    // The default alignment of 4 would make GL read a 642-byte luminance row as 644 bytes and
    // slant the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int count = int(planes.size());
    for (int a = 0; a < count; ++a) {
        // Runs through planes 1, 2, 0, so that texture unit 0 is the active one when the loop
        // ends.
        const int p = (a + 1) % count;
        glActiveTexture(GL_TEXTURE0 + p);
        glBindTexture(GL_TEXTURE_2D, textures[p]);
        // A repaint without a new frame, such as after an expose, reuses the textures as they are.
        if (newData) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, planes[p].uploadSize.width(), planes[p].uploadSize.height(),
                planes[p].format, planes[p].type, planes[p].data);
        }
    }
    newData = false;
    program->bind();
    for (int i = 0; i < count; ++i)
        program->setUniformValue(textureLocations[i], i);
    program->setUniformValue(colorMatrixLocation, colorMatrix);
    program->setUniformValue(mvpLocation, mvp);
    static const GLfloat positions[] = {-1, 1, -1, -1, 1, 1, 1, -1};
    // The top left corner takes coordinate (0, 0), the first uploaded row, so pictures stored top
    // row first appear upright.
    static const GLfloat coords[] = {0, 0, 0, 1, 1, 0, 1, 1};
    program->setAttributeArray(0, GL_FLOAT, positions, 2);
    program->setAttributeArray(1, GL_FLOAT, coords, 2);
    program->enableAttributeArray(0);
    program->enableAttributeArray(1);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program->disableAttributeArray(0);
    program->disableAttributeArray(1);
}

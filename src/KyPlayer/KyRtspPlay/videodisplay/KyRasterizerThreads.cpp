/*
 * Finds out which OpenGL renderer the xcb platform gets and, if it draws in software, limits its
 * threads through an environment variable. The probe needs a live QGuiApplication, and each early
 * return leaves the environment untouched.
 */
#include "KyRtspPlay/videodisplay/KyRasterizerThreads.h"

#include <QDebug>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>

namespace KyRasterizerThreads {

bool isSoftware(const QByteArray &renderer)
{
    // Lowercased so that the match does not depend on how the driver spells its name.
    const QByteArray name = renderer.toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("software rasterizer");
}

void capForSoftwareRenderer()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (qEnvironmentVariableIsSet("LP_NUM_THREADS")) {
        qInfo() << "rasterizer threads as the environment names them:" << qgetenv("LP_NUM_THREADS");
        return;
    }
    QByteArray renderer;
    {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        if (!context.create() || !context.makeCurrent(&surface)) {
            qWarning() << "no OpenGL context for the renderer probe";
            return;
        }
        // The assignment copies the string, so the name outlives the context it came from.
        renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
        context.doneCurrent();
    }
    // Fewer cores than the cap: the rasterizer already starts fewer threads.
    if (isSoftware(renderer) && QThread::idealThreadCount() > cap) {
        // Reached with 8 cores, for example, but not with exactly 4.
        qputenv("LP_NUM_THREADS", QByteArray::number(cap));
        qInfo() << "software OpenGL renderer" << renderer << "- rasterizer threads capped at" << cap;
    } else {
        qInfo() << "OpenGL renderer" << renderer;
    }
}

} // namespace KyRasterizerThreads

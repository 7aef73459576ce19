/*
 * Paints SVG resources in two ways: render keeps a parsed renderer per resource and draws through
 * it each time, while pixmap rasterises once and then serves the QPixmapCache entry.
 */
#include "theme/KySvg.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtDebug>
#include <memory>

namespace KySvg {

namespace {
using Renderers = QHash<QString, std::shared_ptr<QSvgRenderer>>;
Q_GLOBAL_STATIC(Renderers, g_renderers)
} // namespace

void render(QPainter &painter, const QString &resource, const QRectF &target)
{
    // A renderer that failed to load stays in the hash too, so its warning comes once and the
    // resource is not parsed again.
    auto &renderer = (*g_renderers)[resource];
    if (!renderer) {
        renderer = std::make_shared<QSvgRenderer>(resource);
        if (!renderer->isValid())
            qWarning() << "KySvg: cannot render" << resource;
    }
    if (renderer->isValid())
        renderer->render(&painter, target);
}

QPixmap pixmap(const QString &resource, const QSize &size, qreal dpr)
{
    const QString key = QStringLiteral("kysvg:%1:%2x%3@%4").arg(resource).arg(size.width()).arg(size.height()).arg(dpr);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) {
        qWarning() << "KySvg: cannot render" << resource;
        return {};
    }
    // A size of 24 by 24 at a ratio of 2 gives 48 by 48 pixels; setDevicePixelRatio below makes
    // them count as 24 by 24.
    QPixmap result(size * dpr);
    result.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is changed further and cached.
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    result.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, result);
    return result;
}

} // namespace KySvg

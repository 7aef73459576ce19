#include "theme/KySvg.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtDebug>

namespace KySvg {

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
    QPixmap result(size * dpr);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    result.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, result);
    return result;
}

} // namespace KySvg

#include "theme/KyFitText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace KyFitText {

void draw(QPainter &painter, const QRect &box, int flags, const QString &text, int minPixelSize)
{
    if (box.width() <= 0 || text.isEmpty())
        return;
    QFont font = painter.font();
    int px = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    while (px > minPixelSize && QFontMetrics(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(--px);
    const QFontMetrics metrics(font);
    int need = metrics.horizontalAdvance(text);
    if (flags & Qt::TextWordWrap) {
        need = 0;
        static const QRegularExpression space(QStringLiteral("\\s+"));
        for (const QString &word : text.split(space, Qt::SkipEmptyParts))
            need = qMax(need, metrics.horizontalAdvance(word));
    }
    painter.save();
    painter.setFont(font);
    if (need > box.width()) {
        // Condensed about the box's left edge: the box, widened by the same factor, still holds it.
        const double k = double(box.width()) / need;
        painter.translate(box.left(), 0);
        painter.scale(k, 1);
        painter.drawText(QRect(0, box.top(), int(box.width() / k) + 1, box.height()), flags, text);
    } else {
        painter.drawText(box, flags, text);
    }
    painter.restore();
}

} // namespace KyFitText

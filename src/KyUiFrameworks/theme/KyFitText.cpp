/*
 * Makes text fit a width by measuring it and lowering the pixel size one step at a time. draw does
 * this while painting and squeezes the painter horizontally if the smallest size is still too
 * wide. fitCaption does it ahead of painting and returns the text, the size and whether they fit;
 * it uses twoLines to choose a break and widest to measure line by line.
 */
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
    // The text is measured whole here even with Qt::TextWordWrap; that flag only changes the width
    // that decides on condensing below.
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
        // For a box 100 wide and a need of 125, k is 0.8 and this rectangle is 126 wide before
        // scaling. The extra 1 makes up for the fraction that int() drops.
        painter.drawText(QRect(0, box.top(), int(box.width() / k) + 1, box.height()), flags, text);
    } else {
        painter.drawText(box, flags, text);
    }
    painter.restore();
}

int widest(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    int w = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        w = qMax(w, metrics.horizontalAdvance(line));
    return w;
}

QString twoLines(const QFont &font, const QString &text)
{
    QString best = text;
    int bestWidth = widest(font, text);
    // The first and last characters are not tried, so neither line of a candidate is empty.
    for (int i = 1; i < text.size() - 1; ++i) {
        QString candidate;
        if (text.at(i) == QLatin1Char(' '))
            candidate = text.left(i) + QLatin1Char('\n') + text.mid(i + 1);
        else if (text.at(i) == QLatin1Char('/'))
            candidate = text.left(i + 1) + QLatin1Char('\n') + text.mid(i + 1);
        else
            continue;
        const int w = widest(font, candidate);
        if (w < bestWidth) {
            best = candidate;
            bestWidth = w;
        }
    }
    return best;
}

Caption fitCaption(const QFont &font, const QString &text, int width, int minPixelSize)
{
    QFont f = font;
    const int base = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // With a base of 20 the one-line sizes run from 20 down to 16, or down to minPixelSize if that
    // is larger.
    const int floor = qMax(minPixelSize, base * 5 / 6);
    for (int px = base; px >= floor; --px) {
        f.setPixelSize(px);
        if (widest(f, text) <= width)
            return {text, px, true};
    }
    // Starts again at the full size, since a broken text may fit at a size where the single line
    // did not.
    for (int px = base; px >= minPixelSize; --px) {
        f.setPixelSize(px);
        const QString wrapped = twoLines(f, text);
        if (widest(f, wrapped) <= width)
            return {wrapped, px, true};
    }
    f.setPixelSize(minPixelSize);
    return {twoLines(f, text), minPixelSize, false};
}

} // namespace KyFitText

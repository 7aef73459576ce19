#pragma once

#include <QRect>
#include <QString>

class QPainter;

// Painted captions in boxes of a fixed design size: a translation may be longer than the box.
namespace KyFitText {

// Draws `text` in `box` without cutting it. While the text is wider than the box the painter's
// font shrinks a pixel at a time, down to `minPixelSize`; what is still too wide is condensed
// horizontally. With Qt::TextWordWrap in `flags` only the widest word must fit on its own.
void draw(QPainter &painter, const QRect &box, int flags, const QString &text, int minPixelSize);

} // namespace KyFitText

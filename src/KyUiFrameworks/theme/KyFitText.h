#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// Painted captions in boxes of a fixed design size: a translation may be longer than the box.
namespace KyFitText {

// Draws `text` in `box` without cutting it. While the text is wider than the box the painter's
// font shrinks a pixel at a time, down to `minPixelSize`; what is still too wide is condensed
// horizontally. With Qt::TextWordWrap in `flags` only the widest word must fit on its own.
void draw(QPainter &painter, const QRect &box, int flags, const QString &text, int minPixelSize);

// A widget's caption in a box of a fixed design width. The caption stays on one line while it fits
// at five sixths of the font's size or more; otherwise it breaks at a space or a slash into two
// lines at the largest size that fits, down to `minPixelSize`.
struct Caption
{
    QString text;  // with a line break where it was wrapped
    int pixelSize; // the size it fits at
    bool fits;     // false: even the smallest size is wider than the box
};
Caption fitCaption(const QFont &font, const QString &text, int width, int minPixelSize);

// The width of the widest line of `text` in `font`.
int widest(const QFont &font, const QString &text);

// `text` broken at the space or after the slash that makes its longer line shortest; the text
// itself when no break makes it narrower.
QString twoLines(const QFont &font, const QString &text);

} // namespace KyFitText

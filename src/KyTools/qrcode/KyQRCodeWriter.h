#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// A QR symbol (level H, byte mode) painted from the image's top-left corner, without quiet
// zone, over the shorter side of the image.
class KyQRCodeWriter
{
public:
    static QImage makeQRcode(
        const QString &text, const QSize &size, const QColor &foreground, const QColor &background);
};

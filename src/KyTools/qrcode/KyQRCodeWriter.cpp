/*
 * Encodes a text with libqrencode and paints its modules as squares into a new image.
 */
#include "qrcode/KyQRCodeWriter.h"

#include <QDebug>
#include <QPainter>
#include <memory>
#include <qrencode.h>

QImage KyQRCodeWriter::makeQRcode(
    const QString &text, const QSize &size, const QColor &foreground, const QColor &background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter;
    // Painting can't begin on an image without area, for example one made from an empty size.
    if (!painter.begin(&image)) {
        qWarning() << "KyQRCodeWriter::makeQRcode";
        return image;
    }
    const QByteArray bytes = text.toUtf8();
    // Version 1 is only the minimum; the library takes a larger symbol when the text needs it. The
    // result is null on failure, such as for an empty text.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(bytes.constData(), 1, QR_ECLEVEL_H, QR_MODE_8, 1), &QRcode_free);
    painter.setPen(Qt::NoPen);
    if (!code) {
        qWarning() << "KyQRCodeWriter::makeQRcode: empty qrcode";
        painter.fillRect(image.rect(), Qt::white);
        return image;
    }
    painter.fillRect(image.rect(), background);
    painter.setBrush(foreground);
    const int n = qMax(1, code->width);
    // Kept fractional to fill the side: 100 pixels over 21 modules give about 4.76 each.
    const double module = double(qMin(size.width(), size.height())) / n;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Only the lowest bit says dark or light; the others carry flags.
            if (code->data[y * n + x] & 1)
                painter.drawRect(QRectF(x * module, y * module, module, module));
        }
    }
    return image;
}

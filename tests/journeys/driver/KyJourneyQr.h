#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>
#include <qrencode.h>

// For journeys that link qrencode: no QR reader is installed, so a code on the screen is read
// module by module and compared with what the encoder makes of the text with the settings
// the program's own writer uses.
namespace KyJourney {

// True when the picture (a grab of the code and its light margin) is the QR code of `text`.
inline bool showsQrCodeOf(const QImage &shot, const QString &text, int version, QRecLevel level)
{
    const QByteArray bytes = text.toUtf8();
    QRcode *code = QRcode_encodeString(bytes.constData(), version, level, QR_MODE_8, 1);
    if (!code)
        return false;
    const int width = code->width;
    QVector<bool> expected;
    for (int i = 0; i < width * width; ++i)
        expected << bool(code->data[i] & 1);
    QRcode_free(code);
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return false;
    const double module = box.width() / double(width);
    QVector<bool> read;
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            read << (qGray(shot.pixel(int(box.left() + (x + 0.5) * module), int(box.top() + (y + 0.5) * module)))
                < 128);
    return read == expected;
}

} // namespace KyJourney

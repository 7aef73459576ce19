#include "core/KyPictureBytes.h"

#include <QBuffer>
#include <QImageReader>

namespace KyPictureBytes {

QImage decode(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxBytes)
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.width() > maxSide || declared.height() > maxSide)
        return {};
    return reader.read();
}

} // namespace KyPictureBytes

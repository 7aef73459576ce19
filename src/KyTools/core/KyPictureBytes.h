#pragma once

#include <QByteArray>
#include <QImage>

// A picture the appliance sends (a logo, a layout background, a title card), decoded only when
// its bytes and its declared size are those of a screen picture: a damaged header may declare
// tens of thousands of pixels a side, which would hold the GUI thread and its memory.
namespace KyPictureBytes {
constexpr int maxBytes = 16 * 1024 * 1024;
constexpr int maxSide = 4096; // a 3840 x 2160 background fits

// A null image when the bytes are too many, the declared size too large, or they are no picture.
QImage decode(const QByteArray &bytes);
} // namespace KyPictureBytes

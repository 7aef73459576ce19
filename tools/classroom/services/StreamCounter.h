#pragma once

#include <QImage>
#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <cstring>

// A readable clock in the top-left corner of a picture, for measuring delay on the screen: a
// white and a black block, then the steady clock's milliseconds (low 16 bits) as 16 blocks,
// white for one, the most significant first. Blocks are a twentieth of the width, square,
// and survive encoding and scaling.
namespace StreamCounter {

inline constexpr int bits = 16;
inline constexpr int blocks = bits + 2;

inline quint32 nowMs()
{
    using namespace std::chrono;
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The block's side in picture pixels, on the encoder's 16-pixel grid where it fits.
inline int blockSide(int width)
{
    const int side = width / 20;
    return side >= 16 ? side / 16 * 16 : qMax(1, side);
}

// Into an I420 picture in GStreamer's default layout (lines rounded up to 4 bytes).
inline void draw(uint8_t *data, size_t size, int width, int height, quint32 ms)
{
    const int side = blockSide(width);
    if (side * blocks > width || side > height)
        return;
    const int yStride = (width + 3) / 4 * 4;
    const int cStride = ((width + 1) / 2 + 3) / 4 * 4;
    const size_t uOffset = size_t(yStride) * size_t((height + 1) / 2 * 2);
    const size_t vOffset = uOffset + size_t(cStride) * size_t((height + 1) / 2);
    if (vOffset + size_t(cStride) * size_t((height + 1) / 2) > size)
        return;
    for (int b = 0; b < blocks; ++b) {
        const bool white = b == 0 || (b >= 2 && ((ms >> (bits - 1 - (b - 2))) & 1u));
        for (int y = 0; y < side; ++y)
            std::memset(data + size_t(y) * size_t(yStride) + size_t(b * side), white ? 235 : 16, size_t(side));
        for (int y = 0; y < side / 2; ++y) {
            std::memset(data + uOffset + size_t(y) * size_t(cStride) + size_t(b * side / 2), 128, size_t(side / 2));
            std::memset(data + vOffset + size_t(y) * size_t(cStride) + size_t(b * side / 2), 128, size_t(side / 2));
        }
    }
}

// Reads the clock back from one line of the screen through the middle of the blocks, the
// picture `scale` times its size on the screen; -1 when the line holds no clock.
inline int read(const QImage &line, int pictureWidth, double scale)
{
    const int side = blockSide(pictureWidth);
    auto white = [&](int b, bool &clear) {
        const int x = int((b * side + side / 2) * scale);
        if (x >= line.width())
            return clear = false;
        const QRgb c = line.pixel(x, 0);
        const int grey = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
        clear = clear && (grey > 170 || grey < 85);
        return grey > 128;
    };
    bool clear = true;
    if (!white(0, clear) || white(1, clear))
        return -1;
    int value = 0;
    for (int b = 2; b < blocks; ++b)
        value = value << 1 | (white(b, clear) ? 1 : 0);
    return clear ? value : -1;
}

} // namespace StreamCounter

#pragma once

#include <QByteArray>

struct AVFrame;

// Turns decoded pictures and sound into the contiguous blocks that the renderers and the
// mixer take.
namespace KyFrameCopy {

// An I420 block of the picture; empty when the frame is not 8-bit 4:2:0 (yuv420p, yuvj420p).
// A picture whose luma lines are padded arrives as wide as its line size, with black borders
// split evenly left and right. Every plane is read row by row with its own line size.
QByteArray picture(const AVFrame *frame, int *width, int *height);

// Interleaved PCM of the frame: planar formats are interleaved, packed ones taken from plane 0.
QByteArray pcm(const AVFrame *frame, int channels, int sampleFormat);

} // namespace KyFrameCopy

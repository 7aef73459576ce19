/*
 * Copies decoded frames into single byte arrays that no longer depend on the decoder's buffers.
 * picture() lays the three planes one after another and reports the size of the block, which can
 * be wider than the frame; pcm() returns the samples interleaved. Both answer unusable input with
 * an empty array, and picture() then leaves width and height untouched.
 */
#include "KyRtspPlay/RtspPlay/KyFrameCopy.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
}

#include <cstring>

namespace KyFrameCopy {

QByteArray picture(const AVFrame *frame, int *width, int *height)
{
    if (frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P)
        return {};
    const int w = frame->width;
    const int h = frame->height;
    const int l = frame->linesize[0] > w ? frame->linesize[0] : w;
    if (w <= 0 || h <= 0 || !frame->data[0] || !frame->data[1] || !frame->data[2])
        return {};
    const int cw = w / 2;
    const int ch = h / 2;
    // Example: a width of 720 with a line size of 768 gives borders of 24 luma and 12 chroma bytes
    // on each side, and a chroma stride of 384.
    const int lumaOffset = (l - w) / 2;
    const int chromaOffset = lumaOffset / 2;
    const int chromaStride = l / 2;

    QByteArray block(l * h + 2 * chromaStride * ch, Qt::Uninitialized);
    uint8_t *y = reinterpret_cast<uint8_t *>(block.data());
    uint8_t *u = y + l * h;
    uint8_t *v = u + chromaStride * ch;
    // The block starts uninitialized and the row copies skip the borders, so they are filled here:
    // luma 0 with the neutral chroma 128 is black.
    if (l != w) {
        std::memset(y, 0, size_t(l) * h);
        std::memset(u, 128, size_t(chromaStride) * ch * 2);
    }
    for (int r = 0; r < h; ++r)
        std::memcpy(y + r * l + lumaOffset, frame->data[0] + r * frame->linesize[0], w);
    for (int r = 0; r < ch; ++r) {
        std::memcpy(u + r * chromaStride + chromaOffset, frame->data[1] + r * frame->linesize[1], cw);
        std::memcpy(v + r * chromaStride + chromaOffset, frame->data[2] + r * frame->linesize[2], cw);
    }
    *width = l;
    *height = h;
    return block;
}

QByteArray pcm(const AVFrame *frame, int channels, int sampleFormat)
{
    const auto format = AVSampleFormat(sampleFormat);
    const int bytes = av_get_bytes_per_sample(format);
    const int samples = frame->nb_samples;
    if (bytes <= 0 || channels <= 0 || samples <= 0 || !frame->extended_data || !frame->extended_data[0])
        return {};
    const int size = channels * samples * bytes;
    if (!av_sample_fmt_is_planar(format))
        return QByteArray(reinterpret_cast<const char *>(frame->extended_data[0]), size);
    // Checked for every channel up front, since the count comes from the caller and not from the
    // frame.
    for (int c = 0; c < channels; ++c) {
        if (!frame->extended_data[c])
            return {};
    }
    QByteArray out(size, Qt::Uninitialized);
    char *dst = out.data();
    // Two planar channels L and R come out as L0 R0 L1 R1.
    for (int s = 0; s < samples; ++s) {
        for (int c = 0; c < channels; ++c) {
            std::memcpy(dst, frame->extended_data[c] + s * bytes, bytes);
            dst += bytes;
        }
    }
    return out;
}

} // namespace KyFrameCopy

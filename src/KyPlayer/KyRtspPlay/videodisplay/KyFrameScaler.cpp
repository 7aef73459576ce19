#include "KyRtspPlay/videodisplay/KyFrameScaler.h"

#include "KyRtspPlay/videodisplay/VideoDisplay.h"

extern "C" {
#include <libswscale/swscale.h>
}

KyFrameScaler::~KyFrameScaler()
{
    sws_freeContext(context);
}

QByteArray KyFrameScaler::scale(const QByteArray &frame, QSize size, QSize target, QSize *scaled)
{
    *scaled = size;
    const int sw = size.width();
    const int sh = size.height();
    const int tw = target.width() & ~1;
    const int th = target.height() & ~1;
    // Odd sizes are left alone: their chroma planes are rounded down here, up by the scaler.
    if (sw <= 0 || sh <= 0 || (sw | sh) & 1 || tw <= 0 || th <= 0 || tw >= sw || th >= sh
        || frame.size() < VideoDisplay::i420Bytes(sw, sh))
        return frame;

    QByteArray out(VideoDisplay::i420Bytes(tw, th), Qt::Uninitialized);
    const auto *in = reinterpret_cast<const uint8_t *>(frame.constData());
    const uint8_t *const src[3] = {in, in + qsizetype(sw) * sh, in + qsizetype(sw) * sh + qsizetype(sw / 2) * (sh / 2)};
    const int srcStride[3] = {sw, sw / 2, sw / 2};
    auto *o = reinterpret_cast<uint8_t *>(out.data());
    uint8_t *const dst[3] = {o, o + qsizetype(tw) * th, o + qsizetype(tw) * th + qsizetype(tw / 2) * (th / 2)};
    const int dstStride[3] = {tw, tw / 2, tw / 2};

    std::lock_guard lock(mutex);
    // Kept while the sizes stay; a change makes a new one.
    context = sws_getCachedContext(
        context, sw, sh, AV_PIX_FMT_YUV420P, tw, th, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!context)
        return frame;
    sws_scale(context, src, srcStride, 0, sh, dst, dstStride);
    *scaled = QSize(tw, th);
    return out;
}

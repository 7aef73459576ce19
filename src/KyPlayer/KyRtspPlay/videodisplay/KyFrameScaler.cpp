/*
 * Public calls check the picture with scalable, let run convert it through one cached swscale
 * context, and fall back to the input or a plain chroma interleave when either refuses. That
 * context is the only state kept between calls, and the mutex guards it in run. Callers must take
 * the delivered size from *scaled, since a fallback leaves it at the original.
 */
#include "KyRtspPlay/videodisplay/KyFrameScaler.h"

#include "KyRtspPlay/videodisplay/VideoDisplay.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <cstring>

KyFrameScaler::~KyFrameScaler()
{
    sws_freeContext(context);
}

// Writes target only on success, so a refusal leaves the caller's value as it was. With a 1280x720
// picture, 641x361 is accepted as 640x360, while 1280x400 is refused because the width would not
// shrink.
bool KyFrameScaler::scalable(const QByteArray &frame, QSize size, QSize *target)
{
    const int sw = size.width();
    const int sh = size.height();
    const int tw = target->width() & ~1;
    const int th = target->height() & ~1;
    // Odd sizes are left alone: their chroma planes are rounded down here, up by the scaler.
    if (sw <= 0 || sh <= 0 || (sw | sh) & 1 || tw <= 0 || th <= 0 || tw >= sw || th >= sh
        || frame.size() < VideoDisplay::i420Bytes(sw, sh))
        return false;
    *target = QSize(tw, th);
    return true;
}

bool KyFrameScaler::run(const QByteArray &frame, QSize size, QSize target, int format, QByteArray *out)
{
    const int sw = size.width();
    const int sh = size.height();
    const int tw = target.width();
    const int th = target.height();
    *out = QByteArray(VideoDisplay::i420Bytes(tw, th), Qt::Uninitialized);
    const auto *in = reinterpret_cast<const uint8_t *>(frame.constData());
    // The planes lie back to back without row padding: at 640x480, U starts at byte 307200 and V
    // at 384000.
    const uint8_t *const src[3] = {in, in + qsizetype(sw) * sh, in + qsizetype(sw) * sh + qsizetype(sw / 2) * (sh / 2)};
    const int srcStride[3] = {sw, sw / 2, sw / 2};
    auto *o = reinterpret_cast<uint8_t *>(out->data());
    const bool nv12 = format == AV_PIX_FMT_NV12;
    uint8_t *const dst[3]
        = {o, o + qsizetype(tw) * th, nv12 ? nullptr : o + qsizetype(tw) * th + qsizetype(tw / 2) * (th / 2)};
    // NV12 has one chroma plane whose rows hold tw / 2 pairs of U and V, so its stride is tw and
    // the third plane stays empty.
    const int dstStride[3] = {tw, nv12 ? tw : tw / 2, nv12 ? 0 : tw / 2};

    // Held through sws_scale too, because another call could otherwise replace the context while
    // it is in use.
    std::lock_guard lock(mutex);
    // Kept while the sizes and the layout stay; a change makes a new one.
    context = sws_getCachedContext(
        context, sw, sh, AV_PIX_FMT_YUV420P, tw, th, AVPixelFormat(format), SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!context)
        return false;
    sws_scale(context, src, srcStride, 0, sh, dst, dstStride);
    return true;
}

QByteArray KyFrameScaler::scale(const QByteArray &frame, QSize size, QSize target, QSize *scaled)
{
    *scaled = size;
    QByteArray out;
    if (!scalable(frame, size, &target) || !run(frame, size, target, AV_PIX_FMT_YUV420P, &out))
        return frame;
    *scaled = target;
    return out;
}

QByteArray KyFrameScaler::scaleToNv12(const QByteArray &frame, QSize size, QSize target, QSize *scaled)
{
    *scaled = size;
    const int w = size.width();
    const int h = size.height();
    // Checked apart from scalable, because the interleave below reads the whole picture even when
    // scaling is refused.
    if (w <= 0 || h <= 0 || frame.size() < VideoDisplay::i420Bytes(w, h))
        return frame;
    QByteArray out;
    if (scalable(frame, size, &target) && run(frame, size, target, AV_PIX_FMT_NV12, &out)) {
        *scaled = target;
        return out;
    }
    // At its own size the chroma planes are only interleaved.
    const qsizetype luma = qsizetype(w) * h;
    const int cw = w / 2;
    const int ch = h / 2;
    out = QByteArray(VideoDisplay::i420Bytes(w, h), Qt::Uninitialized);
    std::memcpy(out.data(), frame.constData(), size_t(luma));
    const auto *u = reinterpret_cast<const uint8_t *>(frame.constData()) + luma;
    const uint8_t *v = u + qsizetype(cw) * ch;
    auto *uv = reinterpret_cast<uint8_t *>(out.data()) + luma;
    for (qsizetype i = 0, n = qsizetype(cw) * ch; i < n; ++i) {
        uv[2 * i] = u[i];
        uv[2 * i + 1] = v[i];
    }
    return out;
}

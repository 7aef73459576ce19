#pragma once

#include <QByteArray>
#include <QSize>
#include <mutex>

struct SwsContext;

// Brings I420 pictures down to the size they are shown at, so that a renderer uploads and
// shades no more pixels than the screen has. Safe to call from several threads (a stopping
// reader may still deliver while the next one starts).
class KyFrameScaler
{
public:
    KyFrameScaler() = default;
    KyFrameScaler(const KyFrameScaler &) = delete;
    KyFrameScaler &operator=(const KyFrameScaler &) = delete;
    ~KyFrameScaler();

    // The I420 picture of `size` at `target` when that is smaller in both directions (rounded
    // down to even), with `*scaled` set to the size delivered; otherwise the picture itself.
    QByteArray scale(const QByteArray &frame, QSize size, QSize target, QSize *scaled);
    // The same, delivered as NV12 (the luma plane, then U and V interleaved at the same
    // quarter size), scaled or not; a picture shorter than its size goes on as it is.
    QByteArray scaleToNv12(const QByteArray &frame, QSize size, QSize target, QSize *scaled);

private:
    // `target` rounded down to even when the picture is whole and comes down to it both ways.
    static bool scalable(const QByteArray &frame, QSize size, QSize *target);
    bool run(const QByteArray &frame, QSize size, QSize target, int format, QByteArray *out);

    std::mutex mutex;
    SwsContext *context = nullptr;
};

/*
 * Wraps one decoding back end in a widget and relays its signals. Depending on the kind, pictures
 * reach the screen through a separate display, the back end's own widget or this widget's native
 * window. The stored address also controls the retries: a failed opening is repeated with growing
 * delays as long as an address is set, and stop() clears it.
 */
#include "KyRtspPlay/KyRtspPlayerWidget.h"

#include "KyLogMask.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>

namespace KyRtspPlay {

namespace {
// Kinds 0 and 2 name no back end; such a tile plays through FFmpeg into its window.
KyPlayer *backendFor(int kind, QWidget *tile)
{
    KyPlayer *player = createPlayer(kind, tile);
    // Any number above 3 gives the FFmpeg player, so the result is not null.
    return player ? player : createPlayer(4, tile);
}
} // namespace

KyRtspPlayerWidget::KyRtspPlayerWidget(int kind, int displayType, QWidget *parent)
    : QWidget(parent), backend(backendFor(kind, this)), retryTimer(new QTimer(this))
{
    retryTimer->setSingleShot(true);
    connect(retryTimer, &QTimer::timeout, this, &KyRtspPlayerWidget::retryOpen);
    backend->setDisplayType(displayType);
    if (kind == 3) {
        display = createVideoDisplay(3, this);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(display->displayWidget());
        display->displayWidget()->show();
        VideoDisplay *renderer = display;
        // Runs on the thread that produces the frames. The size is handed over before the data, so
        // that the frame is read with its own dimensions.
        backend->setVideoCallback([renderer](const QByteArray &frame, int width, int height) {
            renderer->setYuvParameters(width, height, nullptr);
            renderer->setFrameData(frame);
        });
    } else if (kind == 1) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(backend->videoWidget());
    } else {
        // winId() makes the widget a native window if it is not one yet.
        backend->setWindowHandle(winId());
    }
    connect(backend, &KyPlayer::frameChanged, this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(backend, &KyPlayer::stopfinished, this, &KyRtspPlayerWidget::stopfinished);
    connect(backend, &KyPlayer::durationChanged, this, &KyRtspPlayerWidget::durationChanged);
    connect(backend, &KyPlayer::positionChanged, this, &KyRtspPlayerWidget::positionChanged);
    connect(backend, &KyPlayer::stateChanged, this, &KyRtspPlayerWidget::stateChanged);
    connect(backend, &KyPlayer::durationFileChanged, this, &KyRtspPlayerWidget::durationFileChanged);
    connect(backend, &KyPlayer::positionFileChanged, this, &KyRtspPlayerWidget::positionFileChanged);
    connect(backend, &KyPlayer::stateFileChanged, this, &KyRtspPlayerWidget::stateFileChanged);
    connect(backend, &KyPlayer::playResult, this, &KyRtspPlayerWidget::playResult);
    connect(backend, &KyPlayer::playResult, this, &KyRtspPlayerWidget::onPlayResult);
}

// Success resets the delay and shows the tile. A failure starts the timer only if retries are on
// and an address is left.
void KyRtspPlayerWidget::onPlayResult(bool opened)
{
    if (opened) {
        cancelRetry();
        show();
        return;
    }
    if (!openRetry || url.isEmpty())
        return;
    qInfo() << "KyRtspPlayerWidget: open failed, again in" << retryDelayMs << "ms" << KyLogMask::url(url);
    retryTimer->start(retryDelayMs);
}

// Runs when the timer fires. While the back end is busy the delay stays the same; it grows only
// with a real attempt.
void KyRtspPlayerWidget::retryOpen()
{
    if (url.isEmpty())
        return;
    // A run still opening or ending (a failure of a run already replaced) answers for
    // itself; look again later rather than start a second one.
    if (backend->state() != 0) {
        retryTimer->start(retryDelayMs);
        return;
    }
    // Doubled before the attempt, so that its failure waits longer, up to lastRetryMs.
    retryDelayMs = std::min(retryDelayMs * 2, lastRetryMs);
    qInfo() << "KyRtspPlayerWidget: opening again" << KyLogMask::url(url);
    backend->play(url);
}

void KyRtspPlayerWidget::cancelRetry()
{
    retryTimer->stop();
    retryDelayMs = firstRetryMs;
}

void KyRtspPlayerWidget::setOpenRetry(bool retry)
{
    openRetry = retry;
    if (!retry)
        cancelRetry();
}

bool KyRtspPlayerWidget::retryPending() const
{
    return retryTimer->isActive();
}

// Drops a waiting retry first, which would otherwise open the stream a second time.
void KyRtspPlayerWidget::play(const QString &address)
{
    qInfo() << "KyRtspPlayerWidget::play" << KyLogMask::url(address);
    url = address;
    cancelRetry();
    backend->play(address);
}

// A back end that is not idle is resumed; otherwise the stored address is opened from the start.
void KyRtspPlayerWidget::play()
{
    if (backend->state() != 0) {
        backend->resume();
        return;
    }
    qInfo() << "KyRtspPlayerWidget::play" << KyLogMask::url(url);
    cancelRetry();
    backend->play(url);
}

// Keeps the address, unlike stop(), so a failure reported afterwards can still arm the timer until
// stop() runs.
void KyRtspPlayerWidget::stopAsync()
{
    cancelRetry();
    backend->stopAsync();
}

// Clears the address first, so a late failure cannot start a retry. If pictures were shown, a
// black one of the same size replaces the last.
void KyRtspPlayerWidget::stop()
{
    url.clear();
    cancelRetry();
    backend->stop();
    if (display && display->videoWidth > 0 && display->videoHeight > 0) {
        const int w = display->videoWidth;
        const int h = display->videoHeight;
        QByteArray black(VideoDisplay::i420Bytes(w, h), char(128));
        // The brightness plane comes first in I420: for 1920 by 1080 the first 2073600 bytes
        // become 16, video black, and the colour bytes stay at the neutral 128.
        std::fill(black.begin(), black.begin() + qsizetype(w) * h, char(16));
        // A tile hidden straight after the stop would show the stream's last pictures first.
        display->dropUnshown();
        display->setFrameData(black);
    }
}

// Only stores the address; play() without an argument opens it when the back end is idle.
void KyRtspPlayerWidget::setUrl(const QUrl &address)
{
    url = address.toString();
}

void KyRtspPlayerWidget::paintEvent(QPaintEvent *event)
{
    // Paints only for a back end that has neither a window nor a display of its own; without an
    // image the normal widget painting applies.
    if (backend->windowHandle() == 0 && backend->renderKind() != 3) {
        const QImage image = backend->currentImage();
        if (!image.isNull()) {
            QPainter painter(this);
            painter.drawImage(rect(), image);
            return;
        }
    }
    QWidget::paintEvent(event);
}

} // namespace KyRtspPlay

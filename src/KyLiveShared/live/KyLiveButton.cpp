/*
 * Paints the live button for its current status and runs a wait timer and a one-second clock.
 * setLiveStatus drives both timers and repaints; Live_Start and Live_Stop act as commands and are
 * stored at once as Live_Living and Live_Idle. The clock measures from the value given to
 * setStartTime, so that has to be set before the first tick. A click changes nothing here: it only
 * reports the current status through sigClicked.
 */
#include "live/KyLiveButton.h"

#include "link/KyController.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

KyLiveButton::KyLiveButton(QWidget *parent) : QPushButton(parent), m_text(QStringLiteral("00:00:00"))
{
    KyLive::registerTypes();
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &KyLiveButton::tick);
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        // Live_Created leaves the wait timer running, so the timeout may come when the wait is
        // already over; only a button still waiting reports an error.
        if (m_status == Live_Waiting)
            Q_EMIT sigCreateLiveError();
    });
    connect(this, &QPushButton::clicked, this, [this] { Q_EMIT sigClicked(m_status); });
}

void KyLiveButton::setLiveStatus(const LiveStatus &status, const QJsonObject &data)
{
    m_status = status;
    switch (status) {
    case Live_Idle:
    case Live_Stop:
        m_clock.stop();
        m_wait.stop();
        m_elapsed = 0;
        m_text = QStringLiteral("00:00:00");
        m_status = Live_Idle;
        break;
    case Live_Waiting:
        // A missing or non-numeric waitSec falls back to 6, which makes 6000 ms.
        m_wait.start(data.value(QStringLiteral("waitSec")).toInt(defaultWaitSec) * 1000);
        break;
    case Live_Start:
        m_clock.stop();
        m_wait.stop();
        m_elapsed = 0;
        m_text = QStringLiteral("00:00:00");
        // The first tick comes a second later, so the zero time set above is shown until then.
        m_clock.start(1000);
        m_status = Live_Living;
        break;
    default:
        break;
    }
    update();
}

void KyLiveButton::setStartTime(const qint64 &secsSinceEpoch)
{
    m_start = secsSinceEpoch;
}

void KyLiveButton::tick()
{
    // Taken from the clock rather than counted, so late or lost ticks add no drift: a start of
    // 1000 and a current time of 1065 give 65 seconds.
    m_elapsed = KyController::instance()->currentDateTime().toSecsSinceEpoch() - m_start;
    m_text = KyLive::elapsedText(m_elapsed);
    update();
}

void KyLiveButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = Theme::scale();
    QFont font = painter.font();
    font.setPixelSize(int(26 * s));
    painter.setFont(font);
    painter.setPen(Theme::color(Theme::Color::Text));
    switch (m_status) {
    case Live_Idle:
    case Live_Waiting:
    case Live_Created: {
        QRectF icon(0, 0, 72 * s, 47 * s);
        icon.moveCenter(QRectF(rect()).center());
        // Set after moveCenter, this keeps the horizontal centring and replaces only the vertical
        // position.
        icon.moveTop(42 * s);
        KySvg::render(painter, QStringLiteral(":/KyLive/icons/liveNormal.svg"), icon);
        const QString text = m_status == Live_Waiting ? QObject::tr("waitting")
            : m_status == Live_Created                ? QObject::tr("start live")
                                                      : QObject::tr("create live");
        painter.drawText(rect().adjusted(0, 0, 0, -int(30 * s)), Qt::AlignHCenter | Qt::AlignBottom, text);
        break;
    }
    case Live_Living: {
        QRectF icon(0, 20 * s, 80 * s, 80 * s);
        icon.moveLeft((width() - icon.width()) / 2);
        KySvg::render(painter, QStringLiteral(":/KyLive/icons/liveStop.svg"), icon);
        painter.drawText(rect().adjusted(0, 0, 0, -int(20 * s)), Qt::AlignHCenter | Qt::AlignBottom,
            QObject::tr("living") + QLatin1Char(' ') + m_text);
        break;
    }
    default:
        break;
    }
}

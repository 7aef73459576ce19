/*
 * Runs and paints a record button as a small state machine. setRecordStatus puts it into a state,
 * a one-second timer drives tick, which counts down and then refreshes the elapsed text, and
 * paintEvent draws whatever m_status says. Clicks change no state: they only emit the status asked
 * for, and the owner answers through setRecordStatus. The elapsed time is the difference between
 * now and m_start, so a recording entered without the countdown needs setStartTime.
 */
#include "live/KyRecordButton.h"

#include "link/KyController.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

KyRecordButton::KyRecordButton(QWidget *parent) : QPushButton(parent), m_text(QStringLiteral("00:00:00"))
{
    KyLive::registerTypes();
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &KyRecordButton::tick);
}

qint64 KyRecordButton::now() const
{
    // Every elapsed time is the difference of two readings of this clock, so m_start must come
    // from here too and not from the local system time.
    return KyController::instance()->currentDateTime().toSecsSinceEpoch();
}

void KyRecordButton::reset()
{
    m_status = Record_Idle;
    m_timer.stop();
    m_countdown = 3;
    m_start = 0;
    m_text = QStringLiteral("00:00:00");
}

void KyRecordButton::setRecordStatus(const RecordStatus &status)
{
    switch (status) {
    case Record_Idle:
    case Record_Stop:
        reset();
        break;
    case Record_Start:
        // Record_Start is never stored: it is turned into the countdown, and tick moves on to
        // Record_Recording by itself.
        m_status = Record_Countdown;
        m_countdown = 3;
        m_start = 0;
        m_text = QStringLiteral("00:00:00");
        m_timer.start(1000);
        break;
    case Record_Recording:
    case Record_Resume:
        // m_start is left alone, so the count goes on from the start last set; time spent in pause
        // is left out only if setStartTime gives the elapsed seconds again.
        m_status = Record_Recording;
        m_timer.start(1000);
        break;
    case Record_Paused:
        m_status = Record_Paused;
        m_timer.stop();
        break;
    case Record_Saving:
        // The timer is not stopped here; in this state tick changes nothing and only repaints.
        m_status = Record_Saving;
        break;
    default:
        break;
    }
    update();
}

void KyRecordButton::setStartTime(const qint64 &elapsedSecs)
{
    // Stores a start moment rather than a duration: with now at 1000 and 65 seconds elapsed,
    // m_start becomes 935 and a tick at 1001 shows 66 seconds. The text is set here as well,
    // because no tick comes while paused.
    m_start = qMax<qint64>(0, now() - elapsedSecs);
    m_text = KyLive::elapsedText(elapsedSecs);
    update();
}

void KyRecordButton::setPlainStyle(bool plain)
{
    m_plain = plain;
    update();
}

void KyRecordButton::tick()
{
    if (m_status == Record_Countdown) {
        // From 3 the ticks show 2, 1 and 0, and the fourth tick starts the recording.
        if (m_countdown > 0) {
            --m_countdown;
        } else {
            m_status = Record_Recording;
            m_countdown = 3;
            // Slots connected directly run before m_start is set, so a start time they set is
            // replaced by the line below.
            Q_EMIT sigStartRecord();
            m_start = now();
        }
    } else if (m_status == Record_Recording) {
        m_text = KyLive::elapsedText(now() - m_start);
    }
    update();
}

void KyRecordButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    if (!rect().contains(event->pos()))
        return;
    // Outside recording and pause the whole button is one target, and the signal carries the
    // present status instead of a requested one.
    if (m_status != Record_Recording && m_status != Record_Paused) {
        Q_EMIT sigClicked(m_status);
        return;
    }
    if (event->pos().x() < width() / 2)
        Q_EMIT sigClicked(m_status == Record_Recording ? Record_Paused : Record_Resume);
    else
        Q_EMIT sigClicked(Record_Stop);
    update();
}

void KyRecordButton::paintBackground(QPainter &painter)
{
    const double s = Theme::scale();
    painter.setPen(Theme::color(Theme::Color::RecordBlock));
    painter.setBrush(Theme::color(Theme::Color::RecordBlock));
    painter.drawRoundedRect(rect(), 4 * s, 4 * s);
    // Set after the block is drawn, so the block itself is solid and what paintEvent draws next
    // with this painter is half transparent.
    painter.setOpacity(0.5);
}

void KyRecordButton::paintEvent(QPaintEvent *event)
{
    const double s = Theme::scale();
    const bool block = !m_plain || m_status == Record_Saving;
    // The base class opens its own painter on this widget, so it has to finish before the one
    // below is created. The countdown skips both backgrounds because it fills the button itself.
    if (!block && m_status != Record_Countdown)
        QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (block && m_status != Record_Countdown)
        paintBackground(painter);
    QFont font = painter.font();
    auto text = [&](double fontPx, const QRect &area, const QString &t, const QColor &colour) {
        // A longer translation gets a smaller type rather than losing its first and last letters.
        int px = int(fontPx * s);
        font.setPixelSize(px);
        const int room = area.width() - int(8 * s);
        while (px > int(12 * s) && QFontMetrics(font).horizontalAdvance(t) > room)
            font.setPixelSize(--px);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, t);
    };
    const QColor white = Theme::color(Theme::Color::Text);
    switch (m_status) {
    case Record_Idle: {
        QRectF icon(0, 23 * s, 68 * s, 66 * s);
        icon.moveLeft((width() - icon.width()) / 2);
        KySvg::render(painter, QStringLiteral(":/KyLive/icons/recordNormal.svg"), icon);
        text(26, rect().adjusted(0, 0, 0, -int(30 * s)), QObject::tr("start record"), white);
        break;
    }
    case Record_Countdown: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(Theme::Color::Recording));
        painter.drawRoundedRect(rect(), 4 * s, 4 * s);
        // The ring of the record and pause pictures in their 80 s box (a 20-unit circle of 34
        // units), so that it stays clear of the caption below on a 140 s high button.
        QRectF circle(0, 0, 80 * s * 20 / 34, 80 * s * 20 / 34);
        // At scale 1 the circle is about 47 across, so it spans roughly 36 to 84 from the top.
        circle.moveCenter(QPointF(width() / 2.0, 60 * s));
        QPen pen(white);
        pen.setWidthF(4 * s);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
        font.setPixelSize(int(28 * s));
        painter.setFont(font);
        painter.drawText(circle, Qt::AlignCenter, QString::number(m_countdown));
        text(24, rect().adjusted(0, 0, 0, -int(20 * s)), QObject::tr("recording countdown"), white);
        break;
    }
    case Record_Recording:
    case Record_Paused: {
        const bool recording = m_status == Record_Recording;
        KySvg::render(painter,
            recording ? QStringLiteral(":/KyLive/icons/recordPause.svg")
                      : QStringLiteral(":/KyLive/icons/recordContinue.svg"),
            QRectF(33 * s, 20 * s, 80 * s, 80 * s));
        // The pictures have fixed places while mouseReleaseEvent splits at half the width. At
        // scale 1 they span 33 to 113 and 133 to 189, so the split falls between them for widths
        // of 226 to 266.
        KySvg::render(painter, QStringLiteral(":/KyLive/icons/liveStop.svg"), QRectF(133 * s, 44 * s, 56 * s, 56 * s));
        text(24, rect().adjusted(0, 0, 0, -int(20 * s)),
            (recording ? QObject::tr("recording") : QObject::tr("suspension")) + QLatin1Char(' ') + m_text,
            recording ? white : Theme::color(Theme::Color::RecordPausedText));
        break;
    }
    case Record_Saving: {
        QRectF icon(0, 23 * s, 59 * s, 59 * s);
        icon.moveLeft((width() - icon.width()) / 2);
        KySvg::render(painter, QStringLiteral(":/KyLive/icons/recordSaving.svg"), icon);
        text(24, rect().adjusted(0, 0, 0, -int(30 * s)), QObject::tr("recording saveing"), white);
        break;
    }
    default:
        break;
    }
}

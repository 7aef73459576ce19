/*
 * Paints a record button that runs through countdown, recording, pause and saving, with one timer
 * for both the countdown and the running time. setStatus applies the host's states, slotTimeout
 * moves the countdown and the time on, and mouseReleaseEvent turns taps into signals. Pause,
 * resume and the end of the countdown change the status here before the signal goes out. Other
 * taps only report, and the host answers through setStatus. Changes of state end in refresh, which
 * updates the text and repaints.
 */
#include "ToolBar/KyRemoteRecordButton.h"

#include "ToolBar/KyRemoteLiveButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "theme/KyFitText.h"
#include "theme/KyTheme.h"

KyRemoteRecordButton::KyRemoteRecordButton(QWidget *parent) : KyBackgroundButton(parent)
{
    m_record = new QSvgRenderer(QStringLiteral(":/images/record.svg"), this);
    m_pause = new QSvgRenderer(QStringLiteral(":/images/recordPause.svg"), this);
    m_continue = new QSvgRenderer(QStringLiteral(":/images/recordContinue.svg"), this);
    m_stop = new QSvgRenderer(QStringLiteral(":/images/stop.svg"), this);
    m_save = new QSvgRenderer(QStringLiteral(":/images/save.svg"), this);
    m_clock.setInterval(1000);
    // A clock on show: no early ticks.
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &KyRemoteRecordButton::slotTimeout);
    setColorType(9);
    updateStyleSheet();
    refresh();
}

KyRemoteRecordButton::~KyRemoteRecordButton() = default;

void KyRemoteRecordButton::setStatus(int status)
{
    m_status = status;
    switch (status) {
    // A command rather than a lasting status: it clears the old time and becomes Record_Countdown.
    case Record_StartCountdown:
        m_status = Record_Countdown;
        m_countdown = 3;
        m_elapsed = 0;
        m_timeText = QStringLiteral("00:00:00");
        m_clock.start(1000);
        break;
    case Record_Recording:
    // Both end as Record_Recording and keep the elapsed time. Starting a running timer begins its
    // second afresh.
    case Record_Resume:
        m_clock.start(1000);
        m_status = Record_Recording;
        break;
    case Record_Reset:
        m_clock.stop();
        m_countdown = 3;
        m_elapsed = 0;
        m_timeText = QStringLiteral("00:00:00");
        m_status = Record_Idle;
        break;
    // Other values, such as Record_Paused or Record_Saving, are stored without touching the clock.
    // If it still runs, slotTimeout adds no time in those states.
    default:
        break;
    }
    refresh();
}

void KyRemoteRecordButton::refresh()
{
    switch (m_status) {
    case Record_Idle:
        setText(tr("Start Recording"));
        break;
    case Record_Countdown:
        setText(QString::number(m_countdown));
        break;
    case Record_Recording:
    case Record_Paused:
    case Record_Resume:
        setText(m_timeText);
        break;
    case Record_Saving:
        setText(tr("recording saveing"));
        break;
    default:
        setText(QString());
        break;
    }
    // Setting an equal text does not repaint by itself. From recording to paused the time stays
    // the same but the picture changes, so the repaint is asked for here.
    update();
}

void KyRemoteRecordButton::setDuration(int seconds)
{
    m_elapsed = seconds;
    m_timeText = kyRoomDurationText(seconds);
    refresh();
}

void KyRemoteRecordButton::slotTimeout()
{
    if (m_status == Record_Countdown) {
        // Zero is shown for a second too: the face goes 3, 2, 1, 0, and the fourth tick starts the
        // recording.
        if (m_countdown == 0) {
            // The status is set before the signal, so a receiver that asks already finds the
            // button recording.
            m_status = Record_Recording;
            m_countdown = 3;
            Q_EMIT sigStartRecord();
        } else {
            --m_countdown;
        }
    } else if (m_status == Record_Recording) {
        // Counts in Record_Recording only. After a tap on resume the status is Record_Resume, and
        // time moves on once setStatus has turned that into Record_Recording.
        ++m_elapsed;
        m_timeText = kyRoomClockText(m_elapsed);
    }
    refresh();
}

void KyRemoteRecordButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first, to finish the press. A release outside the button then does
    // nothing more.
    KyBackgroundButton::mouseReleaseEvent(event);
    if (!rect().contains(event->pos()))
        return;
    if (m_status != Record_Recording && m_status != Record_Paused) {
        // Reports the status without changing it; a tap while idle starts nothing by itself.
        Q_EMIT sigClicked(m_status);
    } else if (event->pos().x() < width() / 2) {
        // The left half toggles pause and the right half stops. At 220 px, x 0 to 109 is the left
        // half.
        if (m_status == Record_Recording) {
            m_clock.stop();
            m_status = Record_Paused;
            Q_EMIT sigClicked(Record_Paused);
        } else {
            m_clock.start(1000);
            m_status = Record_Resume;
            Q_EMIT sigClicked(Record_Resume);
        }
    } else {
        // A request only: the clock and the status go on until the host calls setStatus.
        Q_EMIT sigClicked(Record_Reset);
    }
    refresh();
}

void KyRemoteRecordButton::resizeEvent(QResizeEvent *event)
{
    KyBackgroundButton::resizeEvent(event);
    m_scale = width() / 220.0;
    update();
}

void KyRemoteRecordButton::paintEvent(QPaintEvent *event)
{
    const auto s = [this](double v) { return int(v * m_scale); };
    const bool known = m_status == Record_Idle || m_status == Record_Countdown || m_status == Record_Recording
        || m_status == Record_Paused || m_status == Record_Resume || m_status == Record_Saving;
    // The countdown paints its own background, and an unknown status gets none. This call comes
    // before the painter below because it opens its own, and a widget takes one active painter at
    // a time.
    if (known && m_status != Record_Countdown)
        kyRoomPaintButtonBase(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(qMax(1, s(26)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The first argument is the caption's distance from the bottom edge in design pixels. The font
    // is set again afterwards, so later drawing does not inherit a shrunken one.
    const auto text = [&](int reduction, const QString &value) {
        // A longer word in another language shrinks to the button instead of running past it.
        KyFitText::draw(painter, rect().adjusted(s(KyRoomCaption::Margin), 0, -s(KyRoomCaption::Margin), -s(reduction)),
            Qt::AlignBottom | Qt::AlignHCenter, value, qMax(1, s(KyRoomCaption::MinPx)));
        painter.setFont(font);
    };
    switch (m_status) {
    case Record_Idle:
        m_record->render(&painter, QRectF((width() - s(68)) / 2, s(23), s(68), s(66)));
        text(30, tr("Start Recording"));
        break;
    case Record_Countdown: {
        QPainterPath back;
        back.addRoundedRect(rect(), s(4), s(4));
        painter.fillPath(back, QColor(QLatin1String(Theme::Color::Error)));
        // A circle 80 design pixels wide, centred: on a 220 px button it starts at x 70.
        const QRect circle((width() - s(80)) / 2, s(20), s(80), s(80));
        painter.setPen(QPen(Qt::white, 4));
        painter.drawEllipse(circle);
        QFont big = font;
        big.setPixelSize(qMax(1, s(40)));
        painter.setFont(big);
        painter.drawText(circle, Qt::AlignCenter, QString::number(m_countdown));
        // Back to the 26 px font, or the caption would start from the number's 40 px.
        painter.setFont(font);
        text(20, tr("Countdown"));
        break;
    }
    case Record_Recording:
    case Record_Paused:
    case Record_Resume:
        (m_status == Record_Paused ? m_continue : m_pause)->render(&painter, QRectF(s(33), s(20), s(80), s(80)));
        // On a 220 px button this spans x 133 to 189, inside the half that mouseReleaseEvent
        // treats as stop.
        m_stop->render(&painter, QRectF(s(133), s(44), s(56), s(56)));
        text(20, m_timeText);
        break;
    case Record_Saving:
        m_save->render(&painter, QRectF((width() - s(68)) / 2, s(23), s(68), s(66)));
        text(20, tr("recording saveing"));
        break;
    default:
        break;
    }
    // Comes after the switch so that the veil lies over whichever face was drawn.
    if (!isEnabled())
        painter.fillRect(rect(), Theme::color(Theme::Color::ToolDisabledVeil));
}

/*
 * Paints a live button whose face follows its status, and counts the running time with a
 * one-second timer. setStatus, setDuration and the timer change the state, then call refresh,
 * which sets the button's text and asks for a repaint. A click only reports the current status and
 * does not change it. The free functions format times and paint the button's background, and the
 * record button uses them too.
 */
#include "ToolBar/KyRemoteLiveButton.h"

#include "theme/KyFitText.h"
#include "theme/KyTheme.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTime>

QString kyRoomClockText(qint64 seconds)
{
    // Two digits are a minimum width, not a limit: 3661 gives 01:01:01 and 360000 gives 100:00:00.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void kyRoomPaintButtonBase(QPushButton *button)
{
    // The face's words are painted over it; the button's own text only says what it shows.
    QStylePainter painter(button);
    // initFrom covers general states such as enabled and focus, but not pressed or checked, so
    // those are added below. The option's text stays empty, which keeps the button's own text off
    // the face.
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::None;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    if (button->isChecked())
        option.state |= QStyle::State_On;
    painter.drawControl(QStyle::CE_PushButton, option);
}

QString kyRoomDurationText(qint64 seconds)
{
    // The second modulo brings negative input into the day: -1 becomes 86399, shown as 23:59:59.
    // 90000 becomes 3600, shown as 01:00:00.
    const qint64 ofDay = ((seconds % 86400) + 86400) % 86400;
    return QTime(0, 0).addSecs(int(ofDay)).toString(QStringLiteral("hh:mm:ss"));
}

KyRemoteLiveButton::KyRemoteLiveButton(QWidget *parent) : KyBackgroundButton(parent)
{
    m_living = new QSvgRenderer(QStringLiteral(":/images/living.svg"), this);
    m_stop = new QSvgRenderer(QStringLiteral(":/images/stop.svg"), this);
    m_clock.setInterval(1000);
    // A clock on show: no early ticks.
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &KyRemoteLiveButton::slotTimeout);
    connect(this, &QPushButton::clicked, this, &KyRemoteLiveButton::slotButtonClicked);
    setColorType(9);
    updateStyleSheet();
    refresh();
}

KyRemoteLiveButton::~KyRemoteLiveButton() = default;

void KyRemoteLiveButton::setStatus(int status)
{
    // Two values are commands that also set the clock and turn into a lasting status below. Other
    // values are stored as given and leave the clock as it was, so Live_Living alone does not
    // start it.
    m_status = status;
    if (status == Live_StartClock) {
        m_clock.stop();
        m_elapsed = 0;
        m_timeText = QStringLiteral("00:00:00");
        m_clock.start(1000);
        m_status = Live_Living;
    } else if (status == Live_StopClock) {
        m_clock.stop();
        m_elapsed = 0;
        m_timeText = QStringLiteral("00:00:00");
        m_status = Live_NotCreated;
    }
    refresh();
}

void KyRemoteLiveButton::refresh()
{
    if (m_status == Live_NotCreated)
        setText(tr("Create Living"));
    else if (m_status == Live_Ready)
        setText(tr("Start Living"));
    else if (m_status == Live_Living)
        setText(m_timeText);
    else
        setText(QString());
    update();
}

void KyRemoteLiveButton::setDuration(int seconds)
{
    // Sets the count without starting or stopping the clock; a running clock goes on from here.
    m_elapsed = seconds;
    m_timeText = kyRoomDurationText(seconds);
    refresh();
}

void KyRemoteLiveButton::slotTimeout()
{
    ++m_elapsed;
    m_timeText = kyRoomClockText(m_elapsed);
    refresh();
}

void KyRemoteLiveButton::slotButtonClicked()
{
    Q_EMIT sigClicked(m_status);
}

void KyRemoteLiveButton::resizeEvent(QResizeEvent *event)
{
    KyBackgroundButton::resizeEvent(event);
    // The face is designed 220 px wide. At 110 px the scale is 0.5 and the 26 px font becomes 13
    // px.
    m_scale = width() / 220.0;
    update();
}

void KyRemoteLiveButton::paintEvent(QPaintEvent *event)
{
    kyRoomPaintButtonBase(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto s = [this](double v) { return int(v * m_scale); };
    QFont font = painter.font();
    // Scaled sizes are cut to whole pixels, and a font's pixel size must be above zero.
    font.setPixelSize(qMax(1, s(26)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    if (m_status == Live_NotCreated || m_status == Live_Ready) {
        m_living->render(&painter, QRectF((width() - s(72)) / 2, s(42), s(72), s(47)));
        const QString text = m_status == Live_NotCreated ? tr("Create Living") : tr("Start Living");
        // A longer word in another language shrinks to the button instead of running past it.
        KyFitText::draw(painter, rect().adjusted(s(KyRoomCaption::Margin), 0, -s(KyRoomCaption::Margin), -s(30)),
            Qt::AlignBottom | Qt::AlignHCenter, text, qMax(1, s(KyRoomCaption::MinPx)));
    } else if (m_status == Live_Living) {
        m_stop->render(&painter, QRectF((width() - s(80)) / 2, s(20), s(80), s(80)));
        painter.drawText(rect().adjusted(0, 0, 0, -s(20)), Qt::AlignBottom | Qt::AlignHCenter, m_timeText);
    }
    // Drawn last, so the veil covers the pictures and the words as well.
    if (!isEnabled())
        painter.fillRect(rect(), Theme::color(Theme::Color::ToolDisabledVeil));
}

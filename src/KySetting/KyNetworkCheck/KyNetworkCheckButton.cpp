/*
 * Paints a large round button that goes from invitation to progress to verdict. The state is three
 * fields, m_started, m_rate and m_normal; look() derives the picture from them, and paintEvent()
 * and shownText() both go by look(). The setters change a field and ask for a repaint, and those
 * that can enter or leave the checking look also call updateAnimation(). The timer does nothing
 * but repaint; drawWave() moves the wave on by itself.
 */
#include "KyNetworkCheckButton.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QtDebug>
#include <cmath>

namespace {
const char *iconStart = ":/KySetting/images/whiteRightArrow.svg";
const char *iconChecking = ":/KySetting/images/networkCheking.svg";
const char *iconNormal = ":/KySetting/images/normal.svg";
const char *iconAbnormal = ":/KySetting/images/abnormal.svg";

void drawIcon(QPainter &painter, const char *resource, const QRectF &box)
{
    KySvg::render(painter, QString::fromLatin1(resource), box);
}
} // namespace

KyNetworkCheckButton::KyNetworkCheckButton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("checkWidget"));
    m_animation = new QTimer(this);
    m_animation->setInterval(animationIntervalMs);
    connect(m_animation, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

// The verdict waits for the rate: at 99 or below a started button shows Checking even when a
// failure has been reported, and from 100 on m_normal decides.
KyNetworkCheckButton::Look KyNetworkCheckButton::look() const
{
    if (!m_started)
        return Look::Start;
    if (m_rate <= 99)
        return Look::Checking;
    return m_normal ? Look::Normal : Look::Abnormal;
}

QString KyNetworkCheckButton::shownText() const
{
    switch (look()) {
    case Look::Start:
        return tr("begin test");
    case Look::Checking:
        return tr("checking") + QLatin1Char(' ') + QString::number(m_rate) + QLatin1Char('%');
    case Look::Normal:
        return tr("network normal");
    case Look::Abnormal:
        break;
    }
    return tr("network abnormal");
}

bool KyNetworkCheckButton::isAnimating() const
{
    return m_animation->isActive();
}

// Repainting a still picture every 100 ms, or a hidden one, would cost for nothing.
void KyNetworkCheckButton::updateAnimation()
{
    if (isVisible() && look() == Look::Checking)
        m_animation->start();
    else
        m_animation->stop();
}

void KyNetworkCheckButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateAnimation();
}

// After hide() isVisible() is already false here, so this stops the timer. If the check is still
// going when the button comes back, showEvent() starts it again.
void KyNetworkCheckButton::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateAnimation();
}

void KyNetworkCheckButton::setRate(double fraction)
{
    // Cuts off rather than rounds: 3 of 7 gives 42, and 100, which ends the checking look, needs
    // the full 1.
    m_rate = int(fraction * 100);
    qDebug() << "rate =======" << fraction << m_rate;
    updateAnimation();
    update();
}

// For a new run call resetState() first: the last rate stays, and with 100 look() would go
// straight to a verdict.
void KyNetworkCheckButton::startChecking()
{
    m_started = true;
    updateAnimation();
    update();
}

void KyNetworkCheckButton::resetState()
{
    m_rate = 0;
    m_normal = true;
    m_started = false;
    updateAnimation();
    update();
}

// A failure sticks: false and then true still ends in Abnormal, until resetState() clears it.
void KyNetworkCheckButton::setNetworkNormal(bool normal)
{
    if (!normal)
        m_normal = false;
    update();
}

void KyNetworkCheckButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Emitted whatever the look, also during a check, so the receiver has to decide whether a
    // start is due.
    QWidget::mouseReleaseEvent(event);
    Q_EMIT sigStartCheck();
}

void KyNetworkCheckButton::paintEvent(QPaintEvent *)
{
    const double s = Theme::scale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(Theme::Color::NetCard));
    painter.drawRoundedRect(rect(), 255 * s, 255 * s);

    const Look state = look();
    if (state == Look::Checking) {
        drawCheckingText(painter);
        drawWave(painter);
        return;
    }
    const QPointF centre = QRectF(rect()).center();
    const QRectF outer(centre.x() - 223 * s, centre.y() - 223 * s, 446 * s, 446 * s);
    const QRectF inner(centre.x() - 219 * s, centre.y() - 219 * s, 438 * s, 438 * s);
    QLinearGradient ring(outer.topLeft(), outer.topRight());
    const char *text = QT_TR_NOOP("begin test");
    const char *icon = iconStart;
    if (state == Look::Start) {
        ring.setColorAt(0, Theme::color(Theme::Color::NetDownload));
        ring.setColorAt(1, Theme::color(Theme::Color::Success));
    } else {
        const QColor c = Theme::color(state == Look::Normal ? Theme::Color::Success : Theme::Color::Caution);
        ring.setColorAt(0, c);
        ring.setColorAt(1, c);
        text = state == Look::Normal ? QT_TR_NOOP("network normal") : QT_TR_NOOP("network abnormal");
        icon = state == Look::Normal ? iconNormal : iconAbnormal;
    }
    // Outer radius 223 less inner radius 219 leaves a ring 4 units wide, so the card colour stays
    // visible inside it.
    QPainterPath band;
    band.addEllipse(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    painter.fillPath(band.subtracted(hole), ring);

    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(qMax(1, int(40 * s)));
    painter.setFont(font);
    painter.drawText(outer, Qt::AlignCenter, tr(text));
    drawIcon(painter, icon, QRectF(centre.x() - 20 * s, centre.y() + 40 * s, 40 * s, 40 * s));
}

void KyNetworkCheckButton::drawCheckingText(QPainter &painter)
{
    const double s = Theme::scale();
    const QRectF icon(198 * s, height() - 51 * s - 40 * s, 40 * s, 40 * s);
    drawIcon(painter, iconChecking, icon);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(qMax(1, int(30 * s)));
    painter.setFont(font);
    QRectF textBox(0, 0, width(), height());
    // Centring a box as large as the button on the icon puts the text on the icon's midline;
    // moveLeft() then shifts it sideways only.
    textBox.moveCenter(icon.center());
    textBox.moveLeft(icon.right() + 10 * s);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, tr("checking"));
    font.setPixelSize(qMax(1, int(40 * s)));
    painter.setFont(font);
    QRectF rateBox(0, 0, width(), height());
    rateBox.moveBottom(icon.top() - 30 * s);
    painter.drawText(rateBox, Qt::AlignHCenter | Qt::AlignBottom, QString::number(m_rate) + QLatin1Char('%'));
}

void KyNetworkCheckButton::drawWave(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    const int d = qMin(width(), height()) - 2 * m_margin;
    const int x0 = int((width() - d) * 0.5);
    const int y0 = int((height() - d) * 0.5);
    QPainterPath disc;
    disc.addEllipse(x0, y0, d, d);
    // y grows downwards: with d 510 and y0 0, rate 40 puts the middle of the wave at 0.6 * 510 =
    // 306, and rate 0 puts it at the bottom edge.
    const double level = (1.0 - double(m_rate) / (m_maximum - m_minimum)) * (d + y0);
    // In radians and close to a full turn of 6.28, so with the wavelength of 340 pixels each paint
    // looks like a step of about 15 pixels to the right.
    m_phase += 6.0;
    QPainterPath wave;
    wave.moveTo(0, height());
    for (int x = 0; x <= width(); ++x)
        wave.lineTo(x, std::sin(x * 2 * M_PI / 340 + m_phase) * 35 + level);
    wave.lineTo(width(), height());
    QLinearGradient fill(rect().bottomLeft(), QPointF(0, 0));
    fill.setColorAt(0, Theme::color(Theme::Color::NetShade));
    fill.setColorAt(1, Theme::color(Theme::Color::NetWaveFill));
    painter.fillPath(disc.intersected(wave), fill);
}

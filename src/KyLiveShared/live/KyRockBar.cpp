/*
 * Turns presses and drags on a round rocker into an angle and a speed, and paints the result. A
 * press is hit-tested into m_held, which uses Qt key codes for the four arrows, Key_Enter for the
 * knob and Key_No for nothing. calcAngle then gives the direction and, for the knob, stores the
 * position and distance that knobSpeed and paintEvent read. The geometry all comes from m_square,
 * which resizeEvent keeps up to date.
 */
#include "live/KyRockBar.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
const QString ArrowIcon = QStringLiteral(":/KyLive/icons/rightArrow.svg");
const QString ArrowPressedIcon = QStringLiteral(":/KyLive/icons/rightArrow_blue.svg");
const QString KnobIcon = QStringLiteral(":/KyLive/icons/knob.svg");
const QString KnobHeldIcon = QStringLiteral(":/KyLive/icons/knobHeld.svg");
const QString RingIcon = QStringLiteral(":/KyLive/icons/ring.svg");

bool insideEllipse(const QRectF &rect, const QPointF &p)
{
    // Offsets are divided by the radii, so the edge lies at a sum of squares of 1. With radii of
    // 90 an offset of (45, 45) gives 0.5 and is inside, while (90, 90) gives 2 and is outside.
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    if (rx <= 0 || ry <= 0)
        return false;
    const double dx = (p.x() - rect.center().x()) / rx, dy = (p.y() - rect.center().y()) / ry;
    return dx * dx + dy * dy <= 1.0;
}
} // namespace

KyRockBar::KyRockBar(QWidget *parent) : QWidget(parent), m_held(Qt::Key_No)
{
    setFixedSize(189, 182);
}

QRectF KyRockBar::squareFor(const QRect &widgetRect)
{
    // The side is made even and two pixels are kept spare: a 189 by 182 widget gives 180.
    int side = qMin(widgetRect.width(), widgetRect.height());
    if (side % 2)
        side -= 1;
    side -= 2;
    QRectF square(0, 0, side, side);
    square.moveCenter(widgetRect.center());
    return square;
}

void KyRockBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_square = squareFor(rect());
    update();
}

bool KyRockBar::insideKnob(const QPoint &point) const
{
    QRectF knob(0, 0, m_square.width() / 2, m_square.height() / 2);
    knob.moveCenter(rect().center());
    return insideEllipse(knob, point);
}

int KyRockBar::hitTest(const QPoint &point) const
{
    // A held knob stays held wherever the pointer goes.
    if (m_held == Qt::Key_Enter)
        return Qt::Key_Enter;
    // The knob lies within the ring's ellipse, so it has to be tested first.
    if (insideKnob(point))
        return Qt::Key_Enter;
    if (!insideEllipse(m_square, point))
        return Qt::Key_No;
    // QLineF measures counter-clockwise from the right with y pointing down, so up is 90. Of the
    // borders, 45 and 315 belong to Right, 135 to Left and 225 to Down.
    const double a = QLineF(rect().center(), point).angle();
    if (a > 45 && a < 135)
        return Qt::Key_Up;
    if (a >= 135 && a < 225)
        return Qt::Key_Left;
    if (a >= 225 && a < 315)
        return Qt::Key_Down;
    return Qt::Key_Right;
}

int KyRockBar::calcAngle(const QPoint &point)
{
    switch (m_held) {
    case Qt::Key_Enter: {
        const QPoint centre = rect().center();
        const QLineF line(centre, point);
        const int angle = int(line.angle());
        const double maxR = m_square.width() * 0.25;
        // Beyond a quarter of the square's width the knob stops at that radius but still points
        // towards the pointer. With a square of 180 the limit is 45, so a pull of 100 to the right
        // puts the knob 45 right of the centre.
        if (line.length() > maxR) {
            const double rad = qDegreesToRadians(double(angle));
            const int r = int(maxR);
            m_knobX = centre.x() + int(r * qCos(rad));
            // Subtracted because screen y grows downwards while the angle grows counter-clockwise.
            m_knobY = centre.y() - int(r * qSin(rad));
            m_knobDistance = float(maxR);
        } else {
            m_knobX = point.x();
            m_knobY = point.y();
            m_knobDistance = float(line.length());
        }
        return angle;
    }
    case Qt::Key_Right:
        return 0;
    case Qt::Key_Up:
        return 90;
    case Qt::Key_Left:
        return 180;
    case Qt::Key_Down:
        return 270;
    default:
        return 0;
    }
}

int KyRockBar::knobSpeed() const
{
    const double maxR = m_square.width() * 0.25;
    // Reads the distance left by the last calcAngle, so that must run first. A pull of 22.5 with a
    // limit of 45 gives 50; an empty square gives 0.
    return maxR > 0 ? int(m_knobDistance / maxR * 100) : 0;
}

void KyRockBar::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_held = hitTest(event->pos());
    if (m_held != Qt::Key_No) {
        const int angle = calcAngle(event->pos());
        Q_EMIT sigAngleChanged(true, angle, m_held == Qt::Key_Enter ? knobSpeed() : 100);
    }
    update();
}

void KyRockBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (event->buttons() == Qt::NoButton)
        return;
    if (m_held != Qt::Key_No) {
        const int angle = calcAngle(event->pos());
        int speed = 100;
        // The knob is not hit-tested again, so its drag goes on outside the ring. An arrow is, so
        // a finger can slide to the next one.
        if (m_held == Qt::Key_Enter)
            speed = knobSpeed();
        else
            m_held = hitTest(event->pos());
        Q_EMIT sigAngleChanged(true, angle, speed);
    }
    update();
}

void KyRockBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Must come before m_held is cleared, since calcAngle depends on it. The stop is sent on every
    // release, with angle 0 if nothing was held.
    const int angle = calcAngle(event->pos());
    Q_EMIT sigAngleChanged(false, angle, 100);
    m_held = Qt::Key_No;
    update();
}

void KyRockBar::drawSegment(QPainter &painter, const QRectF &rect, bool pressed)
{
    QPainterPath path;
    // Draws the right-hand wedge, from -45 to 45 degrees, with its tip at the origin. The caller
    // must move the origin to the rocker's centre and pass a rect centred on it, then rotate for
    // the other arrows.
    path.moveTo(0, 0);
    path.arcTo(rect, -45, 90);
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(pressed ? Theme::Color::RockerPressed : Theme::Color::Field));
    painter.drawPath(path);
    QRectF arrow(0, 0, 15 * Theme::scale(), 18 * Theme::scale());
    // Three eighths of the width is midway between knob and ring: 67.5 for a square of 180,
    // between 45 and 90.
    arrow.moveCenter(QPointF(rect.width() * 3 / 8, 0));
    KySvg::render(painter, pressed ? ArrowPressedIcon : ArrowIcon, arrow);
}

void KyRockBar::drawDividers(QPainter &painter, const QRectF &square)
{
    // The ring picture is clear outside its circle, so the diagonals end at the ring instead of
    // running on into the square's corners.
    painter.save();
    QPainterPath ring;
    ring.addEllipse(square);
    painter.setClipPath(ring);
    QPen pen = painter.pen();
    pen.setWidthF(2);
    pen.setColor(Theme::color(Theme::Color::Panel));
    painter.setPen(pen);
    painter.drawLine(square.topLeft(), square.bottomRight());
    painter.drawLine(square.topRight(), square.bottomLeft());
    painter.restore();
}

void KyRockBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double s = Theme::scale();

    painter.save();
    QPainterPath ring;
    ring.addEllipse(m_square);
    QPainterPath knobCircle;
    QRectF knob(0, 0, m_square.width() / 2, m_square.height() / 2);
    knob.moveCenter(rect().center());
    knobCircle.addEllipse(knob);
    painter.setClipPath(ring.subtracted(knobCircle));
    painter.translate(m_square.center());
    QRectF seg(0, 0, m_square.width(), m_square.height());
    seg.moveCenter(QPointF(0, 0));
    // rotate turns clockwise on screen and adds up from pass to pass, so the keys must follow in
    // this order.
    const int order[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up};
    for (int i = 0; i < 4; ++i) {
        if (i)
            painter.rotate(90);
        drawSegment(painter, seg, m_held == order[i]);
    }
    painter.restore();

    // Uses widget coordinates, so it comes after restore has undone the clip, shift and rotation.
    drawDividers(painter, m_square);
    KySvg::render(painter, RingIcon, m_square);

    QRectF knobRect = knob.adjusted(2 * s, 2 * s, -2 * s, -2 * s);
    if (m_held == Qt::Key_Enter) {
        knobRect.moveCenter(QPointF(m_knobX, m_knobY));
        KySvg::render(painter, KnobHeldIcon, knobRect);
    } else {
        KySvg::render(painter, KnobIcon, knobRect);
    }
}

/*
 * Draws a rolling list of integers and moves it by drag or mouse wheel. Two values describe its
 * state: the index of the current value and the pixel offset at which that value is drawn from the
 * centre. Input changes the index, then an animation runs the offset back to 0, repainting at each
 * step, and its end emits the value. The value list and the view options have to be set first, as
 * nothing is painted while the row count is 0.
 */
#include "calendar/RollingUI.h"
#include "theme/KyTheme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QWheelEvent>
#include <QtDebug>

RollingUI::RollingUI(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RollingUI::setMoveDist(int distance)
{
    m_moveDist = distance;
    // The animation writes the offset through this setter, so this repaint is what makes the glide
    // visible.
    repaint();
}

void RollingUI::setValueList(const QList<int> &values)
{
    m_values = values;
    // Starts near the middle: 60 values give index 30 and a single value gives 0. An empty list
    // gives -1, which is raised to 0.
    m_index = qMin((values.size() + 1) / 2, values.size() - 1);
    if (m_index < 0)
        m_index = 0;
}

void RollingUI::setCurrentValue(const int value)
{
    // An unknown value leaves the index as it was. A known one moves it with neither a repaint nor
    // a signal.
    const int index = m_values.indexOf(value);
    if (index < 0) {
        qDebug() << "error index:" << value;
        return;
    }
    m_index = index;
}

int RollingUI::currentValue() const
{
    // An index outside the list, as with an empty list, yields 0.
    return m_values.value(m_index);
}

void RollingUI::setViewOptions(int n, const QString &suffix, int orientation)
{
    m_rows = n + 1;
    m_suffix = suffix;
    m_orientation = orientation;
}

void RollingUI::setColors(const QColor &band, const QColor &current, const QColor &other)
{
    m_band = band;
    m_current = current;
    m_other = other;
}

void RollingUI::setFontPixelSizes(const int &current, const int &other)
{
    m_currentPx = current;
    m_otherPx = other;
}

int RollingUI::axisSize() const
{
    return m_orientation == 1 ? width() : height();
}

int RollingUI::cell() const
{
    return m_rows > 0 ? axisSize() / m_rows : 0;
}

int RollingUI::along(const QPoint &p) const
{
    return m_orientation == 1 ? p.x() : p.y();
}

void RollingUI::ensureAnimation()
{
    if (m_animation)
        return;
    // The string has to match the moveDist property declared in the class, or the animation has
    // nothing to drive.
    m_animation = new QPropertyAnimation(this, "moveDist", this);
    m_animation->setDuration(glideMs);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
    // Runs only when a glide reaches its end. Stopping one midway emits nothing.
    connect(
        m_animation, &QPropertyAnimation::finished, this,
        [this] {
            if (m_index >= 0 && m_index < m_values.size())
                Q_EMIT sigValueChanged(m_values[m_index]);
        },
        Qt::DirectConnection);
}

void RollingUI::glide(int from)
{
    // Needs ensureAnimation to have run. The offset ends at 0, which puts the current value
    // exactly in the centre.
    m_animation->setStartValue(from);
    m_animation->setEndValue(0);
    m_animation->start();
}

void RollingUI::paintEvent(QPaintEvent *)
{
    if (m_rows <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF band;
    if (m_orientation == 1)
        band = QRectF(0, 0, (width() / m_rows) / 2, height() - 1);
    else
        band = QRectF(0, 0, width() / 2, height() / m_rows);
    band.moveCenter(QRectF(rect()).center());
    QPainterPath path;
    path.addRoundedRect(band, 4, 4);
    painter.fillPath(path, Theme::color(Theme::Color::Field));

    drawValue(painter, m_index, m_moveDist);
    // Spaces the neighbours slightly wider than a cell. With 8 rows and a height of 320 the cell
    // is 40 and the factor 1.125, so they sit 45, 90 and 135 from the centre; the fourth, at 180,
    // falls outside and is skipped by drawValue.
    const double k = 1.0 / m_rows + 1;
    for (int i = 1; i <= m_rows / 2; ++i) {
        const int offset = int(k * cell() * i);
        if (m_index - i >= 0)
            drawValue(painter, m_index - i, m_moveDist - offset);
        if (m_index + i < m_values.size())
            drawValue(painter, m_index + i, m_moveDist + offset);
    }
}

void RollingUI::drawValue(QPainter &painter, int index, int offset)
{
    QRectF box;
    if (m_orientation == 1)
        box = QRectF(0, 0, width() / m_rows, height() - 1);
    else
        box = QRectF(0, 0, width() - 1, height() / m_rows);
    box.moveCenter(QRectF(rect()).center());
    box.translate(m_orientation == 1 ? offset : 0, m_orientation == 1 ? 0 : offset);
    // A cell that would be cut by the widget's edge is left out whole.
    if (!QRectF(rect()).contains(box))
        return;
    QFont font = painter.font();
    const bool current = index == m_index;
    font.setPixelSize(current ? m_currentPx : m_otherPx);
    painter.setFont(font);
    painter.setPen(current ? m_current : m_other);
    painter.drawText(box, Qt::AlignCenter, QString::number(m_values.value(index)) + m_suffix);
}

void RollingUI::mousePressEvent(QMouseEvent *event)
{
    ensureAnimation();
    // A press catches a running glide. On a left press, the release starts a new glide, even
    // without a drag, and its end reports the value.
    m_animation->stop();
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPos = along(event->pos());
    }
}

void RollingUI::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const int p = along(event->pos());
    // At the first value a drag towards lower indexes is dropped, and the next test does the same
    // at the last value, so with a filled list the steps below stay in range.
    if (m_index == 0 && p >= m_pressPos)
        return;
    if (m_index == m_values.size() - 1 && p <= m_pressPos)
        return;
    m_moveDist = p - m_pressPos;
    const int c = cell();
    // A full cell of drag moves one value and shifts the press point by the same cell, so the
    // remainder isn't lost. With a cell of 40, a drag of 43 steps once and draws offset 0; the
    // next move event counts from 3.
    if (c > 0 && m_moveDist >= c) {
        --m_index;
        m_pressPos += c;
        m_moveDist = 0;
    } else if (c > 0 && m_moveDist <= -c) {
        ++m_index;
        m_pressPos -= c;
        m_moveDist = 0;
    }
    repaint();
}

void RollingUI::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    ensureAnimation();
    const int half = m_rows > 0 ? (axisSize() / m_rows) / 2 : 0;
    // Past half a cell the neighbour wins. With a half of 20, a drag of 25 glides from -15 to 0 on
    // the previous value, so the motion carries on in the drag's direction. A shorter drag glides
    // back to the same value.
    if (m_moveDist > half && m_index > 0) {
        glide(m_moveDist - 2 * half);
        --m_index;
    } else if (m_moveDist < -half && m_index < m_values.size() - 1) {
        glide(m_moveDist + 2 * half);
        ++m_index;
    } else {
        glide(m_moveDist);
    }
}

void RollingUI::wheelEvent(QWheelEvent *event)
{
    if (!m_wheel) {
        QWidget::wheelEvent(event);
        return;
    }
    // Left ignored on purpose of the propagation rules: Qt passes an ignored wheel event on to the
    // parent widget as well.
    event->ignore();
    ensureAnimation();
    const double k = m_rows > 0 ? 1.0 / m_rows + 1 : 1;
    const int dy = event->angleDelta().y();
    // Starts the new value where it was just drawn as a neighbour, 45 off centre in an 8-row wheel
    // with cells of 40, so it doesn't jump.
    const int from = int(cell() * k) * (dy > 0 ? -1 : 1);
    const int target = dy > 0 ? m_index - 1 : m_index + 1;
    if (target < 0 || target == m_values.size())
        return;
    m_index = target;
    glide(from);
}

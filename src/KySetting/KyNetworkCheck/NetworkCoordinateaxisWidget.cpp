/*
 * Plots named series of numbers as smoothed curves on one shared vertical scale. addPoint stores a
 * value, adjusts m_yMax and, with automatic units on, the divisor and suffix, then asks for a
 * repaint; paintEvent later reads that state to draw grid, labels and curves. m_plot, worked out
 * in resizeEvent, positions all three and tells rescaleAfterScroll how many values fit. m_yMax has
 * to stay above zero because drawCurves divides by it.
 */
#include "NetworkCoordinateaxisWidget.h"

#include "theme/KyTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QtDebug>
#include <algorithm>
#include <cmath>

NetworkCoordinateaxisWidget::NetworkCoordinateaxisWidget(QWidget *parent) : QWidget(parent) { }

QString NetworkCoordinateaxisWidget::axisLabel(int i) const
{
    // With a maximum of 2097152, 5 ticks and a divisor of 1048576, label 5 reads 2.00MB/s and
    // label 1 reads 0.40MB/s.
    double value = i * (m_yMax / m_tickCount);
    if (m_autoUnit)
        value /= m_divisor;
    return QString::number(value, 'f', 2) + m_unit;
}

void NetworkCoordinateaxisWidget::addPoint(const QString &key, double value)
{
    m_curves[key].append(value);
    // The maximum is a copy of the stored sample, which is what lets rescaleAfterScroll find the
    // peak again by exact comparison.
    if (value > m_yMax)
        m_yMax = value;
    rescaleAfterScroll(key);
    // Runs after both changes to m_yMax, because the unit is picked from the final maximum.
    if (m_autoUnit)
        chooseUnit();
    update();
}

// When the peak has scrolled out of the plot, the scale follows what is still visible, over
// every curve, so no other curve leaves the plot and the maximum never drops to zero.
void NetworkCoordinateaxisWidget::rescaleAfterScroll(const QString &key)
{
    const QVector<double> &values = m_curves[key];
    const int n = int(values.size());
    // Not found means another curve set the maximum, or it is still the starting 1.0. If the peak
    // occurs twice the first index is returned, and the scan below picks up the later one if it
    // still fits.
    const int k = int(values.indexOf(m_yMax));
    if (m_plot.width() <= 0) // not laid out yet: nothing has scrolled out
        return;
    // A peak that is the newest value cannot have scrolled out. Otherwise, in a plot 300 wide, a
    // peak with 10 values from it to the end needs 300 and stays, while 11 need 330 and trigger
    // the rescan.
    if (k < 0 || k + 1 >= n || m_plot.width() >= (n - k) * pointSpacingPx)
        return;
    const int visible = qMax(0, m_plot.width() / pointSpacingPx);
    double largest = 0;
    for (const QVector<double> &curve : std::as_const(m_curves)) {
        const int from = qMax(0, int(curve.size()) - visible);
        for (int j = from; j < curve.size(); ++j)
            largest = qMax(largest, curve[j]);
    }
    m_yMax = largest > 0 ? largest : 1.0;
}

// Bytes per second up to 1024, kilobytes below 1048576, megabytes from there on.
void NetworkCoordinateaxisWidget::chooseUnit()
{
    // Divisor and suffix change together, since axisLabel divides by one and appends the other: a
    // peak of 1536 gives 1024 and KB/s, so the top label reads 1.50KB/s.
    if (m_yMax >= 1048576) {
        m_divisor = 1048576;
        m_unit = QStringLiteral("MB/s");
    } else if (m_yMax > 1024) {
        m_divisor = 1024;
        m_unit = QStringLiteral("KB/s");
    } else {
        m_divisor = 1;
        m_unit = QStringLiteral("B/s");
    }
}

void NetworkCoordinateaxisWidget::clear()
{
    m_curves.clear();
    // Back to 1.0 rather than 0, so axis labels and curve heights have a usable divisor before the
    // next point.
    m_yMax = 1.0;
}

void NetworkCoordinateaxisWidget::resizeEvent(QResizeEvent *event)
{
    const double s = Theme::scale();
    // Leaves 100 design pixels on the left for the labels and 10 above and below. At scale 1 a 500
    // by 300 widget gets a plot of 400 by 280 at (100, 10). A widget narrower than the label
    // margin gives a width of zero or less, which rescaleAfterScroll checks for.
    m_plot = QRect(int(100 * s), int(10 * s), int(width() - 100 * s), int(height() - 20 * s));
    QWidget::resizeEvent(event);
    qDebug() << "resize===============================" << m_plot;
}

void NetworkCoordinateaxisWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Whole pixels per tick: a height of 280 with 5 ticks gives 56, so the six lines start at the
    // bottom edge and rise by 56.
    const int step = m_plot.height() / m_tickCount;
    painter.setPen(Theme::color(Theme::Color::NetChartGrid));
    for (int i = 0; i <= m_tickCount; ++i) {
        const int y = m_plot.bottom() - i * step;
        painter.drawLine(m_plot.left(), y, m_plot.right(), y);
    }
    drawAxisLabels(painter, step);
    drawCurves(painter);
}

void NetworkCoordinateaxisWidget::drawAxisLabels(QPainter &painter, int step)
{
    const double s = Theme::scale();
    painter.setPen(Theme::color(Theme::Color::ChartLabel));
    QFont font = painter.font();
    font.setPixelSize(qMax(1, int(12 * s)));
    painter.setFont(font);
    for (int i = 0; i <= m_tickCount; ++i) {
        // The box ends 10 design pixels left of the plot, and starts 7 above the grid line so that
        // the 12 pixel text sits roughly centred on it.
        const QRectF box(m_plot.left() - 110 * s, m_plot.bottom() - i * step - 7 * s, 100 * s, 20 * s);
        painter.drawText(box, Qt::AlignRight | Qt::AlignTop, axisLabel(i));
    }
}

void NetworkCoordinateaxisWidget::drawCurves(QPainter &painter)
{
    const double s = Theme::scale();
    painter.setBrush(Qt::NoBrush);
    int index = 0;
    for (auto it = m_curves.cbegin(); it != m_curves.cend(); ++it, ++index) {
        // A colour set for the key wins, then the default at this position, then the text colour.
        // Positions follow the map's sorted keys, not the order in which curves were added.
        const QColor color = m_colors.value(it.key(), m_defaultColors.value(index, QColor(Theme::Color::Text)));
        painter.setPen(QPen(color, 2));
        const QVector<double> &values = it.value();
        const int n = int(values.size());
        QVector<QPointF> points;
        for (int j = 0; j < n; ++j) {
            // Counts back from the right edge, so the newest value sits one spacing inside it and
            // older ones shift left with every append. Those past the left edge are skipped but
            // remain stored.
            const int x = m_plot.right() - int(s * pointSpacingPx * (n - j));
            if (x < m_plot.left())
                continue;
            const int y = m_plot.bottom() - int(m_plot.height() * values[j] / m_yMax);
            points.append(QPointF(x, y));
        }
        // buildSmoothPath reads the first point unconditionally, so an empty list must not reach
        // it.
        if (!points.isEmpty())
            painter.drawPath(buildSmoothPath(points));
    }
}

namespace {
double clampBetween(double v, double a, double b)
{
    // std::clamp is undefined when its lower bound exceeds the upper, and neighbouring points can
    // rise or fall, hence the min and max.
    return std::clamp(v, std::min(a, b), std::max(a, b));
}
QPointF clampBetween(const QPointF &v, const QPointF &a, const QPointF &b)
{
    return {clampBetween(v.x(), a.x(), b.x()), clampBetween(v.y(), a.y(), b.y())};
}
double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}
} // namespace

// Cubic segments whose control points are clamped between neighbours, so the line never
// overshoots and a flat run stays flat.
QPainterPath NetworkCoordinateaxisWidget::buildSmoothPath(const QVector<QPointF> &input)
{
    QVector<QPointF> p;
    for (const QPointF &point : input)
        p.append(QPointF(int(point.x()), int(point.y())));
    QPainterPath path(p.first());
    QPointF outgoing = p.first();
    for (int i = 1; i < p.size(); ++i) {
        const QPointF point = p[i];
        // Controls left on the point itself give an end of the curve no bend, so two points make a
        // straight line.
        QPointF incoming = point;
        QPointF nextOutgoing = point;
        if (i + 1 < p.size()) {
            const QPointF a = p[i - 1];
            const QPointF b = p[i + 1];
            const double d1 = distance(a, point);
            const double d2 = distance(point, b);
            // Coinciding neighbours would divide by zero below; they keep the unbent controls.
            if (d1 > 0 && d2 > 0) {
                // The tangent follows the line between the neighbours, weighted by distance. For
                // (0,0), (30,40), (60,40) the raw control is (41.25,47.5); clamping brings y back
                // to 40, so the flat part does not bulge.
                const QPointF t = clampBetween(point + (b - a) * 0.5 * d2 / (d1 + d2), point, b);
                incoming = clampBetween(point - (t - point) * d1 / d2, a, point);
                // Derived from the clamped incoming control, so both controls stay on one line
                // through the point and the curve has no corner there.
                nextOutgoing = point + (point - incoming) * d2 / d1;
            }
        }
        path.cubicTo(outgoing, incoming, point);
        outgoing = nextOutgoing;
    }
    return path;
}

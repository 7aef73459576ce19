/*
 * Plots one smooth curve per series over a percent axis, a time axis and a legend. appendValues
 * puts the newest sample in front, and updatePaths trims the history and rebuilds the curves,
 * which paintEvent then only strokes. Values, paths and series share one index, and setSeries
 * resets the first two to keep them in step. All the geometry starts from plotRect, so points,
 * labels and legend move together when the size or the theme scale changes.
 */
#include "charts/KyAIChartView.h"
#include "KyApplianceTime.h"
#include "controls/KyShownTimer.h"
#include "theme/KyFitText.h"

#include "theme/KyTheme.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QTimer>
#include <cmath>

KyAIChartView::KyAIChartView(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setSeries({{tr("Participation"), Theme::color(Theme::Color::ChartParticipation)},
        {tr("ActivityRate"), Theme::color(Theme::Color::ChartActivity)},
        {tr("HeadupRate"), Theme::color(Theme::Color::ChartHeadUp)}});
    // Repaints twice a second, because the time labels are worked out from the clock at each paint
    // and must advance even when no sample arrives.
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    KyShownTimer::follow(m_timer, this);
}

void KyAIChartView::setSeries(const QList<Series> &series)
{
    if (m_series != series)
        m_series = series;
    // The history is cleared even when the same series are set again.
    m_values = QList<QList<double>>();
    m_paths = QList<QPainterPath>();
    for (int i = 0; i < m_series.size(); ++i) {
        m_values.append(QList<double>());
        m_paths.append(QPainterPath());
    }
    update();
}

void KyAIChartView::appendValues(const QList<double> &values)
{
    // Rates are fractions on a 0-100 % axis; a damaged report (huge, negative, not a number)
    // would put points far outside int range when the curve is built.
    for (int i = 0; i < m_values.size(); ++i) {
        // A missing entry counts as 0 and entries beyond the series count are ignored. 1.7 becomes
        // 1, -0.2 becomes 0, and infinity becomes 0 because it isn't finite.
        const double v = values.value(i, 0.0);
        m_values[i].prepend(std::isfinite(v) ? qBound(0.0, v, 1.0) : 0.0);
    }
    updatePaths();
    update();
}

QRect KyAIChartView::plotRect() const
{
    const double s = Theme::scale();
    // Leaves room for the percent labels on the left and for the time labels and legend below. At
    // scale 1 a widget of 600 by 300 gives a plot of 506 by 240.
    return rect().adjusted(int(64 * s), int(10 * s), int(-30 * s), int(-50 * s));
}

QPointF KyAIChartView::mapToPlot(int slot, double value) const
{
    const QRect p = plotRect();
    // Points stand in the middle of their slot: on a plot 500 wide, slot 0 lies 25 from the left
    // and slot 9 lies 475. The value 1 maps to the top edge and 0 to one pixel below
    // QRect::bottom(), where the base line is drawn.
    return QPointF(
        p.left() + (slot + 0.5) * p.width() / MaxValues, p.top() + p.height() - value * 100 * p.height() / 100);
}

void KyAIChartView::updatePaths()
{
    for (int i = 0; i < m_values.size(); ++i) {
        // Removing one entry is enough, since each appendValues call adds just one per series
        // before coming here.
        if (m_values[i].size() > MaxValues)
            m_values[i].removeLast();
        QList<QPointF> points;
        for (int j = 0; j < m_values[i].size(); ++j)
            points << mapToPlot(j, m_values[i][j]);
        buildSmoothPath(points, m_paths[i]);
    }
}

void KyAIChartView::buildSmoothPath(const QList<QPointF> &points, QPainterPath &path)
{
    path = QPainterPath();
    if (points.isEmpty())
        return;
    QList<QPoint> p;
    for (const QPointF &pt : points)
        p << QPoint(int(pt.x()), int(pt.y()));
    path.moveTo(points.first());
    // Holds the first control point of the next segment; each round uses it and then replaces it.
    QPointF a = p.first();
    // Orders the bounds first, because neighbouring points can run downwards as well as upwards.
    auto clamp = [](int v, int lo, int hi) { return qBound(qMin(lo, hi), v, qMax(lo, hi)); };
    auto distance = [](QPoint u, QPoint v) { return std::hypot(double(u.x() - v.x()), double(u.y() - v.y())); };
    for (int i = 1; i < p.size(); ++i) {
        const QPoint cur = p[i];
        if (i + 1 >= p.size()) {
            // The last point has no successor to take a direction from, so it serves as its own
            // control point.
            path.cubicTo(a, cur, cur);
            break;
        }
        const QPoint prev = p[i - 1], next = p[i + 1];
        const double d1 = distance(prev, cur), d2 = distance(cur, next);
        // Coincident points leave no direction; the curve simply passes through.
        if (d1 <= 0 || d2 <= 0) {
            path.cubicTo(a, cur, cur);
            a = cur;
            continue;
        }
        // The tangent at a point runs parallel to the line between its neighbours. For (0,100),
        // (50,50), (100,100) both distances are equal, so the handle is 50 + 0.25 * 100 = 75
        // across and 50 + 0 = 50 down: the curve is flat at its peak. Clamping keeps the handles
        // between neighbouring points, so the curve doesn't bulge past the samples.
        int ax = int(cur.x() + 0.5 * d2 / (d1 + d2) * (next.x() - prev.x()));
        int ay = int(cur.y() + 0.5 * d2 / (d1 + d2) * (next.y() - prev.y()));
        ax = clamp(ax, cur.x(), next.x());
        ay = clamp(ay, cur.y(), next.y());
        int bx = int(cur.x() - (ax - cur.x()) * d1 / d2);
        int by = int(cur.y() - (ay - cur.y()) * d1 / d2);
        bx = clamp(bx, prev.x(), cur.x());
        by = clamp(by, prev.y(), cur.y());
        // Derived again from the clamped backward handle, so both handles stay in line, apart from
        // rounding, and the curve has no kink here.
        const QPoint forward(int(cur.x() + (cur.x() - bx) * d2 / d1), int(cur.y() + (cur.y() - by) * d2 / d1));
        path.cubicTo(a, QPointF(bx, by), cur);
        a = forward;
    }
}

QStringList KyAIChartView::timeLabels(const QDateTime &now)
{
    // Labels for the slots that fall on whole seconds of the newest one: two labels a second
    // would read the same.
    QStringList labels;
    // At 10:00:09 slots 0, 2, 4, 6 and 8 read 10:00:09 down to 10:00:05.
    for (int k = 0; k < MaxValues; ++k)
        labels << (k % 2 == 0 ? now.addMSecs(-500 * k).toString(QStringLiteral("hh:mm:ss")) : QString());
    return labels;
}

QRect KyAIChartView::timeLabelRect(int slot) const
{
    const double s = Theme::scale();
    const QRect p = plotRect();
    const int w = int(p.width() / double(MaxValues));
    // With slots 50 wide, slot 0's box runs from 25 left of the plot to 75 inside it, centred on
    // 25. The double width is free because the next slot has no label.
    return QRect(p.left() + slot * w + w / 2 - w, p.bottom() + int(10 * s), 2 * w, int(20 * s));
}

QFont KyAIChartView::axisFont() const
{
    QFont font = QApplication::font();
    font.setPixelSize(qMax(1, int(14 * Theme::scale())));
    return font;
}

QRect KyAIChartView::legendNameRect(int index) const
{
    const int count = int(m_series.size());
    // Also covers an empty series list, so the division by count below can't be by zero.
    if (index < 0 || index >= count)
        return {};
    const double s = Theme::scale();
    const QRect p = plotRect();
    const int slot = p.width() / count;
    const int top = p.bottom() + int(30 * s), height = int(20 * s);
    // In the regular layout the name fills the right half of its slot, leaving the left half for
    // the line.
    const QRect design(QRect(p.left() + index * slot, top, slot, height).center().x(), top, slot / 2, height);
    const QFontMetrics metrics(axisFont());
    QList<int> names;
    bool fits = true;
    for (const Series &series : m_series) {
        names << metrics.horizontalAdvance(series.name);
        fits = fits && names.last() <= slot / 2;
    }
    if (fits)
        return design;
    // A name longer than its half slot: each item (line and name) takes the width it needs and
    // an equal share of what is left, so every name keeps the legend's type size. Only when
    // the plot is too narrow even for that does a name take a smaller type in its design box.
    const int line = int(36 * s);
    // For a plot 506 wide, names of 100, 60 and 80 and lines of 36 leave 506 - 108 - 240 = 158, a
    // share of 52 each. The first name then starts at 26 + 36 = 62 and is 126 wide, ending at 188,
    // where the second item begins.
    int spare = p.width();
    for (int width : names)
        spare -= line + width;
    if (spare < 0)
        return design;
    const int share = spare / count;
    int left = p.left();
    for (int i = 0; i < index; ++i)
        left += line + names[i] + share;
    return QRect(left + share / 2 + line, top, names[index] + share - share / 2, height);
}

void KyAIChartView::resizeEvent(QResizeEvent *event)
{
    // The paths are stored in widget pixels, so a new size makes them stale.
    updatePaths();
    QWidget::resizeEvent(event);
}

void KyAIChartView::paintEvent(QPaintEvent *)
{
    const double s = Theme::scale();
    const QRect p = plotRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = axisFont();
    painter.setFont(font);

    painter.setPen(Qt::white);
    const QStringList times = timeLabels(QDateTime::currentDateTime().toTimeZone(KyApplianceTime::zone()));
    for (int k = 0; k < times.size(); ++k) {
        if (!times[k].isEmpty())
            KyFitText::draw(painter, timeLabelRect(k), Qt::AlignCenter, times[k], qMax(1, int(9 * s)));
    }
    painter.setFont(font);

    const int step = int(p.height() * 0.25);
    for (int k = 0; k < 5; ++k) {
        const QString label = QStringLiteral("%1%").arg(100 - 25 * k);
        QRect box = painter.fontMetrics().boundingRect(label).adjusted(0, 0, int(6 * s), 0);
        box.moveCenter(QPoint(p.left(), p.top() + k * step));
        // The centring above sets the height; this then lines up the right edges of labels of
        // different widths.
        box.moveRight(p.left() - int(10 * s));
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, label);
        // The 0% row gets no dashed line, as the solid base line is drawn there.
        if (k < 4) {
            painter.setPen(QPen(Theme::color(Theme::Color::ChartGrid), 1, Qt::DashLine));
            painter.drawLine(p.left(), box.center().y(), p.right(), box.center().y());
        }
    }
    painter.setPen(QPen(Theme::color(Theme::Color::ChartLine), 2 * s));
    painter.drawLine(p.left(), p.bottom() + 1, p.right(), p.bottom() + 1);

    if (!m_series.isEmpty()) {
        for (int i = 0; i < m_series.size(); ++i) {
            painter.setPen(QPen(m_series[i].color, 1));
            const QRect nameBox = legendNameRect(i);
            // A name too long even for a wider box takes a smaller type rather than being cut.
            KyFitText::draw(painter, nameBox, Qt::AlignLeft | Qt::AlignVCenter, m_series[i].name, qMax(1, int(9 * s)));
            const int y = nameBox.center().y();
            painter.drawLine(nameBox.left() - int(6 * s), y, nameBox.left() - int(36 * s), y);
        }
    }
    for (int i = 0; i < m_paths.size() && i < m_series.size(); ++i) {
        painter.setPen(QPen(m_series[i].color, s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(m_paths[i]);
    }
}

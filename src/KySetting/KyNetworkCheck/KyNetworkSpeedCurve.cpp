/*
 * Keeps a sliding window of samples and draws it as a filled curve. addSample() does all the
 * scaling and stores finished pixel positions, so paintEvent() only draws what is there, and a
 * changed widget size affects the points with the next sample.
 */
#include "KyNetworkSpeedCurve.h"

#include "theme/KyTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

KyNetworkSpeedCurve::KyNetworkSpeedCurve(QWidget *parent) : QWidget(parent) { }

void KyNetworkSpeedCurve::addSample(const qint64 &value)
{
    m_samples.append(value);
    // The oldest samples go first. The minimum of 1 keeps the new sample even at width 0, so the
    // maximum below is never taken from an empty range.
    const int keep = qMax(1, width());
    if (m_samples.size() > keep)
        m_samples.remove(0, int(m_samples.size()) - keep);
    const qint64 largest = *std::max_element(m_samples.cbegin(), m_samples.cend());
    // The range is the next multiple of scaleStep above the largest sample, so it is never 0 for
    // non-negative samples. A largest value of 1572864 gives 2097152, a ratio of 0.75, and y = 10
    // in a widget 40 high.
    const qint64 top = (largest / scaleStep + 1) * scaleStep;
    m_points.clear();
    m_points.reserve(m_samples.size());
    for (int i = 0; i < m_samples.size(); ++i) {
        const float ratio = float(m_samples[i]) / float(top);
        m_points.append(QPoint(i, int((1.0f - ratio) * float(height()))));
    }
    // The signal carries the sample just added, not the largest one in the window.
    Q_EMIT sigMaxValueChanged(value);
    update();
}

void KyNetworkSpeedCurve::clear()
{
    m_samples.clear();
    m_points.clear();
    update();
}

void KyNetworkSpeedCurve::setUpload(bool upload)
{
    m_upload = upload;
    update();
}

void KyNetworkSpeedCurve::paintEvent(QPaintEvent *)
{
    const QColor color = Theme::color(m_upload ? Theme::Color::NetUpload : Theme::Color::NetDownload);
    QLinearGradient gradient(rect().bottomLeft(), QPointF(0, 0));
    // The upload curve's shade fades to nothing; the download's keeps a trace of the card.
    QColor foot = Theme::color(Theme::Color::NetShade);
    if (m_upload)
        foot.setAlpha(0);
    gradient.setColorAt(0, foot);
    QColor top = color;
    top.setAlpha(100);
    gradient.setColorAt(1, top);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    const double r = Theme::Radius * Theme::scale();
    frame.addRoundedRect(rect(), r, r);
    painter.setClipPath(frame);
    painter.fillPath(frame, Theme::color(Theme::Color::NetCard));
    QColor line = color;
    line.setAlpha(200);
    painter.setPen(QPen(line, 1));
    painter.drawPolyline(m_points.constData(), int(m_points.size()));
    if (!m_points.isEmpty()) {
        QPolygon area;
        // The curve is extended down to the bottom edge at both ends, so the fill closes along the
        // baseline.
        area << QPoint(0, height()) << m_points << QPoint(m_points.last().x(), height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawPolygon(area);
    }
}

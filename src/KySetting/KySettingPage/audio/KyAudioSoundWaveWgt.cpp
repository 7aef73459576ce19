#include "audio/KyAudioSoundWaveWgt.h"

#include "theme/KyTheme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

KyAudioSoundWaveWgt::KyAudioSoundWaveWgt(QWidget *parent) : QWidget(parent)
{
    // Repainted a hundred times a second: opaque, so nothing beneath is painted again.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KyAudioSoundWaveWgt::setData(const QList<qint16> &samples)
{
    m_samples = samples;
    update();
}

void KyAudioSoundWaveWgt::setSuggestedRange(const int &lower, const int &upper)
{
    m_lower = lower;
    m_upper = upper;
}

void KyAudioSoundWaveWgt::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A clip rectangle of the painter's own lets the raster engine write the line's pixels
    // straight into the picture; under the paint event's clip alone it fills each pixel as a
    // span of its own, some ten times the cost (2.5 ms a paint here, at a hundred paints a second).
    painter.setClipRect(rect());
    painter.fillRect(rect(), Theme::color(Theme::Color::SettingsGroup));
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    const double xStep = double(w) / historySamples;
    // A full-scale sample moves the line by twice the half height: half scale reaches the edge.
    const double k = double(65536 / h);
    painter.setWindow(0, -h / 2, w, h);

    const double upperY = 2.0 * m_upper / k;
    const double lowerY = 2.0 * m_lower / k;
    const QColor upperColor = Theme::color(Theme::Color::Error);
    const QColor lowerColor = Theme::color(Theme::Color::Success);
    painter.setBrush(Qt::NoBrush);
    const struct
    {
        QColor color;
        double y;
    } lines[] = {{upperColor, upperY}, {lowerColor, lowerY}, {upperColor, -upperY}, {lowerColor, -lowerY}};
    for (const auto &line : lines) {
        painter.setPen(QPen(line.color, 2));
        painter.drawLine(QPointF(0, line.y), QPointF(w, line.y));
    }

    const QString text = tr("Scope of proposal");
    // Each label spans its band, centred across the width; in a low widget the band is thinner
    // than the 20 px type, so the type shrinks to fit between the band's lines.
    const double bandHeight = upperY - lowerY;
    QFont font = painter.font();
    font.setPixelSize(std::clamp(int(bandHeight) - 6, 8, 20));
    painter.setFont(font);
    painter.setPen(QPen(Theme::color(Theme::Color::Text), 2));
    painter.drawText(QRectF(0, -upperY, w, bandHeight), Qt::AlignCenter, text);
    painter.drawText(QRectF(0, lowerY, w, bandHeight), Qt::AlignCenter, text);

    // The newest sample is not drawn: n samples give n - 1 points.
    const int n = m_samples.size();
    if (n < 2)
        return;
    QPainterPath path;
    path.moveTo(0, -2.0 * m_samples.at(0) / k);
    for (int i = 1; i <= n - 2; ++i)
        path.lineTo(i * xStep, -2.0 * m_samples.at(i) / k);
    painter.setPen(QPen(Theme::color(Theme::Color::NetDownload)));
    painter.drawPath(path);
}

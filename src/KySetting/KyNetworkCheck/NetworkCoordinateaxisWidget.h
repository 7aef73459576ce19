/*
 * Declares a chart that is fed one value at a time and keeps its data, scale and unit between
 * paints. Curves share m_yMax, so a peak in one changes the height of the others. The setters
 * store their value without asking for a repaint, so it shows at the next one.
 */
#pragma once

#include "theme/KyTheme.h"

#include <QColor>
#include <QMap>
#include <QPointF>
#include <QVector>
#include <QWidget>

// A line chart: a labelled Y axis, grid lines, and named curves that scroll in from the
// right, one value every 30 design pixels.
class NetworkCoordinateaxisWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int pointSpacingPx = 30;

    explicit NetworkCoordinateaxisWidget(QWidget *parent = nullptr);

    void addPoint(const QString &key, double value);
    void clear();
    void setAutoUnit(bool on) { m_autoUnit = on; }
    // At least 1, because both the label values and the grid step divide by it.
    void setTickCount(int count) { m_tickCount = qMax(1, count); }
    // With automatic units on, the next addPoint replaces this text.
    void setUnit(const QString &unit) { m_unit = unit; }
    void setCurveColors(const QMap<QString, QColor> &colors) { m_colors = colors; }

    double yMaximum() const { return m_yMax; }
    QString unit() const { return m_unit; }
    int divisor() const { return m_divisor; }
    QRect plotRect() const { return m_plot; }
    // The text of the i-th Y label, 0 at the bottom.
    QString axisLabel(int i) const;
    const QMap<QString, QVector<double>> &curves() const { return m_curves; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawAxisLabels(QPainter &painter, int step);
    void drawCurves(QPainter &painter);
    void rescaleAfterScroll(const QString &key);
    void chooseUnit();
    static QPainterPath buildSmoothPath(const QVector<QPointF> &points);

    // Set in resizeEvent; before that its width is zero, which holds off rescaling.
    QRect m_plot;
    int m_tickCount = 5;
    double m_yMax = 1.0;
    // Holds every value since the last clear(), including those scrolled out of view.
    QMap<QString, QVector<double>> m_curves;
    QString m_unit = QStringLiteral("MB/s");
    QVector<QColor> m_defaultColors{Theme::color(Theme::Color::ChartSeries1), Theme::color(Theme::Color::ChartSeries2),
        Theme::color(Theme::Color::ChartSeries3)};
    QMap<QString, QColor> m_colors;
    bool m_autoUnit = false;
    // Used by axisLabel when automatic units are on.
    int m_divisor = 1;
};

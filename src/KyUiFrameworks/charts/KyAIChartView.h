#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QWidget>

class QTimer;

// The classroom's AI figures (participation, activity, head-up rate) over the last ten
// samples, as smooth curves; the newest value stands at the left.
class KyAIChartView : public QWidget
{
    Q_OBJECT
public:
    struct Series
    {
        QString name;
        QColor color;
        bool operator==(const Series &other) const { return name == other.name && color == other.color; }
    };
    static constexpr int MaxValues = 10;

    explicit KyAIChartView(QWidget *parent = nullptr);

    void setSeries(const QList<Series> &series);
    void appendValues(const QList<double> &values);
    const QList<QList<double>> &values() const { return m_values; }
    const QList<QPainterPath> &paths() const { return m_paths; }
    QRect plotRect() const;
    QPointF mapToPlot(int slot, double value) const;
    static void buildSmoothPath(const QList<QPointF> &points, QPainterPath &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updatePaths();

    QList<Series> m_series;
    QList<QList<double>> m_values;
    QList<QPainterPath> m_paths;
    QTimer *m_timer;
};

#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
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
    // The time axis at `now`, slot by slot from the left: slots are half a second apart, so
    // every other one carries its whole second as a time of day; the others stay empty.
    static QStringList timeLabels(const QDateTime &now);
    // Where slot `slot`'s time label is drawn: two slots wide, centred under its slot.
    QRect timeLabelRect(int slot) const;
    // The font the time labels are drawn in.
    QFont axisFont() const;
    // The box of series `index`'s name in the legend; its line ends 6 s left of the box.
    QRect legendNameRect(int index) const;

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

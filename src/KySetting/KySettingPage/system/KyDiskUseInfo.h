#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

// How the appliance's disk is used: a thin rounded bar of coloured segments over the grey of
// the unused space, and a legend of dots underneath. Value 0 is the total; the others are
// segments scaled against it, in list order.
class KyDiskUseInfo : public QWidget
{
    Q_OBJECT
public:
    explicit KyDiskUseInfo(QWidget *parent = nullptr);

    // [total, used by files, recycle bin], in gigabytes.
    void setValues(const QList<int> &values);
    const QList<int> &values() const { return m_values; }

    // The segments' rectangles in bar coordinates for the current width, as painted.
    QList<QRect> segmentRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect barRect() const;
    void drawLegendItem(QPainter &painter, QPoint &position, const QString &text, const QColor &color) const;

    QList<int> m_values;
    QList<QColor> m_colors;
    QStringList m_labels;
};

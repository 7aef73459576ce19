#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

class QPainter;

// Pan and tilt rocker: four arrows around a knob. Holding an arrow asks for a move at full
// speed; dragging the knob asks for a move in any direction, faster the farther it is pulled.
// Angles are counter-clockwise degrees with 0 pointing right.
class KyRockBar : public QWidget
{
    Q_OBJECT
public:
    explicit KyRockBar(QWidget *parent = nullptr);

    // Shared with the camera menu key pad, which is drawn the same way.
    static void drawSegment(QPainter &painter, const QRectF &rect, bool pressed);
    static QRectF squareFor(const QRect &widgetRect);
    static void drawDividers(QPainter &painter, const QRectF &square);

Q_SIGNALS:
    void sigAngleChanged(bool start, int angle, int speed);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int hitTest(const QPoint &point) const;
    int calcAngle(const QPoint &point);
    int knobSpeed() const;
    bool insideKnob(const QPoint &point) const;

    int m_held;
    int m_knobX = 0;
    int m_knobY = 0;
    float m_knobDistance = 0;
    QRectF m_square;
};

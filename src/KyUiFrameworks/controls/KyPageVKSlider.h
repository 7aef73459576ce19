#pragma once

#include <QSlider>

// A touch slider: a press or drag puts the value under the finger at once.
class KyPageVKSlider : public QSlider
{
    Q_OBJECT
public:
    explicit KyPageVKSlider(QWidget *parent = nullptr);
    explicit KyPageVKSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

Q_SIGNALS:
    void sliderChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void jumpTo(int x, int y);
};

#pragma once

#include <QRectF>
#include <QWidget>

// Key pad of the camera's own menu: four arrows around an OK key, one key code per press.
class KyCamCtrlRockBar : public QWidget
{
    Q_OBJECT
public:
    enum Key { Key_None = -1, Key_Ok = 3, Key_Up = 4, Key_Down = 5, Key_Left = 6, Key_Right = 7 };
    explicit KyCamCtrlRockBar(QWidget *parent = nullptr);

Q_SIGNALS:
    void sigCameraCtrl(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_pressed = Key_None;
    QRectF m_square;
};

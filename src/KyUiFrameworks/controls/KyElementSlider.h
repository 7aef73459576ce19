#pragma once

#include <QSlider>

// A horizontal slider whose value jumps to the pressed point and follows the drag; a
// player can feed it values that never fight the user's finger.
class KyElementSlider : public QSlider
{
    Q_OBJECT
public:
    explicit KyElementSlider(QWidget *parent = nullptr);

    void setValueUnlessPressed(int value);
    bool isPressed() const { return m_pressed; }

Q_SIGNALS:
    void sigSPressed();
    void sigSMoveValueChange(int v);
    void sigSReleased();
    void sigSReleaseValueChange(int v);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setFromX(int x);

    bool m_pressed = false;
};

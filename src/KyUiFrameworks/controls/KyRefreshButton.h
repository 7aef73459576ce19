/*
 * A button that doubles as the on and off switch of a refresh; its angle is a Qt property so that
 * an animation can drive it.
 */
#pragma once

#include <QPushButton>

class QPropertyAnimation;

// A refresh picture that turns from one click to the next.
class KyRefreshButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int rotate READ rotate WRITE setRotate)
public:
    explicit KyRefreshButton(QWidget *parent = nullptr);

    void stopAnimation();
    bool isAnimating() const;

public Q_SLOTS:
    int rotate() const { return m_angle; }
    void setRotate(int angle);

Q_SIGNALS:
    // True when a click starts the turning, false when a click ends it.
    void sigRefresh(bool refresh);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void toggle();

    QPropertyAnimation *m_animation;
    int m_angle = 0;
};

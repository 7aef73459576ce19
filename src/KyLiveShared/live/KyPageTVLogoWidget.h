#pragma once

#include <QWidget>

// A movable stand-in for the TV logo over the keying preview; it stays inside its parent and
// closes with the mark in its corner.
class KyPageTVLogoWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr QRect logoArea{2, 2, 234, 132};
    static constexpr QRect closeArea{244, 94, 40, 40};

    explicit KyPageTVLogoWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    void sigClose();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_pressGlobal;
    QPoint m_pressPos;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_closePressed = false;
};

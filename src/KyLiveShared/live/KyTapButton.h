#pragma once

#include <QPushButton>

// A push button whose press and release repaint with the next frame instead of at once.
// Beside the video tiles every immediate repaint composes the whole window, so a plain
// button held its command back by two full compositions; the look is the same.
class KyTapButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

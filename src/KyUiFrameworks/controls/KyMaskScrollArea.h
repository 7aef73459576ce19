/*
 * Pairs a scroll area with a separate layer painted above it. The area works out from its
 * horizontal scroll bar which fades apply and passes them to the layer, which knows nothing about
 * scrolling.
 */
#pragma once

#include <QScrollArea>
#include <QWidget>

// Darkens the left and right 72 pixels of a scroll area where more content lies beyond.
class KyScrollAreaMaskLayer : public QWidget
{
    Q_OBJECT
public:
    explicit KyScrollAreaMaskLayer(QWidget *parent = nullptr);

    void setLeftMaskVisible(const bool &visible);
    void setRightMaskVisible(const bool &visible);
    bool isLeftMaskVisible() const { return m_left; }
    bool isRightMaskVisible() const { return m_right; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_left = false;
    // Matches a view that starts at its left end with more content to the right.
    bool m_right = true;
};

class KyMaskScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit KyMaskScrollArea(QWidget *parent = nullptr);

    KyScrollAreaMaskLayer *maskLayer() const { return m_mask; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateFades(int value);

    // Owned by the area as a child widget.
    KyScrollAreaMaskLayer *m_mask;
};

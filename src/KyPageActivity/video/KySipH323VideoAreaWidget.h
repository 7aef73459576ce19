#pragma once

#include <QList>
#include <QPainterPath>
#include <QRect>
#include <QWidget>

// The call's video area: a large 16:9 tile and two small ones beside it, the second shown
// only while content is shared. It paints its background around the tiles; the player's
// pictures show through the holes.
class KySipH323VideoAreaWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KySipH323VideoAreaWidget(QWidget *parent = nullptr);

    void setDualMode(bool dual);
    void setFullMode(bool full);
    bool isDualMode() const { return m_dualMode; }
    bool isFullMode() const { return m_fullMode; }
    // Large tile, first small tile, second small tile, in the widget's coordinates; empty
    // until the first resize.
    QList<QRect> videoRects() const { return m_rects; }

Q_SIGNALS:
    // 0: the first small tile, 2: the second.
    void sigDoubleClicked(int layout);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void rebuildMask();

    QList<QRect> m_rects;
    QPainterPath m_maskPath;
    bool m_dualMode = false;
    bool m_fullMode = false;
};

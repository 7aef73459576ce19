#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QWidget;

// Paints a panel's backdrop everywhere except over a video area inside it, so that the
// player's tile under the window shows through; a style-sheet background cannot leave a hole.
class KyVideoHole : public QObject
{
    Q_OBJECT
public:
    // The panel's own style-sheet background gives way to this painter; it lives as long as
    // the panel does.
    static KyVideoHole *cut(QWidget *panel, QWidget *area, const QColor &colour);

    // The area in the panel's coordinates; empty while the area is not on show.
    QRect holeRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KyVideoHole(QWidget *panel, QWidget *area, const QColor &colour);

    QWidget *m_panel;
    QPointer<QWidget> m_area;
    QColor m_colour;
};

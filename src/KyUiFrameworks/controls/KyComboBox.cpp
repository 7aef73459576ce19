/*
 * Adapts a combo box for touch: a frameless popup with a pixel-scrolled list that is dragged
 * instead of using a scroll bar. showPopup lets Qt open the popup first and then places it
 * directly below or above the box.
 */
#include "controls/KyComboBox.h"

#include <QFrame>
#include <QListView>
#include <QScroller>
#include <QTimer>

KyComboBox::KyComboBox(QWidget *parent) : QComboBox(parent)
{
    setMaxVisibleItems(5);
    auto *list = new QListView(this);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setView(list);
    if (QWidget *window = view()->window()) {
        window->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        window->setAttribute(Qt::WA_TranslucentBackground);
    }
    // Grabbed late: the box is often populated and restyled right after construction.
    QTimer::singleShot(2000, list, [list] { QScroller::grabGesture(list, QScroller::LeftMouseButtonGesture); });
}

void KyComboBox::setPopupAbove(const bool &above)
{
    m_above = above;
}

void KyComboBox::showPopup()
{
    QComboBox::showPopup();
    auto *popup = findChild<QFrame *>();
    if (!popup)
        return;
    popup->move(popup->x(), popup->y() + 10);
    QRect r = popup->geometry();
    QPoint p = mapToGlobal(rect().bottomRight());
    // With the box at 300, 40 high, its bottom is 339; a popup of 200 gets top 339 - 240 = 99 and
    // so ends just above the box.
    if (m_above)
        p.ry() -= height() + r.height();
    r.moveTop(p.y());
    popup->setGeometry(r);
}

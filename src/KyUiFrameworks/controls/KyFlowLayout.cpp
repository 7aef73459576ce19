/*
 * Arranges items in lines that wrap at the available width. One routine, doLayout, does both jobs:
 * heightForWidth runs it as a dry run to learn the height, and setGeometry runs it again to place
 * the items, so the two agree on where lines break. Gaps come from the layout's own settings or,
 * when these are negative, from the parent or the style.
 */
#include "controls/KyFlowLayout.h"

#include <QStyle>
#include <QWidget>

KyFlowLayout::KyFlowLayout(int margin, int horizontalSpacing, int verticalSpacing)
    : m_hSpace(horizontalSpacing), m_vSpace(verticalSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

KyFlowLayout::~KyFlowLayout()
{
    // The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void KyFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int KyFlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *KyFlowLayout::itemAt(int index) const
{
    // An index out of range gives null, which is how Qt's walk over a layout finds the end.
    return m_items.value(index);
}

QLayoutItem *KyFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations KyFlowLayout::expandingDirections() const
{
    return {};
}

bool KyFlowLayout::hasHeightForWidth() const
{
    return true;
}

int KyFlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

QSize KyFlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize KyFlowLayout::minimumSize() const
{
    // The largest single item plus margins, since in the narrowest case each item has a line to
    // itself.
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void KyFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

int KyFlowLayout::spacing(int own, QStyle::PixelMetric metric, Qt::Orientation orientation, QLayoutItem *item) const
{
    if (own >= 0)
        return own;
    int value = -1;
    if (QObject *p = parent()) {
        if (p->isWidgetType()) {
            auto *w = static_cast<QWidget *>(p);
            value = w->style()->pixelMetric(metric, nullptr, w);
        } else if (auto *l = qobject_cast<QLayout *>(p)) {
            value = l->spacing();
        }
    }
    // A style may answer -1 when its spacing depends on the kinds of control; then it is asked for
    // the gap between two push buttons.
    if (value == -1 && item->widget())
        value = item->widget()->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
    return value;
}

int KyFlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    const QMargins m = contentsMargins();
    const QRect e = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = e.x();
    int y = e.y();
    int lineHeight = 0;
    for (QLayoutItem *item : m_items) {
        const int spaceX = spacing(m_hSpace, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal, item);
        const int spaceY = spacing(m_vSpace, QStyle::PM_LayoutVerticalSpacing, Qt::Vertical, item);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // The trailing gap doesn't count towards the fit. With width 100, items 40 wide and gaps
        // of 10, the second ends at 90 and fits, while the third would end at 140 and wraps. The
        // lineHeight test keeps an item wider than the whole line from wrapping when it is already
        // first.
        if (nextX - spaceX > e.right() && lineHeight > 0) {
            x = e.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // y started below the top margin, so only the bottom one is still to be added.
    return y + lineHeight - rect.y() + m.bottom();
}

/*
 * Provides controls that replace or extend stock Qt ones: an overlay scroll bar, a wrapping
 * layout, a slider that jumps to the pointer, a level meter and a rolling number picker. They are
 * independent of each other and share only the application's scale factor. The scroll bar mirrors
 * the hidden bar of a scroll area and learns of resizing, hovering and dragging through event
 * filters. The layout uses one routine both to measure and to place its items. The picker keeps an
 * index and a pixel offset; dragging changes both, and an animation then brings the offset back to
 * zero before the value is reported.
 */
#include "KyRemoteControls.h"

#include "CFloatTipsWidget.h"
#include "theme/KyTheme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QStyle>
#include <QWheelEvent>
#include <cmath>

namespace {
double appScale()
{
    const QVariant scale = qApp->property("appScale");
    return scale.isValid() ? scale.toDouble() : 1.0;
}
// Movement beyond this turns a press on the viewport into a drag, whose release is then kept from
// the content.
constexpr int DragThresholdPx = 25;
} // namespace

KyHoverScrollBar::KyHoverScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent), m_orientation(orientation)
{
    // Lets setScrollArea store a pointer to the bar in a property of the area and read it back.
    qRegisterMetaType<KyHoverScrollBar *>("KyHoverScrollBar*");
    // With nothing to scroll the bar stays hidden; slt_rangeChanged shows it once the range grows.
    setRange(0, 0);
    hide();
}

// Ties the bar to one direction of the area; null is ignored. Later placement uses the area's own
// coordinates, so the bar is expected to be a child of the area.
void KyHoverScrollBar::setScrollArea(QAbstractScrollArea *area)
{
    if (!area)
        return;
    const bool vertical = m_orientation == Qt::Vertical;
    QScrollBar *own = vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    // The area's own bar is only hidden. It still holds the real range and value that this one
    // mirrors.
    if (vertical)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    else
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The two bars set each other's value. This ends by itself, because setValue emits nothing
    // when the value is already the same.
    connect(own, &QScrollBar::valueChanged, this, &KyHoverScrollBar::slt_valueChange_scrollBar);
    connect(this, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    connect(own, &QScrollBar::rangeChanged, this, &KyHoverScrollBar::slt_rangeChanged);
    const char *name = vertical ? "CustomVScrollBar" : "CustomHScrollBar";
    // One bar per direction handles the area's events, so a bar attached earlier loses its filters
    // before this one takes its place in the property.
    if (auto *previous = area->property(name).value<KyHoverScrollBar *>()) {
        area->removeEventFilter(previous);
        if (area->viewport())
            area->viewport()->removeEventFilter(previous);
    }
    area->setProperty(name, QVariant::fromValue(this));
    area->installEventFilter(this);
    m_area = area;
    m_viewport = area->viewport();
    if (m_viewport)
        m_viewport->installEventFilter(this);
    // The signals report only later changes, so the present range is copied by hand.
    slt_rangeChanged(own->minimum(), own->maximum());
    restyle(vertical ? normalWidth : normalHeight);
}

void KyHoverScrollBar::slt_valueChange_scrollBar(int value)
{
    setValue(value);
}

void KyHoverScrollBar::slt_rangeChanged(int, int max)
{
    setRange(0, max);
    // The bar takes itself away when the content fits and the maximum is 0.
    setVisible(max > 0);
}

// Rewrites the whole sheet for a thickness, as the hover effect is a change of size. The thickness
// goes into %1 and the sizes derived from it into the other places.
void KyHoverScrollBar::restyle(int size)
{
    // Half of what is left of the thickness inside padding and border, which rounds the handle's
    // ends.
    const int radius = size / 2 - sidePadding - borderWidth;
    const int arrow = arrowSize.height() - 2 * borderWidth;
    QString sheet;
    if (m_orientation == Qt::Vertical) {
        sheet = Theme::sheet(
            u"QScrollBar:vertical{border:%5px solid @RemoteScrollBorder;width:%1px;background:transparent;"
            "margin:0px, 0px, 0px, 0px;padding-top:%6px;padding-bottom:%6px;padding-left:%3px;padding-right:%3px}"
            "QScrollBar::handle:vertical{width:%1px;background:%8;border-radius:%2px;min-height:62}"
            "QScrollBar::handle:vertical:hover{width:%1px;background:%9;border-radius:%2px;min-height:62}"
            "QScrollBar::add-line:vertical{height:%4px;width:%4px;border:none;subcontrol-position:bottom}"
            "QScrollBar::sub-line:vertical{height:%4px;width:%4px;border:none;subcontrol-position:top}"
            "QScrollBar::add-line:vertical:hover{height:%4px;width:%4px;border:%5px solid @RemoteScrollBorder;"
            "subcontrol-position:bottom}"
            "QScrollBar::sub-line:vertical:hover{height:%4px;width:%4px;border:%5px solid @RemoteScrollBorder;"
            "subcontrol-position:top}"
            "QScrollBar::add-page:vertical{width: %1px;background:%7;border-bottom-left-radius: %2px;"
            "border-bottom-right-radius: %2px}"
            "QScrollBar::sub-page:vertical{width:%1px;background:%7;border-top-left-radius:%2px;"
            "border-top-right-radius:%2px}");
    } else {
        // The colours here come from theme names. The %7%8%9 at the end take the three empty
        // strings passed below, so one chain of arguments serves both directions.
        sheet = Theme::sheet(
            u"QScrollBar:horizontal{border:%5px solid @RemoteScrollBorder;height:%1px;background:transparent;"
            "margin:0px, 0px, 0px, 0px;padding-top:%3px;padding-bottom:%3px;padding-left:%6px;padding-right:%6px}"
            "QScrollBar::handle:horizontal{height:%1px;background:@RemoteScrollHandle;border-radius:%2px;"
            "min-width:20}"
            "QScrollBar::handle:horizontal:hover{height:%1px;background:@RemoteScrollHandle;"
            "border-radius:%2px;min-width:20}"
            "QScrollBar::add-line:horizontal{height:%4px;width:%4px;border:none;subcontrol-position:right}"
            "QScrollBar::sub-line:horizontal{height:%4px;width:%4px;border:none;subcontrol-position:left}"
            "QScrollBar::add-line:horizontal:hover{height:%4px;width:%4px;border:%5px solid @RemoteScrollBorder;"
            "subcontrol-position:right}"
            "QScrollBar::sub-line:horizontal:hover{height:%4px;width:%4px;border:%5px solid @RemoteScrollBorder;"
            "subcontrol-position:left}"
            "QScrollBar::add-page:horizontal{height: %1px;background:@RemoteScrollTrack;"
            "border-top-right-radius: %2px;border-bottom-right-radius: %2px}"
            "QScrollBar::sub-page:horizontal{height:%1px;background:@RemoteScrollTrack;"
            "border-top-left-radius:%2px;border-bottom-left-radius:%2px}%7%8%9");
    }
    const bool vertical = m_orientation == Qt::Vertical;
    // The single calls fill %1 to %6 in order, and the last one fills the three colour places
    // together.
    setStyleSheet(
        sheet.arg(size)
            .arg(radius)
            .arg(sidePadding)
            .arg(arrow)
            .arg(borderWidth)
            .arg(endPadding)
            .arg(vertical ? colorToRgba(pageColor) : QString(), vertical ? colorToRgba(handleColor) : QString(),
                vertical ? colorToRgba(handleHoverColor) : QString()));
}

// Serves two watched objects: the area's events place and size the bar, and the viewport's mouse
// events scroll by dragging.
bool KyHoverScrollBar::eventFilter(QObject *watched, QEvent *event)
{
    const bool vertical = m_orientation == Qt::Vertical;
    auto *area = watched == m_area.data() ? qobject_cast<QAbstractScrollArea *>(watched) : nullptr;
    if (area) {
        const QSize s = area->size();
        switch (event->type()) {
        case QEvent::Resize:
            if (vertical) {
                restyle(normalWidth);
                setGeometry(s.width() - normalWidth, 0, normalWidth, s.height());
                // rangeChanged carries no page step, so it is copied here. It decides how long the
                // handle is.
                setPageStep(area->verticalScrollBar()->pageStep());
            } else {
                restyle(normalHeight);
                setGeometry(0, s.height() - normalHeight, s.width(), normalHeight);
                setPageStep(area->horizontalScrollBar()->pageStep());
            }
            break;
        case QEvent::Enter:
            // The bar widens under the pointer only when there is something to scroll.
            if (maximum() > 0) {
                if (vertical) {
                    restyle(hoverWidth);
                    // Stays against the right edge and leaves one pixel free at top and bottom: an
                    // area 300 high gives a bar of 298.
                    setGeometry(s.width() - hoverWidth, 1, hoverWidth, s.height() - 2);
                } else {
                    restyle(hoverHeight);
                    setGeometry(1, s.height() - hoverHeight, s.width() - 2, hoverHeight);
                }
            }
            break;
        case QEvent::Leave:
            if (vertical) {
                restyle(normalWidth);
                setGeometry(s.width() - normalWidth, 1, normalWidth, s.height() - 2);
            } else {
                restyle(normalHeight);
                setGeometry(1, s.height() - normalHeight, s.width() - 2, normalHeight);
            }
            break;
        default:
            break;
        }
        // The area still has to handle these events itself.
        return false;
    }
    if (m_viewport && watched == m_viewport) {
        const auto mouse = [event] { return static_cast<QMouseEvent *>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The drag is measured from this value and position and not from the last move, so
            // rounding errors don't add up.
            m_pressValue = value();
            m_pressPos = mouse()->localPos();
            m_pressed = mouse()->button() == Qt::LeftButton;
            m_moved = false;
            break;
        case QEvent::MouseMove:
            if (m_pressed) {
                const double dy = mouse()->localPos().y() - m_pressPos.y();
                // Once set, the mark stays until release, even if the pointer comes back.
                // Scrolling itself starts with the first move, before the threshold.
                if (std::abs(dy) > DragThresholdPx)
                    m_moved = true;
                // The content follows the pointer: from value 100, dragging up by 30 gives dy =
                // -30 and value 130. setValue keeps the result within the range.
                setValue(int(m_pressValue - dy));
            }
            break;
        case QEvent::MouseButtonRelease:
            m_pressed = false;
            if (m_moved) {
                m_moved = false;
                // Swallowed so that the end of a drag doesn't count as a click on what lies under
                // the pointer. A shorter movement lets the release through.
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QScrollBar::eventFilter(watched, event);
}

// A negative spacing means none was given; spacing() then asks the parent or the style.
KyRemoteFlowLayout::KyRemoteFlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

KyRemoteFlowLayout::KyRemoteFlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

KyRemoteFlowLayout::~KyRemoteFlowLayout()
{
    // The layout owns its items. Deleting them leaves the widgets alone, since those belong to
    // their parent widget.
    qDeleteAll(m_items);
}

void KyRemoteFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *KyRemoteFlowLayout::itemAt(int index) const
{
    // Gives null for an index outside the list, which is how Qt's loops over a layout find the
    // end.
    return m_items.value(index);
}

QLayoutItem *KyRemoteFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The item now belongs to the caller, who has to delete it.
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

int KyRemoteFlowLayout::count() const
{
    return m_items.size();
}

Qt::Orientations KyRemoteFlowLayout::expandingDirections() const
{
    return {};
}

bool KyRemoteFlowLayout::hasHeightForWidth() const
{
    return true;
}

int KyRemoteFlowLayout::heightForWidth(int width) const
{
    // A trial run: place() works out the rows for this width and moves nothing.
    return place(QRect(0, 0, width, 0), false);
}

QSize KyRemoteFlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize KyRemoteFlowLayout::minimumSize() const
{
    // The largest single item plus margins, so the layout can be squeezed to one item per row. The
    // height needed for a given width comes from heightForWidth.
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void KyRemoteFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const int height = place(rect, true);
    // Reported only when it changes, so a receiver that resizes the parent to this height doesn't
    // set off an endless round of layouts.
    if (height != m_lastHeight) {
        m_lastHeight = height;
        Q_EMIT sglHeightChange(height);
    }
    Q_EMIT sigRectUpdateFinished();
}

int KyRemoteFlowLayout::spacing(int own, QStyle::PixelMetric metric, Qt::Orientation orientation) const
{
    // A spacing of 10 with an appScale of 1.5 becomes 15. Only given spacings are scaled here.
    if (own >= 0)
        return int(own * appScale());
    QObject *p = parent();
    // Stays -1 when there is no parent to ask, or when the parent gives no single spacing; place()
    // then asks the item's style.
    int result = -1;
    if (p && p->isWidgetType()) {
        auto *w = static_cast<QWidget *>(p);
        result = w->style()->pixelMetric(metric, nullptr, w);
    } else if (auto *layout = qobject_cast<QLayout *>(p)) {
        result = layout->spacing();
    }
    return result;
    Q_UNUSED(orientation)
}

// Lays items out from left to right, starts a new row when one doesn't fit, and returns the height
// used. For example, take a width of 300, items of 140 by 40, spacing 10 and no margins. The
// second item ends at 290 and fits. The third would end at 440, so it goes to y = 50, and the
// height is 90.
int KyRemoteFlowLayout::place(const QRect &rect, bool move) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem *item : m_items) {
        QWidget *w = item->widget();
        // isHidden() is true just for widgets hidden on purpose. isVisible() would also be false
        // before the parent is shown, and the measured height would be zero.
        if (w && w->isHidden())
            continue;
        int spaceX = spacing(m_hSpacing, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal);
        int spaceY = spacing(m_vSpacing, QStyle::PM_LayoutVerticalSpacing, Qt::Vertical);
        if (w && spaceX == -1)
            spaceX = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        if (w && spaceY == -1)
            spaceY = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
        const QSize hint = item->sizeHint();
        // right() is the last pixel inside, hence the + 1. The row height test keeps an item wider
        // than the area in an empty row, where wrapping would gain nothing.
        if (x + hint.width() > area.right() + 1 && lineHeight > 0) {
            x = area.x();
            y = y + lineHeight + spaceY;
            lineHeight = 0;
        }
        if (move)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = x + hint.width() + spaceX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // Measured from the top of the rectangle, so the top margin is already in y and only the
    // bottom one is added.
    return y + lineHeight - rect.y() + m.bottom();
}

KyRemoteSlider::KyRemoteSlider(QWidget *parent) : QSlider(parent) { }

// Takes the scale as running from 0 to the maximum and rounds to the nearest step: x = 50 on a
// width of 200 with maximum 100 gives 25. Vertical sliders count from the bottom. A position
// outside the widget gives a value outside the range, which setValue limits.
int KyRemoteSlider::valueAt(const QPoint &pos) const
{
    if (orientation() == Qt::Horizontal)
        return int(double(pos.x()) / width() * maximum() + 0.5);
    if (orientation() == Qt::Vertical)
        return int(double(height() - pos.y()) / height() * maximum() + 0.5);
    return 0;
}

void KyRemoteSlider::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    // The base class handles the press first, with its own idea of the value; setting ours
    // afterwards puts the handle under the pointer.
    setValue(valueAt(event->pos()));
}

void KyRemoteSlider::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
    setValue(valueAt(event->pos()));
}

void KyRemoteSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    setValue(valueAt(event->pos()));
    // Sent after the last change, so receivers get the final value once per release.
    Q_EMIT sigSliderReleased(value());
}

KyRemoteVolumeCtrl::KyRemoteVolumeCtrl(QWidget *parent) : QWidget(parent) { }

// The number of bars lit, counted from the right: 0 lights none, 9 or more lights them all.
void KyRemoteVolumeCtrl::setLevel(int level)
{
    m_level = level;
    update();
}

void KyRemoteVolumeCtrl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect band(0, height() / 4, width(), height() / 2);
    // Clips to a triangle that is full height at the left and runs down to nothing at the right,
    // giving the bars slanted tops.
    QPainterPath clip;
    clip.moveTo(band.topLeft());
    clip.lineTo(band.bottomRight());
    clip.lineTo(band.bottomLeft());
    clip.closeSubpath();
    painter.setClipPath(clip);
    const double slot = band.width() / 9.0;
    const double bar = slot / 2;
    const double step = band.height() / 9.0;
    for (int i = 1; i <= 9; ++i) {
        // Bar 1 is the lowest and stands at the right, bar 9 the tallest at the left. With a band
        // 90 wide and 36 high, slots are 10 wide, bars 5 wide, and bar 3 is 12 high.
        const QRectF r(band.right() - i * slot + bar, band.bottom() - i * step, bar, i * step);
        painter.fillRect(
            r, i <= m_level ? Theme::color(Theme::Color::AudioLevel) : Theme::color(Theme::Color::AudioLevelOff));
    }
}

KyRemoteRollingUI::KyRemoteRollingUI(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KyRemoteRollingUI::setValueList(const QList<int> &values)
{
    m_values = values;
    m_index = (values.size() + 1) / 2;
    update();
}

void KyRemoteRollingUI::setViewOptions(int n, const QString &suffix, int orientation)
{
    // One cell more than the values on show leaves room for the wider spacing used in paintEvent.
    m_visible = n + 1;
    m_suffix = suffix;
    m_orientation = orientation;
    update();
}

void KyRemoteRollingUI::setFontPixelSizes(int current, int others)
{
    m_currentFont = current;
    m_otherFont = others;
    update();
}

void KyRemoteRollingUI::setColors(const QColor &background, const QColor &current, const QColor &others)
{
    m_background = background;
    m_currentColor = current;
    m_otherColor = others;
    update();
}

int KyRemoteRollingUI::currentValue() const
{
    // Gives 0 when the list is empty.
    return m_values.value(m_index);
}

void KyRemoteRollingUI::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_values.size())
        return;
    // A running animation would go on writing the offset. Stopping it early emits no finished
    // signal, so setting the index from code reports no value.
    if (m_animation)
        m_animation->stop();
    m_index = index;
    m_moveDist = 0;
    update();
}

void KyRemoteRollingUI::setMoveDist(int distance)
{
    m_moveDist = distance;
    // Draws at once, so each animation step is seen.
    repaint();
}

int KyRemoteRollingUI::cell() const
{
    // Nothing rolls before the view is set up.
    return m_visible > 0 ? (horizontal() ? width() : height()) / m_visible : 0;
}

void KyRemoteRollingUI::makeAnimation()
{
    // Made on first use and then kept, so finished is connected once and each roll is reported
    // once.
    if (m_animation)
        return;
    m_animation = new QPropertyAnimation(this, "moveDist", this);
    m_animation->setDuration(500);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
    connect(m_animation, &QPropertyAnimation::finished, this, &KyRemoteRollingUI::slotAnimationFinished);
}

void KyRemoteRollingUI::slotAnimationFinished()
{
    // Values are reported from here, when the roll has come to rest, and not while the index
    // changes during a drag.
    Q_EMIT sigValueChanged(currentValue());
}

void KyRemoteRollingUI::mousePressEvent(QMouseEvent *event)
{
    makeAnimation();
    // Catches a picker that is still rolling. Its value is then reported after the animation that
    // the release starts.
    m_animation->stop();
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressCoordinate = horizontal() ? event->x() : event->y();
    }
}

void KyRemoteRollingUI::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_dragging || m_visible <= 0)
        return;
    const int c = cell();
    const int pointer = horizontal() ? event->x() : event->y();
    // At the first value the list can't be pulled further down, and at the last one not further
    // up.
    if (m_index == 0 && pointer >= m_pressCoordinate)
        return;
    if (m_index == m_values.size() - 1 && pointer <= m_pressCoordinate)
        return;
    m_moveDist = pointer - m_pressCoordinate;
    // With cells of 60, pulling down by 60 makes the previous value current. The start point moves
    // along by 60, so the rest of the drag counts from there. One event moves the index by one
    // step at most.
    if (c > 0 && m_moveDist >= c) {
        --m_index;
        m_pressCoordinate += c;
        m_moveDist = 0;
    } else if (c > 0 && m_moveDist <= -c) {
        ++m_index;
        m_pressCoordinate -= c;
        m_moveDist = 0;
    }
    repaint();
}

void KyRemoteRollingUI::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    const int half = cell() / 2;
    makeAnimation();
    // Past half a cell the neighbour takes over. With cells of 60 and an offset of 40 the index
    // drops by one and the animation starts at 40 - 60 = -20, close to where that value was drawn.
    // A shorter drag rolls back to the same value, which is reported as well.
    if (m_moveDist > half && m_index > 0) {
        --m_index;
        m_animation->setStartValue(m_moveDist - 2 * half);
    } else if (m_moveDist < -half && m_index < m_values.size() - 1) {
        ++m_index;
        m_animation->setStartValue(m_moveDist + 2 * half);
    } else {
        m_animation->setStartValue(m_moveDist);
    }
    m_animation->setEndValue(0);
    m_animation->start();
}

void KyRemoteRollingUI::wheelEvent(QWheelEvent *event)
{
    if (!m_wheel || m_visible <= 0) {
        QWidget::wheelEvent(event);
        return;
    }
    event->ignore();
    makeAnimation();
    // The same distance that paintEvent puts between neighbours: a cell of 60 with four cells
    // gives 75. The new value therefore starts from the place where it was already drawn.
    const int f = int(cell() * (1 + 1.0 / m_visible));
    const bool down = event->angleDelta().y() <= 0;
    const int next = m_index + (down ? 1 : -1);
    // At either end the wheel changes nothing.
    if (next < 0 || next == m_values.size())
        return;
    m_animation->setStartValue(down ? f : -f);
    m_animation->setEndValue(0);
    // Set before the start, so the first frame already draws the new value at the old value's
    // neighbouring place.
    m_index = next;
    m_animation->start();
}

void KyRemoteRollingUI::drawValue(QPainter &painter, int index, double offset, bool current)
{
    QRectF r;
    if (horizontal()) {
        r = QRectF(0, 0, double(width()) / m_visible, height() - 1);
        r.moveCenter(QPointF(width() / 2.0 + offset, (height() - 1) / 2.0));
    } else {
        r = QRectF(0, 0, width() - 1, double(height()) / m_visible);
        r.moveCenter(QPointF((width() - 1) / 2.0, height() / 2.0 + offset));
    }
    // A value is drawn only if its whole cell lies inside the widget, so numbers are not cut off
    // at the edges while rolling.
    if (!QRectF(rect()).contains(r))
        return;
    QFont font = painter.font();
    // Qt refuses pixel sizes of 0 or less, so a very small scale still gives 1.
    font.setPixelSize(qMax(1, int(appScale() * (current ? m_currentFont : m_otherFont))));
    painter.setFont(font);
    painter.setPen(current ? m_currentColor : m_otherColor);
    painter.drawText(r, Qt::AlignCenter, QString::number(m_values.at(index)) + m_suffix);
}

void KyRemoteRollingUI::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_visible <= 0 || m_values.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int c = cell();
    // The highlight is one cell long in the rolling direction and half the widget across it. It is
    // painted first so the current value stands on top.
    QRectF box = horizontal() ? QRectF(0, 0, c / 2.0, height() - 1) : QRectF(0, 0, width() / 2.0, c);
    box.moveCenter(QRectF(rect()).center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(Theme::Color::Action));
    painter.drawRoundedRect(box, 4, 4);
    drawValue(painter, m_index, m_moveDist, true);
    // Neighbours stand slightly more than a cell apart. At a height of 240 with four cells, a cell
    // is 60 and the spacing 75. The centres are then at 45, 120 and 195, and three whole values
    // fit.
    const double spacing = (1 + 1.0 / m_visible) * c;
    for (int i = 1; i <= m_visible / 2; ++i) {
        if (m_index - i >= 0)
            drawValue(painter, m_index - i, m_moveDist - spacing * i, false);
        if (m_index + i < m_values.size())
            drawValue(painter, m_index + i, m_moveDist + spacing * i, false);
    }
}

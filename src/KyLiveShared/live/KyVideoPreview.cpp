/*
 * Paints the overlay of one video source's tile and turns mouse input into signals. The setters
 * store a value and ask for a repaint; setDeviceInfo, setSourceState and setThumbal ignore any
 * source but m_type. Badge geometry is computed in one place for both painting and clicks. A drag
 * takes two steps: a move creates m_drag and asks for a picture with sigGetThumbal, and once
 * setThumbal has delivered it, a later move runs the drag, which endDrag then clears.
 */
#include "live/KyVideoPreview.h"

#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

using namespace KyCoreIPCDef;

namespace {
QString icon(const char *name)
{
    return QStringLiteral(":/KyLive/icons/%1.svg").arg(QLatin1String(name));
}

// Position badges while a layout is edited: how many, and their horizontal step.
void badgePlan(int layout, int width, int &count, int &step)
{
    // A layout not listed below keeps zero, so it has no badges to draw or click.
    count = 0;
    step = 0;
    switch (layout) {
    case Mix_1:
        count = 1, step = width / 2;
        break;
    case Mix_11:
    case Mix_10:
        count = 2, step = width / 3;
        break;
    case Mix_12:
        count = 3, step = width / 4;
        break;
    case Mix_22:
    case Mix_13:
        // Dividing by one more than the count spaces the badges evenly: at a width of 640 the step
        // is 128 and the centres lie at 128, 256, 384 and 512.
        count = 4, step = width / 5;
        break;
    default:
        break;
    }
}
} // namespace

KyVideoPreview::KyVideoPreview(QWidget *parent) : QWidget(parent)
{
    setAcceptDrops(true);
}

KyVideoPreview::~KyVideoPreview()
{
    delete m_drag;
}

QMimeData *KyVideoPreview::mimeDataFor(int type)
{
    auto *data = new QMimeData;
    // The source travels as decimal text, which sourceOf reads back; the two must stay in step.
    data->setData(QLatin1String(MimeFormat), QString::number(type).toLocal8Bit());
    return data;
}

int KyVideoPreview::sourceOf(const QMimeData *data, bool *ok)
{
    // ok may be null. Data without the format gives Src_None and false; text that is not a number
    // gives 0 and false.
    if (!data || !data->hasFormat(QLatin1String(MimeFormat))) {
        if (ok)
            *ok = false;
        return Src_None;
    }
    return QString::fromLocal8Bit(data->data(QLatin1String(MimeFormat))).toInt(ok);
}

void KyVideoPreview::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void KyVideoPreview::setDeviceInfo(SourceType type, const SourceDeviceInfo &info)
{
    if (type != m_type)
        return;
    m_info = info;
    // Out-of-range reports are clamped, so a power of 130 is kept as 100 and a signal of 9 as 5.
    // The drawing code relies on this.
    m_info.power = qBound(0, info.power, 100);
    m_info.signal = qBound(0, info.signal, 5);
    m_hasReport = true;
    update();
}

void KyVideoPreview::setSourceState(SourceType type, int state, bool on)
{
    // The state is used as an index into m_states, so anything outside 0 to 3 is dropped.
    if (type != m_type || state < 0 || state > 3)
        return;
    m_states[state] = on;
    update();
}

QList<bool> KyVideoPreview::sourceStates(SourceType type) const
{
    if (type != m_type)
        return {};
    return {m_states[0], m_states[1], m_states[2], m_states[3]};
}

void KyVideoPreview::setTrackedSources(const QList<SourceType> &sources)
{
    m_tracked = sources;
    update();
}

void KyVideoPreview::setEditingLayout(int layout)
{
    m_editingLayout = layout;
    update();
}

void KyVideoPreview::setLayoutSources(const QList<SourceType> &sources)
{
    m_layoutSources = sources;
    update();
}

void KyVideoPreview::setBackgroundSource(SourceType type)
{
    m_background = type;
    update();
}

void KyVideoPreview::setProspectSource(SourceType type)
{
    m_foreground = type;
    update();
}

void KyVideoPreview::setPortraitSource(SourceType type)
{
    m_figure = type;
    update();
}

void KyVideoPreview::setProspectVisible(bool visible)
{
    m_foregroundVisible = visible;
    update();
}

void KyVideoPreview::setPortraitVisible(bool visible)
{
    m_figureVisible = visible;
    update();
}

void KyVideoPreview::setThumbal(SourceType type, const QImage &image)
{
    // The picture arrives after sigGetThumbal asked for it; if the drag has ended by then there is
    // nothing to attach it to.
    if (type != m_type || !m_drag || image.isNull())
        return;
    QPixmap framed = QPixmap::fromImage(image);
    {
        // The inner scope ends the painter before the pixmap is handed to the drag.
        QPainter painter(&framed);
        QPen pen(Theme::color(Theme::Color::FocusFrame));
        pen.setWidth(4);
        painter.setPen(pen);
        // A pen of 4 is centred on its line, so an inset of 2 keeps the whole frame inside the
        // picture.
        painter.drawRect(framed.rect().adjusted(2, 2, -2, -2));
    }
    m_drag->setPixmap(framed);
    m_drag->setHotSpot(framed.rect().center());
    // This mark is what mouseMoveEvent waits for before it runs the drag.
    m_drag->setProperty("thumbal", true);
}

double KyVideoPreview::batteryBarWidth(int power)
{
    // Rounds up to whole tens, with one ten as the least: 41 counts as 50 and gives 6.5, 0 gives
    // 1.3 and 100 gives the full 13.
    int tens = (qBound(0, power, 100) + 9) / 10;
    if (tens == 0)
        tens = 1;
    return 13.0 * tens * 10 / 100;
}

QColor KyVideoPreview::signalBarColor(int level)
{
    if (level == 1)
        return Theme::color(Theme::Color::Error);
    if (level == 2)
        return Theme::color(Theme::Color::Caution);
    return Theme::color(Theme::Color::Text);
}

QList<QRect> KyVideoPreview::positionBadges() const
{
    const double s = Theme::scale();
    int count = 0, step = 0;
    badgePlan(m_editingLayout, width(), count, step);
    QList<QRect> boxes;
    const int side = int(60 * s);
    for (int i = 0; i < count; ++i) {
        QRect box(0, 0, side, side);
        box.moveCenter(QPoint(step * (i + 1), 0));
        // QRect's bottom is its last row inside, hence the extra 1 to leave exactly the margin
        // free below.
        box.moveBottom(height() - int(10 * s) - 1);
        boxes << box;
    }
    return boxes;
}

QList<QRect> KyVideoPreview::layerBadges() const
{
    return layerPlan().boxes;
}

KyVideoPreview::LayerPlan KyVideoPreview::layerPlan() const
{
    // 60 s squares where the label fits; a longer label (as in English) widens its own badge,
    // and the row stays centred as the squares would be. A row wider than the tile closes up
    // and takes a smaller font, so that no badge is cut by the tile's edge.
    const double s = Theme::scale();
    const int side = int(60 * s);
    // This order of foreground, background and figure is the index order that paintEvent and
    // mouseReleaseEvent use for the boxes.
    const QString labels[3] = {tr("foreground"), tr("background"), tr("figure")};
    LayerPlan plan;
    int gap = int(20 * s);
    int widths[3];
    int total = 0;
    for (plan.fontPx = int(20 * s); plan.fontPx >= int(12 * s); --plan.fontPx) {
        QFont font = this->font();
        font.setPixelSize(plan.fontPx);
        const QFontMetrics metrics(font);
        total = 0;
        for (int i = 0; i < 3; ++i) {
            // At scale 1 a label of up to 44 fits the square of 60, and a longer one widens its
            // badge. Three squares with gaps of 20 take 220, so tiles from 228 wide keep the roomy
            // layout.
            widths[i] = qMax(side, metrics.horizontalAdvance(labels[i]) + int(16 * s));
            total += widths[i];
        }
        if (total + 2 * gap <= width() - int(8 * s))
            break;
        // The narrower gap is tried before the font shrinks, and it stays in force for all the
        // smaller sizes.
        gap = int(8 * s);
        if (total + 2 * gap <= width() - int(8 * s))
            break;
    }
    // With squares in a tile 320 wide, the row of 220 starts at 50 and the boxes at 50, 130 and
    // 210.
    int left = (width() - (total + 2 * gap)) / 2;
    for (int i = 0; i < 3; ++i) {
        QRect box(left, 0, widths[i], side);
        box.moveBottom(height() - int(10 * s) - 1);
        plan.boxes << box;
        left = box.right() + 1 + gap;
    }
    return plan;
}

void KyVideoPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The division comes first, so the width is always a multiple of 16: a height of 185 gives
    // 320. The width follows from the height alone, so the resize caused below finds it already
    // right and the calls end.
    const int w = height() / 9 * 16;
    if (w != width())
        setFixedWidth(w);
}

void KyVideoPreview::drawIndicators(QPainter &painter, QRectF &aiBox)
{
    const double s = Theme::scale();
    // The signal bars' box sits 40 from the right edge at scale 1, which leaves room for the
    // battery beside it.
    const QRectF box(width() - 40 * s - 16 * s, 14 * s, 16 * s, 14 * s);
    // Moves the caller's box, so that the tracking icon drawn later stands left of the bars.
    aiBox.moveRight(box.left() - 8 * s);
    if (m_hasReport) {
        if (m_info.signal > 0) {
            for (int i = 0; i < 4; ++i) {
                // The bars rise in steps of 3.5: 2, 5.5, 9 and 12.5 high at scale 1. There are
                // four of them, so a signal of 5 looks the same as 4.
                const double h = (3.5 * i + 2) * s;
                const QRectF bar(box.left() + 4 * i * s, box.bottom() - h, 2 * s, h);
                painter.fillRect(
                    bar, i < m_info.signal ? signalBarColor(m_info.signal) : Theme::color(Theme::Color::SignalBarOff));
            }
        } else {
            // A reported signal of 0 shows the ethIcon picture instead of bars.
            QRectF eth(0, 0, 14.7 * s, 13.7 * s);
            eth.moveCenter(box.center());
            eth.moveRight(box.right());
            KySvg::render(painter, icon("ethIcon"), eth);
        }
    }
    QRectF battery(0, 0, 18 * s, 12 * s);
    battery.moveCenter(box.center());
    battery.moveLeft(box.right() + 7 * s);
    KySvg::render(painter, icon("batteryRect"), battery);
    QRectF bar(0, 0, 13 * s, 7 * s);
    bar.moveCenter(battery.center() - QPointF(0.8 * s, 0));
    // Centred at full width first; setWidth then keeps the left edge, so the fill shrinks from the
    // right.
    bar.setWidth(batteryBarWidth(m_info.power) * s);
    const char *colour = m_info.power <= 10 ? Theme::Color::Error
        : m_info.power <= 20                ? Theme::Color::Caution
                                            : Theme::Color::Text;
    painter.fillRect(bar, Theme::color(colour));
}

void KyVideoPreview::drawBadge(QPainter &painter, const QRect &box, const QString &text, bool selected, int fontPx)
{
    const double s = Theme::scale();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(selected ? Theme::Color::Accent : Theme::Color::Field));
    painter.drawRoundedRect(box, 4 * s, 4 * s);
    QFont font = painter.font();
    // A size that is not positive means the standard 20, scaled.
    font.setPixelSize(fontPx > 0 ? fontPx : int(20 * s));
    painter.setFont(font);
    painter.setPen(Theme::color(Theme::Color::Text));
    painter.drawText(box, Qt::AlignCenter, text);
}

void KyVideoPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double s = Theme::scale();
    // The default place at the right edge, used when drawIndicators does not run to move it.
    QRectF aiBox(0, 10 * s, 24 * s, 24 * s);
    aiBox.moveRight(width() - 9 * s);
    QString title;
    if (!m_states[State_Enabled]) {
        title = tr("no camera");
        painter.fillRect(rect(), Qt::black);
        QRectF pic(0, 0, 96 * s, 96 * s);
        pic.moveCenter(QRectF(rect()).center());
        KySvg::render(painter, icon("videoNotConfig"), pic);
    } else {
        title = KyElide::bounded(m_name); // the appliance's name for the source
        // A source that is enabled and ok gets no fill, so only the overlay is painted over its
        // area.
        if (!m_states[State_Ok]) {
            painter.fillRect(rect(), Qt::black);
            QRectF pic(0, 0, 115 * s, 94 * s);
            pic.moveCenter(QRectF(rect()).center());
            KySvg::render(painter, icon("noVideoSign"), pic);
        } else if (m_states[State_ExtInfo]) {
            drawIndicators(painter, aiBox);
        }
    }
    QFont font = painter.font();
    font.setPixelSize(int(20 * s));
    painter.setFont(font);
    painter.setPen(Theme::color(Theme::Color::Text));
    painter.drawText(QRectF(18 * s, 0, width(), 40 * s), Qt::AlignLeft | Qt::AlignVCenter, title);
    if (m_tracked.contains(m_type))
        KySvg::render(painter, icon("iconAI"), aiBox);
    if (m_selected && m_states[State_Enabled]) {
        QPen pen(Theme::color(Theme::Color::Accent));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    const auto positions = positionBadges();
    // The list of sources can be shorter than the row of badges; a badge without an entry is drawn
    // unselected.
    for (int i = 0; i < positions.size(); ++i)
        drawBadge(painter, positions[i], QStringLiteral("V%1").arg(i + 1),
            i < m_layoutSources.size() && m_layoutSources[i] == m_type);
    if (m_layerBadges) {
        const LayerPlan plan = layerPlan();
        const auto &layers = plan.boxes;
        // A hidden layer's badge is left out, but the others keep their places.
        if (m_foregroundVisible)
            drawBadge(painter, layers[0], tr("foreground"), m_foreground == m_type, plan.fontPx);
        drawBadge(painter, layers[1], tr("background"), m_background == m_type, plan.fontPx);
        if (m_figureVisible)
            drawBadge(painter, layers[2], tr("figure"), m_figure == m_type, plan.fontPx);
    }
}

void KyVideoPreview::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        m_pressPos = event->pos();
        QCursor::setPos(event->globalPos());
    }
    if (m_states[State_Enabled]) {
        // A press only ever selects; taking the selection away again is up to setSelected.
        m_selected = true;
        update();
        Q_EMIT sigCurrentSourceTypeChanged(m_type);
    }
}

void KyVideoPreview::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (m_states[State_Enabled])
        Q_EMIT sigVideoDoubleClicked(m_type);
}

void KyVideoPreview::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // While a layout is edited, presses are for the badges, so no drag may begin.
    if (event->buttons() == Qt::NoButton || m_editingLayout != 0)
        return;
    // These modes refuse dragging. The check comes before the distance test, so the signal repeats
    // with every move made while a button is down.
    if (m_mixLayout >= Mix_User1 || m_autoType >= Auto_All) {
        Q_EMIT sigAcceptDrops(false);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton) || !m_states[State_Enabled]
        || (event->pos() - m_pressPos).manhattanLength() <= QApplication::startDragDistance())
        return;
    // The first move past the start distance only prepares the drag and asks for its picture.
    if (!m_drag) {
        m_drag = new QDrag(this);
        m_drag->setMimeData(mimeDataFor(m_type));
        Q_EMIT sigGetThumbal(m_type);
        Q_EMIT sigDragDropStateChanged(true);
        return;
    }
    if (!m_drag->property("thumbal").toBool())
        return;
    // A blank override cursor hides the pointer on touch screens; park it off screen while the
    // drag's picture follows the finger, and bring it back afterwards.
    const bool blank = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BlankCursor;
    const QPoint saved = QCursor::pos();
    if (blank)
        QCursor::setPos(-20000, -20000);
    QPointer<QDrag> drag = m_drag;
    // Returns only when the drag is over, so the cursor and m_drag are put in order right after
    // it.
    drag->exec(Qt::MoveAction);
    if (blank) {
        QCursor::setPos(saved);
        QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    }
    endDrag();
}

void KyVideoPreview::endDrag()
{
    // Deleted later because this runs inside event handlers. Clearing m_drag lets the next move
    // prepare a new drag, and the signal below answers the true sent when this one was prepared.
    if (m_drag)
        m_drag->deleteLater();
    m_drag = nullptr;
    Q_EMIT sigDragDropStateChanged(false);
}

void KyVideoPreview::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A release while the drag still waits for its picture cancels it.
    if (m_drag) {
        endDrag();
        update();
    }
    if (m_editingLayout != 0) {
        const auto positions = positionBadges();
        for (int i = 0; i < positions.size(); ++i)
            if (positions[i].contains(event->pos())) {
                // The index counts from 0 while the badge reads from V1, so a click on V2 sends 1.
                Q_EMIT sigVideoLayoutIndexClicked(i, m_type);
                break;
            }
    }
    if (m_layerBadges) {
        const auto layers = layerBadges();
        // Hidden badges still have boxes in the plan, so they must be kept from taking clicks
        // here.
        const bool shown[3] = {m_foregroundVisible, true, m_figureVisible};
        const VKLayerType kinds[3] = {VK_Foreground, VK_Background, VK_Figure};
        for (int i = 0; i < 3; ++i)
            if (shown[i] && layers[i].contains(event->pos())) {
                Q_EMIT sigKeyingSourceTypeChanged(kinds[i], m_type);
                break;
            }
    }
}

void KyVideoPreview::dragEnterEvent(QDragEnterEvent *event)
{
    // An ignored enter event brings no drop, so a tile is never the target itself.
    event->ignore();
}

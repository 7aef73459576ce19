/*
 * Widget trees are resized by a process-wide ratio M:D, always computed from design values and
 * never from already scaled ones. apply() first walks the tree and stores each widget's baseline,
 * a style sheet and a packed record, in a dynamic property, then walks it again and sets every
 * scaled value from that baseline. A KyScaling object is only a short-lived reader or writer of
 * one such record. Layouts nested in a widget's layout keep their design values as properties on
 * the layouts themselves. Set the ratio with setScaling() before apply().
 */
#include "scaling/KyScaling.h"

#include <QAbstractButton>
#include <QDebug>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QWidget>
#include <QtEndian>

#include <numeric>

namespace {

// Byte offsets of the baseline record; every field is a little-endian 32-bit word.
enum Offset : int {
    OffMagic = 0,
    OffValid = 4,
    OffGeometry = 8, // left, top, right, bottom
    OffMinimum = 24, // width, height
    OffMaximum = 32,
    OffIconSize = 40,
    OffPointSize = 48,
    OffPixelSize = 52,
    OffHasLayout = 56,
    OffMargins = 60, // left, top, right, bottom
    OffSpacing = 76,
    OffHorizontalSpacing = 80,
    OffVerticalSpacing = 84,
    OffIndent = 88,
    OffReserved1 = 92,
    OffReserved2 = 96,
    OffHorizontalSection = 100,
    OffVerticalSection = 104,
    // The last word ends at byte 112, so RecordSize must be at least that.
    OffListSpacing = 108,
};

// The ratio M:D, process-wide, GUI thread only.
int ratioM = 1;
// Both are kept positive and in lowest terms by setScaling(), so equal values mean 1:1, where
// apply() and scaleStyleSheet() do nothing.
int ratioD = 1;

// Numbers beyond this count are copied into the result unscaled.
constexpr int MaxSheetNumbers = 200;

// At a device-pixel ratio above 1, or on a full-size screen, the design canvas needs nothing.
bool screenNeedsNoScaling()
{
    // Without an application object there is no screen to ask, so scaling stays on.
    if (!qGuiApp)
        return false;
    const qreal ratio = qGuiApp->devicePixelRatio();
    if (ratio > 1.0)
        return true;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Both sides must reach the limit: 1920x1080 needs no scaling, 1920x1000 does.
    return ratio == 1.0 && screen && screen->size().width() >= 1920 && screen->size().height() >= 1080;
}

QString indexed(const char *name, int index)
{
    // For example "spacerW" and 3 give "spacerW3", the property for the item at index 3.
    return QLatin1String(name) + QString::number(index);
}

// A nested layout belongs to no widget of its own and so has no record; its design values are kept
// on the layout object.
void writeNestedLayoutValues(QLayout *layout)
{
    const QMargins m = layout->contentsMargins();
    layout->setProperty("layoutLeft", m.left());
    layout->setProperty("layoutTop", m.top());
    layout->setProperty("layoutRight", m.right());
    layout->setProperty("layoutBottom", m.bottom());
    layout->setProperty("space", layout->spacing());
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        layout->setProperty("horizontalSpacing", grid->horizontalSpacing());
        layout->setProperty("verticalSpacing", grid->verticalSpacing());
    }
}

int scaledProperty(const QObject *object, const char *name)
{
    return KyScaling::scaleValue(object->property(name).toInt());
}

} // namespace

KyScaling::KyScaling() : m_record(RecordSize, '\0')
{
    setField(OffMagic, qint32(Magic));
    // The geometry's third and fourth words are right and bottom, at offsets 16 and 20.
    setField(OffGeometry + 8, -1); // a null QRect: (0, 0, -1, -1)
    setField(OffGeometry + 12, -1);
    static constexpr int unset[]
        = {OffMinimum, OffMinimum + 4, OffMaximum, OffMaximum + 4, OffIconSize, OffIconSize + 4, OffPointSize,
            OffPixelSize, OffIndent, OffReserved1, OffReserved2, OffHorizontalSection, OffVerticalSection};
    // Fields not in this list stay 0, among them OffValid, OffHasLayout and OffListSpacing.
    for (int offset : unset)
        setField(offset, -1);
}

KyScaling::~KyScaling()
{
    // Only this object's copy is wiped. A QByteArray shared with a widget's property detaches on
    // this write, so the stored baseline stays intact.
    setField(OffMagic, 0);
}

qint32 KyScaling::field(int offset) const
{
    return qFromLittleEndian<qint32>(m_record.constData() + offset);
}

void KyScaling::setField(int offset, qint32 value)
{
    // The non-const data() detaches a shared array first, so copies handed out earlier do not
    // change.
    qToLittleEndian<qint32>(value, m_record.data() + offset);
}

void KyScaling::setScaling(int numerator, int denominator)
{
    // A ratio with a zero or negative part is ignored and the former one stays, so scaleValue()
    // never divides by zero.
    if (numerator < 1 || denominator < 1)
        return;
    // 1280:1920 has the divisor 640 and is stored as 2:3.
    const int divisor = std::gcd(numerator, denominator);
    ratioM = numerator / divisor;
    ratioD = denominator / divisor;
}

int KyScaling::numerator()
{
    return ratioM;
}

int KyScaling::denominator()
{
    return ratioD;
}

int KyScaling::scaleValue(int value)
{
    // Zero and negative values pass unchanged, which keeps -1 as the mark for "unset" and leaves
    // negative positions unscaled.
    if (value < 1)
        return value;
    // 64-bit product: the unlimited size times a numerator does not fit in 32 bits.
    const qint64 scaled = qint64(value) * ratioM / ratioD;
    // At 2:3, 10 becomes 6 (20 / 3 rounded down), and 1 would become 0 but is raised to 1, so a
    // visible size never vanishes.
    return int(qBound<qint64>(1, scaled, std::numeric_limits<int>::max()));
}

void KyScaling::apply(QWidget *root)
{
    if (screenNeedsNoScaling() || !root || ratioM == ratioD)
        return;
    // The whole tree is captured before anything in it changes.
    forEachWidget(root, [](QObject *object) { storeBaseline(object); });
    // Working from the baseline keeps repeated calls from compounding: 30 becomes 20 at 2:3, and a
    // later 1:2 gives 15, not 10. The cast holds because the walk starts at a QWidget and enters
    // only widget children.
    forEachWidget(root, [](QObject *object) { scaleWidget(static_cast<QWidget *>(object)); });
}

QString KyScaling::scaleStyleSheet(const QString &sheet)
{
    if (screenNeedsNoScaling() || sheet.isEmpty() || ratioM == ratioD)
        return sheet;
    // Only digits directly followed by px or pt match, so colours and plain numbers are left
    // alone.
    static const QRegularExpression number(QStringLiteral("[0-9][0-9]*p[xt]"));
    QString out;
    out.reserve(sheet.size());
    int position = 0;
    for (int count = 0; count < MaxSheetNumbers; ++count) {
        const QRegularExpressionMatch match = number.match(sheet, position);
        if (!match.hasMatch())
            break;
        // Copies the text between two numbers. It begins with the unit of the number before, since
        // position stops right after the digits.
        out += QStringView(sheet).mid(position, match.capturedStart() - position);
        position = match.capturedStart();
        qint64 value = 0;
        while (position < sheet.size() && sheet.at(position).isDigit()) {
            // Saturates, so a run of digits cannot overflow.
            value = qMin<qint64>(value * 10 + sheet.at(position).digitValue(), std::numeric_limits<int>::max());
            ++position;
        }
        // At 2:3, 12px becomes 8px and 1px stays 1px; 0 is left at 0, so "no border" does not turn
        // into one.
        if (value > 0)
            value = qMax<qint64>(1, value * ratioM / ratioD);
        out += QString::number(value);
    }
    // Adds the last unit and the rest of the sheet; with no match at all this is the whole sheet.
    out += QStringView(sheet).mid(position);
    return out;
}

// Visits the parent before its children and goes down through widget children only, so layouts,
// timers and other plain objects are skipped.
template<typename F> void KyScaling::forEachWidget(QObject *object, F &&function)
{
    function(object);
    const QObjectList children = object->children();
    for (QObject *child : children) {
        if (child->isWidgetType())
            forEachWidget(child, function);
    }
}

void KyScaling::storeBaseline(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return;
    KyScaling record;
    // A readable baseline is never replaced. By now the widget may already be scaled, and
    // capturing it again would make the scaled sizes the new design. Widgets added since the last
    // call have no record yet and are captured here.
    if (record.decodeProperty(widget->property(BaselineProperty)))
        return;
    record.captureWidget(widget);
    widget->setProperty(BaselineProperty, record.encodeProperty());
}

void KyScaling::captureWidget(QWidget *widget)
{
    // Marked invalid until the last field is written; encodeProperty() does not hand out a record
    // in that state.
    setField(OffValid, 0);
    m_styleSheet = widget->styleSheet();
    const QRect g = widget->geometry();
    setField(OffGeometry, g.left());
    setField(OffGeometry + 4, g.top());
    // QRect's right is left + width - 1: left 10 and width 100 store 109, and scaleWidget() gets
    // the width back as 109 - 10 + 1.
    setField(OffGeometry + 8, g.right());
    setField(OffGeometry + 12, g.bottom());
    setField(OffMinimum, widget->minimumWidth());
    setField(OffMinimum + 4, widget->minimumHeight());
    setField(OffMaximum, widget->maximumWidth());
    setField(OffMaximum + 4, widget->maximumHeight());
    // Qt reports -1 for the unit the font was not set in, and scaleWidget() uses that to choose
    // between point and pixel size.
    setField(OffPointSize, widget->font().pointSize());
    setField(OffPixelSize, widget->font().pixelSize());
    if (QLayout *layout = widget->layout()) {
        const QMargins m = layout->contentsMargins();
        setField(OffMargins, m.left());
        setField(OffMargins + 4, m.top());
        setField(OffMargins + 8, m.right());
        setField(OffMargins + 12, m.bottom());
        setField(OffSpacing, layout->spacing());
        captureLayout(layout);
        auto *grid = qobject_cast<QGridLayout *>(layout);
        setField(OffHorizontalSpacing, grid ? grid->horizontalSpacing() : 0);
        setField(OffVerticalSpacing, grid ? grid->verticalSpacing() : 0);
        setField(OffHasLayout, 1);
    } else {
        setField(OffHasLayout, 0);
    }
    if (auto *label = qobject_cast<QLabel *>(widget))
        setField(OffIndent, label->indent());
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        setField(OffIconSize, button->iconSize().width());
        setField(OffIconSize + 4, button->iconSize().height());
    }
    if (auto *table = qobject_cast<QTableView *>(widget)) {
        setField(OffHorizontalSection, table->horizontalHeader()->defaultSectionSize());
        setField(OffVerticalSection, table->verticalHeader()->defaultSectionSize());
    }
    // Shares OffIndent with QLabel above; no widget is both a label and a tree, so the two cannot
    // collide.
    if (auto *tree = qobject_cast<QTreeView *>(widget))
        setField(OffIndent, tree->indentation());
    if (auto *list = qobject_cast<QListView *>(widget))
        setField(OffListSpacing, list->spacing());
    setField(OffValid, 1);
}

// Spacers are recorded by their index in the layout, so items must not be inserted, removed or
// reordered between capture and scaling.
void KyScaling::captureLayout(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QSpacerItem *spacer = item->spacerItem()) {
            const QSizePolicy policy = spacer->sizePolicy();
            // Only the fixed direction has a design size worth keeping. A spacer fixed both ways
            // has just its width recorded, and scaleLayout() tests in the same order.
            if (policy.horizontalPolicy() == QSizePolicy::Fixed)
                layout->setProperty(qPrintable(indexed("spacerW", i)), spacer->sizeHint().width());
            else if (policy.verticalPolicy() == QSizePolicy::Fixed)
                layout->setProperty(qPrintable(indexed("spacerH", i)), spacer->sizeHint().height());
        } else if (QLayout *nested = item->layout()) {
            writeNestedLayoutValues(nested);
            captureLayout(nested);
        }
    }
}

QVariant KyScaling::encodeProperty() const
{
    // The plain 0 is not a list, so decodeProperty() turns it down and the widget counts as not
    // captured.
    if (field(OffValid) != 1)
        return 0;
    return QVariantList{m_styleSheet, m_record};
}

// Checks type, length and magic before assigning anything, so on failure this object keeps its
// former record and style sheet.
bool KyScaling::decodeProperty(const QVariant &value)
{
    if (value.userType() != QMetaType::QVariantList)
        return false;
    const QVariantList list = value.toList();
    if (list.size() != 2 || list.at(0).userType() != QMetaType::QString
        || list.at(1).userType() != QMetaType::QByteArray)
        return false;
    const QByteArray bytes = list.at(1).toByteArray();
    if (bytes.size() != RecordSize) {
        qDebug() << "KyScaling::decodeProperty"
                 << " size mis-match"
                 << "expecected:" << RecordSize << ", actual:" << bytes.size();
        return false;
    }
    const quint32 magic = qFromLittleEndian<quint32>(bytes.constData());
    if (magic != Magic) {
        qDebug() << "KyScaling::decodeProperty"
                 << " magic number fail."
                 << "expecected:" << Magic << ", actual:" << magic;
        return false;
    }
    m_record = bytes;
    m_styleSheet = list.at(0).toString();
    return true;
}

void KyScaling::scaleWidget(QWidget *widget)
{
    KyScaling base;
    // A widget without a readable baseline is left untouched.
    if (!base.decodeProperty(widget->property(BaselineProperty)))
        return;

    // Compared with the sheet in force, not the baseline: an earlier ratio may have changed it.
    const QString sheet = scaleStyleSheet(base.m_styleSheet);
    if (sheet != widget->styleSheet())
        widget->setStyleSheet(sheet);

    const QSize minimum(scaleValue(base.field(OffMinimum)), scaleValue(base.field(OffMinimum + 4)));
    // The "no limit" value stays exactly that; shrinking it would turn it into a real limit. Other
    // values are capped there, since a large maximum could pass it when enlarged.
    auto limited = [](int value) { return value == Unlimited ? Unlimited : qMin(scaleValue(value), Unlimited); };
    const QSize maximum(limited(base.field(OffMaximum)), limited(base.field(OffMaximum + 4)));
    const int left = base.field(OffGeometry);
    const int top = base.field(OffGeometry + 4);
    const QRect geometry(scaleValue(left), scaleValue(top), scaleValue(base.field(OffGeometry + 8) - left + 1),
        scaleValue(base.field(OffGeometry + 12) - top + 1));
    // Keep minimum <= maximum on the way.
    if (ratioM < ratioD) {
        // When a widget fixed at 300 goes to 200, setting the maximum first would put it below the
        // old minimum of 300.
        widget->setMinimumSize(minimum);
        widget->setMaximumSize(maximum);
    } else {
        // Growing is the reverse: from 200 to 300 the old maximum would stand in the way of the
        // new minimum.
        widget->setMaximumSize(maximum);
        widget->setMinimumSize(minimum);
    }
    // A hidden widget gets no geometry here; its size changes only as far as the new limits force
    // it.
    if (widget->isVisible())
        widget->setGeometry(geometry);

    QFont font = widget->font();
    if (base.field(OffPointSize) >= 0)
        font.setPointSize(qMax(1, scaleValue(base.field(OffPointSize))));
    else if (base.field(OffPixelSize) >= 0)
        font.setPixelSize(qMax(1, scaleValue(base.field(OffPixelSize))));
    widget->setFont(font);

    QLayout *layout = widget->layout();
    // A layout installed after the capture has no design values in the record, so it is passed
    // over.
    if (layout && base.field(OffHasLayout) == 1) {
        layout->setContentsMargins(scaleValue(base.field(OffMargins)), scaleValue(base.field(OffMargins + 4)),
            scaleValue(base.field(OffMargins + 8)), scaleValue(base.field(OffMargins + 12)));
        scaleLayout(layout);
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            // A grid has two spacings, and setSpacing() would overwrite both with one value.
            grid->setHorizontalSpacing(scaleValue(base.field(OffHorizontalSpacing)));
            grid->setVerticalSpacing(scaleValue(base.field(OffVerticalSpacing)));
        } else {
            layout->setSpacing(scaleValue(base.field(OffSpacing)));
        }
    }
    // Zero and Qt's automatic indent of -1 are left as they are.
    if (auto *label = qobject_cast<QLabel *>(widget); label && base.field(OffIndent) > 0)
        label->setIndent(scaleValue(base.field(OffIndent)));
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setIconSize(QSize(scaleValue(base.field(OffIconSize)), scaleValue(base.field(OffIconSize + 4))));
    if (auto *table = qobject_cast<QTableView *>(widget)) {
        table->horizontalHeader()->setDefaultSectionSize(scaleValue(base.field(OffHorizontalSection)));
        table->verticalHeader()->setDefaultSectionSize(scaleValue(base.field(OffVerticalSection)));
    }
    if (auto *tree = qobject_cast<QTreeView *>(widget); tree && base.field(OffIndent) > 0)
        tree->setIndentation(scaleValue(base.field(OffIndent)));
    if (auto *list = qobject_cast<QListView *>(widget); list && base.field(OffListSpacing) > 0)
        list->setSpacing(scaleValue(base.field(OffListSpacing)));

    // Leaves the ratio last applied on the widget, M first and then D.
    widget->setProperty(CurrentProperty, QVariantList{ratioM, ratioD});
    if (QStyle *style = widget->style())
        style->polish(widget);
}

void KyScaling::scaleLayout(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QSpacerItem *spacer = item->spacerItem()) {
            const QSizePolicy policy = spacer->sizePolicy();
            const QSize hint = spacer->sizeHint();
            if (policy.horizontalPolicy() == QSizePolicy::Fixed) {
                // The property is missing for a spacer added after the capture, which then keeps
                // its width.
                const QVariant width = layout->property(qPrintable(indexed("spacerW", i)));
                if (width.isValid())
                    spacer->changeSize(
                        scaleValue(width.toInt()), hint.height(), policy.horizontalPolicy(), policy.verticalPolicy());
            } else if (policy.verticalPolicy() == QSizePolicy::Fixed) {
                // A spacer added after the capture has no design height; it keeps its own.
                const QVariant height = layout->property(qPrintable(indexed("spacerH", i)));
                if (height.isValid())
                    spacer->changeSize(
                        hint.width(), scaleValue(height.toInt()), policy.horizontalPolicy(), policy.verticalPolicy());
            }
        } else if (QLayout *nested = item->layout()) {
            // A nested layout added after the capture lacks these properties, and reading them
            // would give 0 for each margin. Its own values are left alone, but its items are still
            // visited.
            if (nested->property("layoutLeft").isValid()) {
                nested->setContentsMargins(scaledProperty(nested, "layoutLeft"), scaledProperty(nested, "layoutTop"),
                    scaledProperty(nested, "layoutRight"), scaledProperty(nested, "layoutBottom"));
                nested->setSpacing(scaledProperty(nested, "space"));
                if (auto *grid = qobject_cast<QGridLayout *>(nested)) {
                    // Comes after setSpacing(), which on a grid sets both directions and would
                    // undo these.
                    grid->setHorizontalSpacing(scaledProperty(nested, "horizontalSpacing"));
                    grid->setVerticalSpacing(scaledProperty(nested, "verticalSpacing"));
                }
            }
            scaleLayout(nested);
        }
    }
    // Spacers changed inside a layout take effect only once it is invalidated.
    layout->invalidate();
}

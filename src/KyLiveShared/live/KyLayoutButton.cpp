/*
 * Draws a checkable button as a small plan of a mix layout, labelled with position numbers or
 * source names. cells() turns a layout and a size into rectangles, while paintEvent draws the
 * dividing lines with arithmetic of its own and then puts a label in each rectangle, so a change
 * to a layout's proportions belongs in both. Names are matched to cells by index, and they come
 * from one table shared by all buttons. fitName picks the size and form in which a name fits its
 * cell.
 */
#include "live/KyLayoutButton.h"

#include "theme/KyElide.h"
#include "theme/KyTheme.h"

#include <QPainter>
#include <QTextLayout>

using namespace KyCoreIPCDef;

namespace {
// Being local to a function, the table is built at its first use and does not depend on the
// start-up order of other static objects.
QHash<SourceType, QString> &names()
{
    static QHash<SourceType, QString> table;
    return table;
}
} // namespace

KyLayoutButton::KyLayoutButton(QWidget *parent) : QPushButton(parent)
{
    setCheckable(true);
}

void KyLayoutButton::setSources(const QList<SourceType> &sources)
{
    // An equal list ends here, so setting the same sources repeatedly causes no repaint.
    if (sources == m_sources)
        return;
    m_sources = sources;
    update();
}

void KyLayoutButton::setChannelNames(const QHash<SourceType, QString> &table)
{
    // Replaces the whole table for every button. A static method has no button to update, so the
    // new names show at each button's next paint.
    names() = table;
}

// A layout not listed gives an empty list, which paintEvent takes as nothing to label.
QList<QRectF> KyLayoutButton::cells(MixLayout layout, int w, int h)
{
    const double s = Theme::scale();
    // The division comes first and drops the remainder: a width of 200 gives 22 * 6 = 132, not
    // 133. paintEvent repeats this formula for its dividing line, and the two must agree.
    const int big = (w / 9) * 6;
    switch (layout) {
    case Mix_1:
        return {QRectF(0, 0, w, h)};
    case Mix_11:
        return {QRectF(0, 0, w / 2, h), QRectF(w / 2 - 1, 0, w / 2, h)};
    case Mix_12: {
        const QRectF top(big - 1 + 3 * s, 0, w - big, h * 0.5);
        return {QRectF(0, 0, big, h), top, top.translated(0, top.height() + 2 * s)};
    }
    case Mix_22:
        return {QRectF(0, 0, w / 2, h / 2), QRectF(w / 2, 0, w / 2, h / 2), QRectF(0, h / 2, w / 2, h / 2),
            QRectF(w / 2, h / 2, w / 2, h / 2)};
    case Mix_10: {
        // The inset runs from a point just off the centre to the bottom right corner: 200 x 120
        // gives the point (108, 72) and an inset of 92 x 48. The first cell is the whole button
        // and lies beneath it.
        const QPointF p = QRectF(0, 0, w, h).center() + QPointF(8, 12);
        return {QRectF(0, 0, w, h), QRectF(p, QPointF(w, h))};
    }
    case Mix_13: {
        const QRectF first(big - 1 + 3 * s, 0, w - big, h / 3);
        const QRectF second = first.translated(0, first.height() + 2 * s);
        return {QRectF(0, 0, big, h), first, second, second.translated(0, second.height())};
    }
    default:
        return {};
    }
}

namespace {
// The widest line and the height of a text as the painter lays it out in that width.
QSizeF laidOut(const QFont &font, const QString &text, qreal width, bool wrap)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QSizeF size;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A line that cannot be broken reports its full width even when that exceeds the width it
        // was given; fitName relies on this to see that a text does not fit.
        size.setWidth(qMax(size.width(), line.naturalTextWidth()));
        size.setHeight(size.height() + line.height());
    }
    layout.endLayout();
    return size;
}
} // namespace

// Each size is tried on one line, then with the letters centred, then wrapped, before the next
// smaller one. A name that fits wrapped at 14 is therefore preferred to the same name on one line
// at 13.
KyLayoutButton::CellLabel KyLayoutButton::fitName(const QFont &base, const QString &name, const QRectF &cell, double s)
{
    // A cell's edges are the frame or a dividing line, 2 s wide: the name keeps off them.
    const QRectF box = cell.adjusted(2.5 * s, 1 + s, -2.5 * s, -(1 + s));
    QFont font = base;
    // Trimmed first, so that a space at either end does not count as a place to break the name.
    const bool words = name.trimmed().contains(QLatin1Char(' '));
    for (int px = 14; px >= 10; --px) {
        // Pixel sizes must be above zero, and a very small scale would round down to 0.
        font.setPixelSize(qMax(1, int(px * s)));
        const QSizeF line = laidOut(font, name, box.width(), false);
        if (line.width() <= box.width()) {
            if (line.height() <= box.height())
                return {font, name, Qt::AlignCenter, box};
            // A short cell (the inset, the three-row column) is lower than the line with its
            // ascent and descent: there the letters themselves are centred, not the line, so
            // they keep off the lines above and below.
            const QFontMetricsF metrics(font);
            const QRectF ink = metrics.tightBoundingRect(name);
            if (ink.height() <= box.height()) {
                // The ink rectangle is relative to the baseline, so baseline plus ink centre is
                // where the letters' middle would fall. With a box centre of 20, a baseline of 25
                // and an ink centre of -4 that is 21, and the shift becomes -1.
                const qreal baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
                return {font, name, Qt::AlignCenter, box, box.center().y() - (baseline + ink.center().y())};
            }
        }
        if (words) {
            const QSizeF wrapped = laidOut(font, name, box.width(), true);
            if (wrapped.width() <= box.width() && wrapped.height() <= box.height())
                return {font, name, Qt::AlignCenter | Qt::TextWordWrap, box};
        }
    }
    // Nothing fitted, and the font still has the last size tried, so the name is cut at the
    // smallest size.
    const QString cut = QFontMetrics(font).elidedText(name, Qt::ElideRight, int(box.width()));
    return {font, cut, Qt::AlignCenter, box};
}

void KyLayoutButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = Theme::scale();
    const int w = width(), h = height();
    QPen outline(Theme::color(isChecked() ? Theme::Color::Accent : Theme::Color::ChoiceOutline));
    outline.setWidthF(2 * s);
    painter.setPen(outline);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
    const int big = (w / 9) * 6;
    const QPointF p = QRectF(rect()).center() + QPointF(8, 12);
    switch (m_layout) {
    case Mix_11:
        painter.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
        break;
    case Mix_12:
        painter.drawLine(QPointF(big, 0), QPointF(big, h));
        painter.drawLine(QPointF(big, h * 0.5), QPointF(w, h * 0.5));
        break;
    case Mix_22:
        painter.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
        painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
        break;
    case Mix_10:
        painter.drawLine(p, QPointF(w, p.y()));
        painter.drawLine(p, QPointF(p.x(), h));
        break;
    case Mix_13:
        painter.drawLine(QPointF(big, 0), QPointF(big, h));
        painter.drawLine(QPointF(big, h / 3.0 + 1), QPointF(w, h / 3.0 + 1));
        painter.drawLine(QPointF(big, 2.0 * h / 3.0 + 1), QPointF(w, 2.0 * h / 3.0 + 1));
        break;
    default:
        break;
    }

    const QList<QRectF> plan = cells(m_layout, w, h);
    if (plan.isEmpty())
        return;
    painter.setPen(QPen(Theme::color(Theme::Color::Text), 1));
    QFont font = painter.font();
    font.setPixelSize(int((m_labelMode == 1 ? 20 : 14) * s));
    painter.setFont(font);
    if (m_labelMode == 1) {
        for (int i = 0; i < plan.size(); ++i) {
            QRectF cell = plan[i];
            // Centred in the whole button, V1 would run into the inset. At scale 1 a 200 x 120
            // button centres it at (60, 40) instead, clear of the inset's corner at (108, 72).
            if (m_layout == Mix_10 && i == 0)
                cell = QRectF(10 * s, 10 * s, w / 2, h / 2);
            painter.drawText(cell, Qt::AlignCenter, QStringLiteral("V%1").arg(i + 1));
        }
        return;
    }
    // With a different number of sources and cells the index no longer tells which name belongs
    // where, so no names are drawn.
    if (m_sources.size() != plan.size())
        return;
    for (int i = 0; i < plan.size(); ++i) {
        QRectF cell = plan[i];
        // A name may need the full width, so it is only moved up, away from the inset: at scale 1
        // and a height of 120 its centre goes from 60 to 50.
        if (m_layout == Mix_10 && i == 0)
            cell = QRectF(rect()).translated(0, -10 * s);
        const CellLabel label = fitName(font, KyElide::bounded(names().value(m_sources[i])), cell, s);
        painter.setFont(label.font);
        painter.drawText(label.box.translated(0, label.shift), label.flags, label.text);
    }
}

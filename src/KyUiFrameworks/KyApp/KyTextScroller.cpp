/*
 * Shifts a widget's text by one character per call, keeping the full text, the position and the
 * last text set here as properties on the widget. Each call first notices a text set from outside,
 * then restores the widget, leaves a fitting text alone or shows the next position.
 */
#include "KyApp/KyTextScroller.h"

#include <QFontMetrics>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace KyTextScroller {

void step(QWidget *widget, const TextAccess &text, bool scrolling, int extraWidth)
{
    if (!widget || !widget->isVisible())
        return;
    const QVariant optIn = widget->property("textScroll");
    if (optIn.isValid() && !optIn.toBool())
        return;
    const QString current = text.get();
    // Taken up once: the sizes are saved a single time, whatever the text (an empty one too).
    if (!widget->property("OrigenTaken").toBool()) {
        widget->setProperty("OrigenTaken", true);
        widget->setProperty("OrigenText", current);
        widget->setProperty("OrigenIndex", 0);
        widget->setProperty("OrigenIndexText", current);
        // Saved before setFixedSize overwrites both limits; the fixed size keeps the layout still
        // while the text changes.
        widget->setProperty("OrigenMaxSize", widget->maximumSize());
        widget->setProperty("OrigenMinSize", widget->minimumSize());
        widget->setFixedSize(widget->size());
    }
    // Every change from outside is noticed, also on a widget that never scrolled.
    if (current != widget->property("OrigenIndexText").toString()) {
        widget->setProperty("OrigenText", current);
        widget->setProperty("OrigenIndex", 0);
    }
    const QString full = widget->property("OrigenText").toString();
    const int i = widget->property("OrigenIndex").toInt();
    if (!scrolling) {
        widget->setMinimumSize(widget->property("OrigenMinSize").toSize());
        widget->setMaximumSize(widget->property("OrigenMaxSize").toSize());
        text.set(full);
        widget->setProperty("OrigenIndexText", full);
        return;
    }
    const int needed = widget->fontMetrics().horizontalAdvance(full) + extraWidth;
    if (needed <= widget->contentsRect().width()) {
        widget->setProperty("OrigenIndexText", current);
        return;
    }
    // Blanks make up for the characters cut off. For "Hello", index 2 shows "llo" and two blanks,
    // and index 5 shows five blanks; then -2, -1 and 0 show the full text, so it rests for three
    // steps.
    const QString shown = i > 0 ? full.mid(i) + QString(i, QLatin1Char(' ')) : full;
    text.set(shown);
    widget->setProperty("OrigenIndex", i + 1 > full.size() ? -2 : i + 1);
    widget->setProperty("OrigenIndexText", shown);
}

} // namespace KyTextScroller

#pragma once

#include <functional>

class QWidget;
class QString;

// One step of the marquee for texts that do not fit: the widget's state lives in its own
// dynamic properties, so any widget with a text can take part.
namespace KyTextScroller {

struct TextAccess
{
    std::function<QString()> get;
    std::function<void(const QString &)> set;
};

// extraWidth: pixels the widget needs beside its text (a button's icon).
void step(QWidget *widget, const TextAccess &text, bool scrolling, int extraWidth);

} // namespace KyTextScroller

#pragma once

#include <functional>

class QTimer;
class QWidget;

// A timer that only refreshes what a widget shows runs while the widget is on screen and
// stops while it is hidden (its page left, its window closed), so nothing in the background
// wakes the program. Timers that count real time (timeouts, countdowns) must not use it.
namespace KyShownTimer {

// From now on `timer` starts whenever `widget` is shown and stops whenever it hides; it is
// started at once when the widget is visible already. `onShown`, when given, runs at each
// show, so what the timer refreshes is current before its first tick.
void follow(QTimer *timer, QWidget *widget, std::function<void()> onShown = {});

} // namespace KyShownTimer

/*
 * Ties a timer to a widget's visibility with an event filter that starts it on show and stops it
 * on hide.
 */
#include "controls/KyShownTimer.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// Lives as the timer's child, so it goes with the timer.
class Follower : public QObject
{
public:
    Follower(QTimer *timer, QWidget *widget, std::function<void()> onShown)
        : QObject(timer), m_timer(timer), m_widget(widget), m_onShown(std::move(onShown))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget) {
            if (event->type() == QEvent::Show) {
                // Started before the callback, so the callback may stop the timer again.
                m_timer->start();
                if (m_onShown)
                    m_onShown();
            } else if (event->type() == QEvent::Hide)
                m_timer->stop();
        }
        // False lets the event go on to the widget.
        return false;
    }

private:
    QTimer *m_timer;
    // Becomes null if the widget is destroyed first, while the timer, as the parent, outlives this
    // object.
    QPointer<QWidget> m_widget;
    std::function<void()> m_onShown;
};
} // namespace

namespace KyShownTimer {

void follow(QTimer *timer, QWidget *widget, std::function<void()> onShown)
{
    if (!timer || !widget)
        return;
    new Follower(timer, widget, std::move(onShown));
    // The show event of a visible widget has already passed; onShown isn't run in this case.
    if (widget->isVisible())
        timer->start();
    else
        timer->stop();
}

} // namespace KyShownTimer

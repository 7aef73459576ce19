#include "KyTileBand.h"

#include <QApplication>
#include <QWindow>

KyTileBand::KyTileBand(QWidget *view) : QWidget(view)
{
    setObjectName(QStringLiteral("tileBand"));
    // A window of its own, without making the live view and its ancestors native: then only
    // the band is composed when a tile repaints.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void KyTileBand::addTile(QWidget *tile)
{
    const bool hidden = tile->isHidden();
    const QRect inView = tile->geometry();
    tile->setParent(this);
    tile->setVisible(!hidden);
    tile->installEventFilter(this);
    m_rects.insert(tile, inView);
    relayout();
}

void KyTileBand::place(QWidget *tile, const QRect &inView)
{
    m_rects.insert(tile, inView);
    relayout();
}

void KyTileBand::setAllowed(bool allowed)
{
    if (m_allowed == allowed)
        return;
    m_allowed = allowed;
    relayout();
}

// The band covers the tiles shown and nothing else: its window would cover the page there.
void KyTileBand::relayout()
{
    if (m_relayouting)
        return;
    m_relayouting = true;
    QRect all;
    for (auto it = m_rects.cbegin(); it != m_rects.cend(); ++it) {
        if (!it.key()->isHidden())
            all |= it.value();
    }
    if (!all.isEmpty()) {
        setGeometry(all);
        for (auto it = m_rects.cbegin(); it != m_rects.cend(); ++it)
            it.key()->setGeometry(it.value().translated(-all.topLeft()));
    }
    setVisible(m_allowed && !all.isEmpty());
    m_relayouting = false;
}

bool KyTileBand::event(QEvent *event)
{
    // The window system would give the band's window the taps on the page over it.
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
        if (QWindow *w = windowHandle(); w && !(w->flags() & Qt::WindowTransparentForInput))
            w->setFlag(Qt::WindowTransparentForInput);
    }
    return QWidget::event(event);
}

bool KyTileBand::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        relayout();
    return QWidget::eventFilter(watched, event);
}

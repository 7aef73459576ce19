/*
 * Adds four buttons to a title bar and lays a join pane over the page below it. Clicks on the
 * buttons leave as signals; the owner answers by calling setRoom() or showJoinPage(). The room
 * given last decides whether Enter is enabled and is what enterClicked carries. The pane is built
 * once, hidden, and is then only shown, hidden and resized; an event filter on the page keeps it
 * fitted.
 */
#include "KyLiveRemoteEntry.h"

#include "theme/KyLayout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The button has no parent yet; the layout it is added to gives it one.
QPushButton *entryButton(const char *name, const char *icon, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(QStringLiteral(":/KyLive/icons/%1.svg").arg(QLatin1String(icon))));
    b->setIconSize(QSize(28, 28));
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedHeight(48);
    return b;
}
} // namespace

// The bar must already have a layout, and a box layout at that: it is used without a check and
// cast to QBoxLayout. The page becomes the parent of this object and so destroys it.
KyLiveRemoteEntry::KyLiveRemoteEntry(QWidget *bar, QWidget *page, int top) : QObject(page), m_page(page), m_top(top)
{
    m_list = entryButton("btnRemoteList", "remoteList", tr("Courses"));
    m_create = entryButton("btnRemoteCreate", "remoteCreate", tr("Create"));
    m_join = entryButton("btnRemoteJoin", "remoteJoin", tr("Join"));
    m_enter = entryButton("btnRemoteEnter", "remoteEnter", tr("Enter"));
    auto *row = bar->layout();
    for (QPushButton *b : {m_list, m_create, m_join, m_enter})
        row->addWidget(b);
    static_cast<QBoxLayout *>(row)->setSpacing(6);
    // Narrow paddings: in English the title bar is otherwise too short for its buttons.
    bar->setStyleSheet(
        Theme::sheet(u"QPushButton{background:@Field;border:none;border-radius:4px;color:@Text;font-size:18px;"
                     u"padding-left:6px;padding-right:8px;}"
                     u"QPushButton:pressed{background:@FieldPressed;}"
                     u"QPushButton:disabled{color:@EntryDisabledText;}"));
    // The title bar is crowded: each entry keeps the width of its text.
    for (QPushButton *b : {m_list, m_create, m_join, m_enter}) {
        // Applies the style sheet first; otherwise the size hint could still be based on the
        // default font and paddings.
        b->ensurePolished();
        b->setMinimumWidth(b->sizeHint().width());
    }
    // Starts without a room, which leaves Enter disabled.
    setRoom({});

    m_pane = new QWidget(page);
    m_pane->setObjectName(QStringLiteral("remoteJoinPane"));
    // Makes the pane paint the background from its style sheet, so the page beneath does not show
    // through.
    m_pane->setAttribute(Qt::WA_StyledBackground);
    m_pane->setStyleSheet(Theme::sheet(u"#remoteJoinPane{background:@Window;}"
                                       u"#btnRemoteJoinBack{background:transparent;border:none;color:@Text;"
                                       u"font-size:18px;}"));
    auto *back = entryButton("btnRemoteJoinBack", "back", tr("Back"));
    auto *column = new QVBoxLayout(m_pane);
    column->setContentsMargins(23, 12, 23, 23);
    column->setSpacing(12);
    column->addWidget(back, 0, Qt::AlignLeft);
    m_slot = new QWidget;
    m_slot->setObjectName(QStringLiteral("remoteJoinSlot"));
    new QVBoxLayout(m_slot);
    m_slot->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_slot, 1);
    m_pane->hide();
    page->installEventFilter(this);

    connect(m_list, &QPushButton::clicked, this, [this] { Q_EMIT listClicked(m_list); });
    connect(m_create, &QPushButton::clicked, this, &KyLiveRemoteEntry::createClicked);
    connect(m_join, &QPushButton::clicked, this, &KyLiveRemoteEntry::joinClicked);
    // m_room is read at the click, so the signal carries the room set last, not the one known at
    // construction.
    connect(m_enter, &QPushButton::clicked, this, [this] { Q_EMIT enterClicked(m_room); });
    connect(back, &QPushButton::clicked, this, &KyLiveRemoteEntry::hideJoinPage);
}

void KyLiveRemoteEntry::setRoom(const QJsonObject &room)
{
    m_room = room;
    // An empty object means no room.
    m_enter->setEnabled(!room.isEmpty());
}

void KyLiveRemoteEntry::showJoinPage(QWidget *join)
{
    if (!join)
        return;
    // Adding the widget makes the slot its parent, and with that its owner; on later calls with
    // the same widget this is skipped.
    if (join->parentWidget() != m_slot)
        m_slot->layout()->addWidget(join);
    // A widget that was hidden explicitly stays hidden when its parent appears, so it is shown
    // itself.
    join->show();
    placePane();
    m_pane->show();
    // Siblings created after the pane would otherwise lie above it.
    m_pane->raise();
}

void KyLiveRemoteEntry::hideJoinPage()
{
    m_pane->hide();
}

void KyLiveRemoteEntry::placePane()
{
    // With m_top 60, a page 800 high gives a pane 740 high; a page only 40 high gives 0 instead of
    // a negative height.
    m_pane->setGeometry(0, m_top, m_page->width(), qMax(0, m_page->height() - m_top));
}

bool KyLiveRemoteEntry::eventFilter(QObject *watched, QEvent *event)
{
    // The page already has its new size when this event arrives. The base call returns false, so
    // the page still handles the resize itself.
    if (watched == m_page && event->type() == QEvent::Resize)
        placePane();
    return QObject::eventFilter(watched, event);
}

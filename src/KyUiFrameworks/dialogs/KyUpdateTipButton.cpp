/*
 * Draws a clickable update notice and takes it off the screen while another window of the program
 * overlaps it. An event filter on the whole application notices windows that show, hide, move or
 * resize and queues one cover check; its result, m_covered, decides whether the content widget is
 * visible and whether paintEvent draws. The child widgets are transparent, so the background, the
 * pressed colour and the dot come from paintEvent, which reads m_pressed, m_seen and m_covered.
 * Clicking the text marks the notice as seen and emits check().
 */
#include "dialogs/KyUpdateTipButton.h"
#include "theme/KyTheme.h"

#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QApplication>
#include <QPainter>

KyUpdateTipButton::KyUpdateTipButton(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyUpdateTipButton"));
    QWidget *wdBack = nullptr;
    QLabel *icon = nullptr;
    Column{Layout::widget(wdBack, "wdBack", Theme::None,
               Row{Margins{20, 0, 20, 0}, Spacing{10}, fixed(Layout::label(icon, "label", Theme::None), 32, 32),
                   button(pbTip, "pbTip", tr("检测到更新"), Theme::None),
                   fixedWidth(button(pbClose, "pbClose", {}, Theme::None), 30)})}
        .attachTo(this);
    // The children have no background of their own, so what paintEvent draws on this widget shows
    // through them.
    wdBack->setStyleSheet(Theme::sheet(
        QStringLiteral("#wdBack{background: transparent;}\nQLabel{border:none;}\n"
                       "QPushButton{border:none;color: @Text;font-size: 20px;padding:0px;background:transparent;}")));
    icon->setStyleSheet(QStringLiteral("image: url(:/KyUiFrameworks/icons/update-tip.svg);"));
    pbClose->setStyleSheet(
        QStringLiteral("icon: url(:/KyUiFrameworks/icons/update-tip-close.svg);icon-size:24px 24px;border:none;"));
    pbTip->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setFixedHeight(60);
    adjustSize();
    // m_seen is set before the signal goes out, so a directly connected slot reads isSeen() as
    // true and may call clearChecked() to bring the dot back.
    connect(pbTip, &QPushButton::clicked, this, [this] {
        m_seen = true;
        update();
        Q_EMIT check();
    });
    // The button is transparent, so the pressed look has to be painted by this widget; the flag
    // carries the state to paintEvent.
    connect(pbTip, &QPushButton::pressed, this, [this] {
        m_pressed = true;
        update();
    });
    connect(pbTip, &QPushButton::released, this, [this] {
        m_pressed = false;
        update();
    });
    connect(pbClose, &QPushButton::clicked, this, &QWidget::hide);
    KyScaling::apply(this);
    m_back = wdBack;
    // Windows opening, moving or closing over the notice are seen here.
    qApp->installEventFilter(this);
}

bool KyUpdateTipButton::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        // The filter sees events of objects that are not widgets too, so isWidgetType() must come
        // before the cast. Child widgets are ignored, because a cover is looked for among
        // top-level windows.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            scheduleCoverCheck();
        break;
    default:
        break;
    }
    // The event is passed on in every case; this filter observes and consumes nothing.
    return QWidget::eventFilter(watched, event);
}

void KyUpdateTipButton::scheduleCoverCheck()
{
    // Once the event has been handled, when the window's visibility and geometry are final.
    if (m_checkPending)
        return;
    // Merges a burst of events into one check: a window that sends Move, Resize and Show in a row
    // queues a single call, and checkCovered clears the flag when it runs.
    m_checkPending = true;
    QMetaObject::invokeMethod(this, &KyUpdateTipButton::checkCovered, Qt::QueuedConnection);
}

void KyUpdateTipButton::checkCovered()
{
    m_checkPending = false;
    bool covered = false;
    if (isVisible()) {
        // Global coordinates, because frameGeometry() of a top-level window is in screen
        // coordinates as well.
        const QRect mine(mapToGlobal(QPoint()), size());
        const QWidget *own = window();
        for (const QWidget *top : QApplication::topLevelWidgets()) {
            // Qt still reports a minimized window as visible, hence the separate test. Tooltips
            // don't count as cover. Windows that merely touch don't either: a notice over x 100 to
            // 299 isn't covered by a window starting at 300.
            if (top != own && top->isVisible() && !top->isMinimized() && top->windowType() != Qt::ToolTip
                && top->frameGeometry().intersects(mine)) {
                covered = true;
                break;
            }
        }
    }
    if (covered == m_covered)
        return;
    m_covered = covered;
    // The inner panel is hidden, not this widget: isVisible() above must stay true while covered,
    // or the next check could not tell covered from hidden.
    m_back->setVisible(!covered);
    update();
}

void KyUpdateTipButton::showEvent(QShowEvent *event)
{
    // The button leaves room for the text and its dot on both sides, so the text stays centred;
    // the tip grows to the left, keeping its right edge where it was placed.
    const double s = Theme::scale();
    // With a scale of 1.5 and a text 100 wide, this gives 100 + 2 * 24 = 148. The width is raised
    // when too small and not reduced, so a later show with the same text and scale skips the
    // block.
    const int wanted = pbTip->fontMetrics().horizontalAdvance(pbTip->text()) + 2 * int(16 * s);
    if (pbTip->minimumWidth() < wanted) {
        // QRect::right() is left + width - 1, which explains the + 1 in the move below. A notice
        // at x 700, 200 wide, has right 899; grown to 240 it moves to 899 - 240 + 1 = 660 and
        // still ends at 899.
        const int right = geometry().right();
        pbTip->setMinimumWidth(wanted);
        // The panel around the text keeps its old size in this widget's layout until told.
        pbTip->parentWidget()->updateGeometry();
        // Recalculates the layout now, so that adjustSize() works with the new minimum width.
        layout()->activate();
        adjustSize();
        move(right - width() + 1, y());
    }
    scheduleCoverCheck();
    QWidget::showEvent(event);
}

void KyUpdateTipButton::clearChecked()
{
    m_seen = false;
    update();
}

void KyUpdateTipButton::paintEvent(QPaintEvent *)
{
    // Matches the hidden panel: without this the bare background would remain visible under the
    // covering window.
    if (m_covered)
        return;
    const double s = Theme::scale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(m_pressed ? Theme::Color::Pressed : Theme::Color::TipButton));
    painter.drawRoundedRect(rect(), 4 * s, 4 * s);
    if (!m_seen) {
        // Beside the centred text's measured end, whatever its language.
        const int side = int(10 * s);
        const QRect tip = pbTip->geometry();
        // The text is centred, so its end lies half its width right of the centre, rounded up:
        // centre 110 and width 101 give 110 + 51 = 161.
        const int textRight = tip.center().x() + (pbTip->fontMetrics().horizontalAdvance(pbTip->text()) + 1) / 2;
        const QPoint corner(textRight + int(4 * s), tip.top() + int(10 * s));
        painter.setBrush(Theme::color(Theme::Color::UpdateDot));
        // The radius is half the side, which turns the square into a round dot.
        painter.drawRoundedRect(QRect(corner, QSize(side, side)), 5 * s, 5 * s);
    }
}

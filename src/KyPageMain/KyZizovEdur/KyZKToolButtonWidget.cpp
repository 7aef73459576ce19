/*
 * Runs a floating button group that changes form by switching the pages of a stack and can be
 * dragged up and down inside its parent. The visible buttons of the current page give the
 * footprint, which becomes the widget's mask, so the area around them neither covers the page
 * beneath nor takes its clicks. An event filter on three of the buttons tells a drag from a click.
 * The home and return buttons both end in sigReturnZK.
 */
#include "KyZizovEdur/KyZKToolButtonWidget.h"

#include "KyZizovEdur/KyZKToolButtonWidgetForm.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

KyZKToolButtonWidget::KyZKToolButtonWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<KyZKToolButtonWidgetForm>())
{
    ui->setupUi(this);
    m_handles = {ui->showButton, ui->hideToolButton, ui->homeButton};
    for (QWidget *handle : std::as_const(m_handles))
        handle->installEventFilter(this);
    // Pages differ in their buttons, so a switch needs a new mask even when the group's size stays
    // the same.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &KyZKToolButtonWidget::updateMask);
}

KyZKToolButtonWidget::~KyZKToolButtonWidget() = default;

void KyZKToolButtonWidget::setReturnText(const QString &text)
{
    ui->returnButton->setText(text);
}

void KyZKToolButtonWidget::showEvent(QShowEvent *event)
{
    // The group opens in this form on show, whichever page was current when it was hidden.
    ui->stackedWidget->setCurrentWidget(ui->backPage);
    QWidget::showEvent(event);
    updateMask();
}

void KyZKToolButtonWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateMask();
}

QRect KyZKToolButtonWidget::footprint() const
{
    QWidget *page = ui->stackedWidget->currentWidget();
    if (!page)
        return {};
    // Laid out now: the page may have become current while the group was hidden.
    if (layout())
        layout()->activate();
    ui->stackedWidget->layout()->setGeometry(ui->stackedWidget->contentsRect());
    if (page->layout()) {
        // A layout that counts as up to date ignores activate(), so it is marked stale first.
        page->layout()->invalidate();
        page->layout()->activate();
    }
    QRect area;
    const auto children = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        // isHidden() looks at the child's own flag, so buttons still count while the whole group
        // is off screen. Children at (10, 0) sized 40x40 and (10, 50) sized 40x30 join to a 40x80
        // area.
        if (!child->isHidden())
            area |= QRect(child->mapTo(this, QPoint(0, 0)), child->size());
    }
    return area;
}

void KyZKToolButtonWidget::updateMask()
{
    const QRect area = footprint();
    if (area.isEmpty())
        clearMask();
    else
        setMask(QRegion(area));
    // Where the mask gave way, the page beneath must be drawn again. A mask's own update of the
    // parent does not reach what an opaque widget of the page covers, so the buttons of the
    // previous form stayed on the screen; a move invalidates the whole box beneath the group.
    if (isVisible()) {
        const QPoint at = pos();
        move(at + QPoint(1, 0));
        move(at);
    }
}

bool KyZKToolButtonWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_handles.contains(qobject_cast<QWidget *>(watched)))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Global positions are used because the group moves under the pointer, which would
            // shift local ones during the drag.
            setProperty("startY", mouse->globalPos().y());
            setProperty("lastPos", mouse->globalPos().y());
            setProperty("press", true);
            setProperty("isMoved", false);
        }
        break;
    }
    case QEvent::MouseMove: {
        const int y = static_cast<QMouseEvent *>(event)->globalPos().y();
        const int dy = y - property("lastPos").toInt();
        // With a drag distance of 10, a press at 500 is still a click at 505 and a drag from 510
        // on. The flag stays set until the next left press, so coming back to the start does not
        // make it a click again.
        if (qAbs(y - property("startY").toInt()) >= QApplication::startDragDistance())
            setProperty("isMoved", true);
        setProperty("lastPos", y);
        if (property("press").toBool() && property("isMoved").toBool() && parentWidget()) {
            const int top = this->y() + dy;
            // A group 300 high in a parent 1080 high may have its top from 0 to 780; a step that
            // would leave this range is dropped, not shortened.
            if (top >= 0 && top <= parentWidget()->height() - height())
                move(x(), top);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        setProperty("press", false);
        if (property("isMoved").toBool()) {
            // A drag is not a click: the button never sees this release, so lift it here.
            if (auto *button = qobject_cast<QAbstractButton *>(watched))
                button->setDown(false);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void KyZKToolButtonWidget::on_homeButton_clicked()
{
    Q_EMIT sigReturnZK();
}

void KyZKToolButtonWidget::on_hideToolButton_clicked()
{
    // The pages work in pairs: this button and showButton swap backPage and showPage, while
    // hideButton and openButton swap returnPage and openPage.
    ui->stackedWidget->setCurrentWidget(ui->showPage);
}

void KyZKToolButtonWidget::on_showButton_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->backPage);
}

void KyZKToolButtonWidget::on_openButton_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->returnPage);
}

void KyZKToolButtonWidget::on_returnButton_clicked()
{
    // The page is switched before the signal, since a receiver may hide the group at once, as the
    // devices window does.
    ui->stackedWidget->setCurrentWidget(ui->openPage);
    Q_EMIT sigReturnZK();
}

void KyZKToolButtonWidget::on_hideButton_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->openPage);
}

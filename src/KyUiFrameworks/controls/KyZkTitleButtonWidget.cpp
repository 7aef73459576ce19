/*
 * Builds a strip with a minimise and a close button, keeps both square to its height and acts on
 * their clicks. Minimising looks for a window to act on, while closing asks in a modal dialog
 * before it ends the application.
 */
#include "controls/KyZkTitleButtonWidget.h"

#include "dialogs/KyPageBlockDialog.h"
#include "overlays/KyOverlayHost.h"
#include "theme/KyLayout.h"

#include <QApplication>
#include <QResizeEvent>

namespace {
// One name gives three pictures: btn_min leads to btn_min.svg, btn_min_hover.svg and
// btn_min_pressed.svg.
QString sheet(const QString &name)
{
    const QString base = QStringLiteral(":/KyUiFrameworks/icons/%1").arg(name);
    return QStringLiteral("QPushButton{border:0px;image: url(%1.svg);}\n"
                          "QPushButton:hover{border:0px;image: url(%1_hover.svg);}\n"
                          "QPushButton:pressed{border:0px;image: url(%1_pressed.svg);}")
        .arg(base);
}
} // namespace

KyZkTitleButtonWidget::KyZkTitleButtonWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyZkTitleButtonWidget"));
    setWindowTitle(QStringLiteral("Form"));
    // Qt delivers the resize event no earlier than the first show, by which time the buttons that
    // resizeEvent uses exist.
    setFixedSize(140, 56);
    Row{fixed(button(minButton, "minButton", {}, Theme::None), 56, 56), Stretch{},
        fixed(button(closeButton, "closeButton", {}, Theme::None), 56, 56)}
        .attachTo(this);
    minButton->setCursor(Qt::PointingHandCursor);
    closeButton->setCursor(Qt::PointingHandCursor);
    minButton->setStyleSheet(sheet(QStringLiteral("btn_min")));
    closeButton->setStyleSheet(sheet(QStringLiteral("btn_close")));
    // Connects on_minButton_clicked and on_closeButton_clicked by the buttons' object names, so
    // slots and names must be changed together, and the children must exist by now.
    QMetaObject::connectSlotsByName(this);
}

void KyZkTitleButtonWidget::resizeEvent(QResizeEvent *event)
{
    const int side = event->size().height();
    minButton->setFixedSize(side, side);
    closeButton->setFixedSize(side, side);
    QWidget::resizeEvent(event);
}

void KyZkTitleButtonWidget::on_minButton_clicked()
{
    // Null when no window of the program is active; then the overlay host's main widget is used,
    // or its parent if it has one.
    QWidget *target = QApplication::activeWindow();
    if (!target) {
        QWidget *main = KyOverlayHost::instance() ? KyOverlayHost::instance()->mainWidget() : nullptr;
        target = main && main->parentWidget() ? main->parentWidget() : main;
    }
    if (target)
        target->showMinimized();
}

void KyZkTitleButtonWidget::on_closeButton_clicked()
{
    KyPageBlockDialog dialog(this);
    dialog.setText(tr("Exit central control?"), QString());
    dialog.setButtonText(tr("cancel"), tr("ok"));
    // Cancelling leaves the program running.
    if (dialog.exec() == QDialog::Accepted)
        QCoreApplication::quit();
}

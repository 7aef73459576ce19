/*
 * Shows one line of text on a picture background as a small popup window. setupUi builds the child
 * widgets, and the constructor then sets the window's own attributes and flags.
 */
#include "ToolBar/KyPopupTipsWidget.h"

#include "theme/KyTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

void KyPopupTipsWidgetForm::setupUi(QWidget *widget)
{
    widget->resize(415, 58);
    widget->setMinimumSize(415, 58);
    // Equal minimum and maximum sizes fix the bubble at 415 x 58.
    widget->setMaximumSize(415, 58);
    widget->setWindowTitle(QStringLiteral("Form"));
    widget->setStyleSheet(QStringLiteral(
        "#backWidget{border-image:url(:/images/Resources/KyRoom/images/ToolBar/arrow_board.svg);border:0px;}"));
    auto *outer = new QHBoxLayout(widget);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // Made without a parent; adding it to the layout installed on the widget gives it one.
    backWidget = new QWidget;
    backWidget->setObjectName(QStringLiteral("backWidget"));
    backWidget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(backWidget);
    auto *inner = new QVBoxLayout(backWidget);
    inner->setSpacing(0);
    // The bottom margin lifts the centred text slightly.
    inner->setContentsMargins(0, 0, 0, 5);
    label = new QLabel;
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(Theme::sheet(u"font-size: 20px;color: @PopupTipText;"));
    label->setAlignment(Qt::AlignCenter);
    label->setText(KyPopupTipsWidget::tr("开启后可共享HDMI接入的视频画面"));
    inner->addWidget(label);
}

KyPopupTipsWidget::KyPopupTipsWidget(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // A popup is a window of its own even with a parent, and a press outside closes it.
    setWindowFlags(windowFlags() | Qt::Popup);
}

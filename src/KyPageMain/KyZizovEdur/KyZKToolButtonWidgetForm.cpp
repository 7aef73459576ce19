/*
 * Builds a fixed 250 by 164 group of buttons as four pages in one stacked widget, and in each page
 * a leading stretch pushes the buttons against the right side. setupUi makes the pages with their
 * buttons, puts the stack into the outer layout, then sets styles and icons. The slots are
 * connected last, by object name, so the names given here are part of the contract with the widget
 * class.
 */
#include "KyZizovEdur/KyZKToolButtonWidgetForm.h"

#include "theme/KyLayout.h"
#include "theme/KySvg.h"

#include <QStackedWidget>

namespace {
// Asks for 80 by 80 pixels, twice the 40 by 40 icon size that setupUi sets on the buttons using
// it, which leaves detail for a high-density screen.
QIcon icon(const char *resource)
{
    return QIcon(KySvg::pixmap(QString::fromLatin1(resource), QSize(80, 80)));
}
} // namespace

void KyZKToolButtonWidgetForm::setupUi(QWidget *widget)
{
    using namespace Layout;
    // A name the caller has already set is kept, since style sheets or lookups may depend on it.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("KyZKToolButtonWidget"));
    widget->setWindowTitle(QStringLiteral("Form"));
    // The tallest page sets the height: two buttons of 80 make 160, which fits in 164. The widest
    // button, 206 plus the right margin of 10, fits in 250.
    widget->setFixedSize(250, 164);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    make(stackedWidget, "stackedWidget");
    stackedWidget->addWidget(Layout::widget(openPage, "openPage", Theme::None,
        Row{Stretch{},
            Aligned{fixed(button(openButton, "openButton", QString(), Theme::None), 80, 80), Qt::AlignVCenter}}));
    stackedWidget->addWidget(Layout::widget(backPage, "backPage", Theme::None,
        Row{Stretch{},
            fixed(Layout::widget(bcakWidget, "bcakWidget", Theme::None,
                      Column{fixed(button(homeButton, "homeButton", QString(), Theme::None), 84, 80),
                          fixed(button(hideToolButton, "hideToolButton", QString(), Theme::None), 84, 80)}),
                84, 160)}));
    stackedWidget->addWidget(Layout::widget(showPage, "showPage", Theme::None,
        Row{Stretch{},
            Aligned{fixed(button(showButton, "showButton", QString(), Theme::None), 84, 84), Qt::AlignVCenter}}));
    stackedWidget->addWidget(Layout::widget(returnPage, "returnPage", Theme::None,
        Column{Stretch{},
            Row{Stretch{}, fixed(button(returnButton, "returnButton", tr("返回中控"), Theme::None), 206, 72)}, Space{8},
            Row{Stretch{}, button(hideButton, "hideButton", tr("收起"), Theme::None)}, Stretch{}}));

    Column{Name{"verticalLayout_2"}, Margins{0, 0, 10, 0}, Spacing{0}, stackedWidget}.attachTo(widget);

    openButton->setStyleSheet(QStringLiteral("border:0px;\nimage: url(:/zkdevices/imgs/btn_open_return.svg);"));
    // The id selector keeps the picture on the box itself. Without it the two buttons inside would
    // inherit the style and draw the picture again.
    bcakWidget->setStyleSheet(QStringLiteral("#bcakWidget{image: url(:/zkdevices/imgs/btn_back.svg);}"));
    homeButton->setStyleSheet(QStringLiteral("border:0px;background: transparent;"));
    homeButton->setIcon(icon(":/zkdevices/imgs/btn_home.svg"));
    homeButton->setIconSize(QSize(40, 40));
    hideToolButton->setStyleSheet(QStringLiteral("border:0px;background: transparent;"));
    hideToolButton->setIcon(icon(":/zkdevices/imgs/btn_hided.svg"));
    hideToolButton->setIconSize(QSize(40, 40));
    showButton->setStyleSheet(QStringLiteral("border:0px;\nimage: url(:/zkdevices/imgs/btn_open.svg);"));
    returnButton->setStyleSheet(QStringLiteral(
        "border:0px;\nborder-image: url(:/zkdevices/imgs/btn_return_zk.svg);\nfont-size: 20px;\ncolor:white;"));
    hideButton->setMinimumSize(88, 48);
    hideButton->setStyleSheet(QStringLiteral(
        "border:0px;\nborder-image: url(:/zkdevices/imgs/btn_hide.svg);\ncolor:white;\nfont-size:14px;"));
    // Must come after the layout is attached: it looks for children of the widget by object name,
    // so that homeButton finds on_homeButton_clicked. A renamed object loses its slot without a
    // compile error.
    QMetaObject::connectSlotsByName(widget);
}

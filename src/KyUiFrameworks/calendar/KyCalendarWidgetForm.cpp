/*
 * Builds the popup's widget tree, stores each child in the form's members and styles them with one
 * sheet. The left side holds the arrow row above the month grid, the right side the time label
 * above the two wheels, and a footer holds Cancel and OK. Object names tie the parts together,
 * since the style sheet selects by them.
 */
#include "calendar/KyCalendarWidgetForm.h"
#include "theme/KyTheme.h"

#include "calendar/KyCalendar.h"
#include "calendar/RollingUI.h"
#include "theme/KyLayout.h"

#include <QDateEdit>

namespace {
QPushButton *arrow(QPushButton *&member, const char *name, const char *icon)
{
    // This call fills the member reference, so it has to come before the icon calls that use the
    // pointer.
    Layout::fixed(Layout::button(member, name, {}, Theme::None), 42, 42);
    member->setIcon(QIcon(QStringLiteral(":/KyLive/icons/%1.svg").arg(QLatin1String(icon))));
    member->setIconSize(QSize(24, 24));
    return member;
}
} // namespace

void KyCalendarWidgetForm::setupUi(QWidget *popup)
{
    using namespace Layout;
    // A name the caller has already given the popup is kept.
    if (popup->objectName().isEmpty())
        popup->setObjectName(QStringLiteral("KyCalendarWidget"));
    popup->resize(717, 475);

    // Created ahead of the tree because the tree takes the bare pointer, which is null until this
    // call.
    make(dateEdit, "dateEdit");
    // The field serves only as a year and month caption: the user can't type in it, and the arrow
    // buttons beside it do the stepping.
    dateEdit->setReadOnly(true);
    dateEdit->setFrame(false);
    dateEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    dateEdit->setDisplayFormat(QStringLiteral("yyyy-MM"));
    dateEdit->setAlignment(Qt::AlignCenter);

    // The outer margin of 9 leaves a border around the inner panel, which carries the background
    // and the rounded corners. The right column's fixed width of 274 is the sum of its contents:
    // two wheels of 127 and side margins of 10 each. Change one of these numbers and the others
    // have to follow. The grid and the date field take the stretch, so they absorb the width and
    // height the fixed parts leave.
    Column{Margins{9},
        Layout::widget(widget, "widget", Theme::None,
            Column{Row{Column{Margins{16, 10, 16, 10},
                           Row{arrow(btnLeftYear, "btnLeftYear", "doubleLeftArrow"),
                               arrow(btnLeftMonth, "btnLeftMonth", "leftArrow"), Stretched{dateEdit, 1},
                               arrow(btnRightMonth, "btnRightMonth", "rightArrow"),
                               arrow(btnRightYear, "btnRightYear", "doubleRightArrow")},
                           Stretched{make(widgetCalendar, "widgetCalendar"), 1}},
                       fixedWidth(Layout::widget(widget_5, "widget_5", Theme::None,
                                      Column{Margins{10, 0, 10, 0},
                                          fixedHeight(Layout::label(labelTime, "labelTime", Theme::None,
                                                          QStringLiteral("10:10"), Qt::AlignCenter),
                                              42),
                                          Row{fixedWidth(make(widgetHour, "widgetHour"), 127),
                                              fixedWidth(make(widgetMinute, "widgetMinute"), 127)}}),
                           274)},
                fixedHeight(Layout::widget(widget_4, "widget_4", Theme::None,
                                Row{Margins{0, 0, 20, 0}, Spacing{20}, Stretch{},
                                    fixed(button(btnCancel, "btnCancel", tr("取消"), Theme::None), 120, 40),
                                    fixed(button(btnOk, "btnOk", tr("确定"), Theme::None), 120, 40)}),
                    61)})}
        .attachTo(popup);
    // Each # selector must match an object name given above, or its rule silently stops applying.
    // The literal broken after "background:@" is joined by the compiler, so the colour name that
    // follows stays whole.
    widget->setStyleSheet(Theme::sheet(QStringLiteral(
        "#widget{background:@Panel;border:1px solid @PanelBorder;border-radius:4px;}"
        "#btnLeftYear,#btnLeftMonth,#btnRightMonth,#btnRightYear{border:none;background:transparent;border-radius:4px;}"
        "#btnLeftYear:pressed,#btnLeftMonth:pressed,#btnRightMonth:pressed,#btnRightYear:pressed{background:@"
        "PanelPressed;}"
        "#dateEdit{background:transparent;border:none;color:@Text;font-size:20px;}"
        "#widget_5{border:none;border-left:1px solid @RowLine;}"
        "#labelTime{font-size:20px;color:@TextBright;}"
        "#widget_4{border:none;border-top:1px solid @RowLine;}"
        "#btnCancel{background:@Field;border:none;border-radius:4px;font-size:18px;color:@Text;}"
        "#btnCancel:pressed{background:@FieldPressed;}"
        "#btnOk{background:@Action;border:none;border-radius:4px;font-size:18px;color:@Text;}"
        "#btnOk:pressed{background:@AccentPressed;}")));
}

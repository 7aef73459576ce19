/*
 * Builds the remote calendar's form inside a given widget and fills the KyCalendarFrame with
 * pointers to its parts. setupRemoteCalendarForm creates the buttons and labels, nests them in
 * layouts and sets one style sheet on the whole calendar. applyRemoteCalendarStyle then adjusts
 * single parts, so it must be called afterwards, when the frame's pointers are set.
 */
#include "KyRemoteCalendarForm.h"

#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QLabel>
#include <QPushButton>

void setupRemoteCalendarForm(QWidget *calendar, KyCalendarFrame &ui, const std::array<QString, 7> &weekNames,
    const KyRemoteCalendarFormOptions &options)
{
    using namespace Layout;
    calendar->resize(options.size);
    // The buttons and weekday labels must exist before the layout expression below, which takes
    // their pointers as they are at that moment.
    ui.makeButtons({20, 20}, {25, 25});
    ui.btn_LastYear->setText(QStringLiteral("《"));
    ui.btn_NextYear->setText(QStringLiteral("》"));
    ui.btn_LastMonth->setIcon(QIcon(QStringLiteral(":/kyremote/images/calendar_month_left.svg")));
    ui.btn_NextMonth->setIcon(QIcon(QStringLiteral(":/kyremote/images/calendar_month_right.svg")));
    ui.btn_LastMonth->setIconSize({25, 25});
    ui.btn_NextMonth->setIconSize({25, 25});
    // Seven labels of 59 px with gaps of 4 px need 7 * 59 + 6 * 4 = 437 px; the expanding spacers
    // at both ends share the rest of the row.
    ui.makeWeekLabels(weekNames, 59, 30);
    QLabel *&hint = ui.lab_YearMonthHint;
    Column{Name{"verticalLayout_2"}, Spacing{0}, Margins{6},
        widget(ui.CalendarBg, "CalendarBg", Theme::None,
            Column{Name{"verticalLayout_3"}, Spacing{options.columnSpacing}, Margins{options.columnMargin},
                fixedHeight(widget(ui.widgetTitle, "widgetTitle", Theme::None,
                                Row{Name{"horizontalLayout_2"}, Spacing{30}, Margins{0},
                                    Spacer{40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                                    Row{Name{"horizontalLayout"}, Spacing{14}, ui.btn_LastYear, ui.btn_LastMonth},
                                    Spacer{46, 20, QSizePolicy::Fixed, QSizePolicy::Minimum},
                                    label(hint, "lab_YearMonthHint", Theme::None, options.placeholder, Qt::AlignCenter),
                                    Spacer{46, 20, QSizePolicy::Fixed, QSizePolicy::Minimum},
                                    Row{Name{"horizontalLayout_4"}, Spacing{14}, ui.btn_NextMonth, ui.btn_NextYear},
                                    Spacer{40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}}),
                    34),
                fixedHeight(widget(ui.widgetWeek, "widgetWeek", Theme::None,
                                Row{Name{"horizontalLayout_3"}, Spacing{4}, Margins{0, 0, 0, options.weekBottomMargin},
                                    Spacer{40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}, ui.lab_Day[0],
                                    ui.lab_Day[1], ui.lab_Day[2], ui.lab_Day[3], ui.lab_Day[4], ui.lab_Day[5],
                                    ui.lab_Day[6], Spacer{40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}}),
                    options.weekHeight),
                ui.makeDays(options.centredDays)})}
        .attachTo(calendar);
    // hint and CalendarBg are filled in while the layout expression is built, so they can be used
    // only from here on.
    hint->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The 34 px match the fixed height of the title row. The 80 px are also the lower limit that
    // KyRemoteCalendar::setCurrentDateTime keeps when it widens the title.
    hint->setMinimumSize(80, 34);
    ui.CalendarBg->setAttribute(Qt::WA_StyledBackground);
    const QString outline = options.buttonOutline ? QStringLiteral("outline:none;") : QString();
    // The selectors work by object name, so they have to match the names given above and in
    // makeButtons. The 14 px rule for the year buttons follows the shared 18 px rule and wins
    // because it is later and equally specific. The %1 is replaced once Theme::sheet has returned
    // the text, with the outline rule or with nothing.
    calendar->setStyleSheet(Theme::sheet(
        u"#CalendarBg{background:@CourseBackdrop;border-radius:0px;}"
        "#lab_YearMonthHint{font-family:\"Microsoft YaHei\";font-size:13px;color:@Text;}"
        "#btn_LastMonth,#btn_NextMonth,#btn_LastYear,#btn_NextYear{border:none;font-size:18px;color:@Text;"
        "font-weight:500;background:transparent;%1}"
        "#btn_LastMonth:hover,#btn_NextMonth:hover,#btn_LastYear:hover,#btn_NextYear:hover{color:@CalendarHighlight;}"
        "#btn_LastYear,#btn_NextYear{font-size:14px;}"
        "#widgetWeek QLabel{font-family:\"微软雅黑\";font-size:10px;color:@Text;font-weight:500;}")
                                .arg(outline));
}

void applyRemoteCalendarStyle(KyCalendarFrame &ui)
{
    // An explicit hide lasts when the calendar itself is shown, and hidden buttons take no room in
    // the row. Only the month buttons remain visible on either side of the title.
    ui.btn_LastYear->hide();
    ui.btn_NextYear->hide();
    // A sheet set on the widget itself overrides the calendar's sheet, so the title goes from 13
    // to 18 px. The two texts form one rule: the first opens the brace and the second closes it,
    // and the spaces between them have no effect.
    ui.lab_YearMonthHint->setStyleSheet(Theme::sheet(u"QWidget#lab_YearMonthHint{color: @Text;font-size: 18px;")
        + QString(36, QLatin1Char(' ')) + QStringLiteral("font-family: \"Microsoft Yahei\";font-weight: 400;}"));
    ui.widgetTitle->setStyleSheet(QStringLiteral("QWidget#widgetTitle{border:0px;}"));
    ui.widgetWeek->setStyleSheet(
        Theme::sheet(u"QWidget#widgetWeek{border:none;border-bottom:1 px solid @CalendarWeekLine;}"));
    // These sheets likewise replace the 10 px and weight 500 that the calendar's sheet gives the
    // weekday labels.
    for (QLabel *label : ui.lab_Day)
        label->setStyleSheet(
            Theme::sheet(u"QLabel{color: @Text;font-size: 18px;font-weight: 400;font-family: \"Microsoft Yahei\";}"));
}

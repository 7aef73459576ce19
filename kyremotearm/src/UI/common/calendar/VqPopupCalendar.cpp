#include "VqPopupCalendar.h"

#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QLabel>
#include <QPushButton>

VqPopupCalendarItem::VqPopupCalendarItem(QWidget *parent) : KyCalendarCell(parent)
{
    using namespace Layout;
    setWindowTitle(tr("Form"));
    resize(73, 66);
    Column{Name{"verticalLayout"}, Spacing{0}, Margins{0},
        widget(m_background, "CalendarItemBg", Theme::None,
            Column{Name{"verticalLayout_2"}, Spacing{0}, Margins{0},
                Row{Name{"horizontalLayout"}, Spacing{0}, Spacer{13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                    fixed(label(m_time, "labelTime", Theme::None, QStringLiteral("1"), Qt::AlignCenter), 40, 40),
                    Spacer{13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}}})}
        .attachTo(this);
    m_background->setLayoutDirection(Qt::RightToLeft);
    setFixedSize(48, 48);
}

void VqPopupCalendarItem::restyle()
{
    if (!m_time)
        return;
    const QString radius = QStringLiteral("border-radius: %1px;").arg(4);
    if (selected)
        m_time->setStyleSheet(
            Theme::sheet(u"QLabel#labelTime{color: @Text;font-size: 18px;background: @Action;%1}").arg(radius));
    else if (today)
        m_time->setStyleSheet(Theme::sheet(u"QLabel#labelTime{color: @Text;border:1px solid @Action;")
            + QString(36, QLatin1Char(' ')) + QStringLiteral("%1font-size: 18px;}").arg(radius));
    else if (monType == 0)
        m_time->setStyleSheet(Theme::sheet(u"QLabel#labelTime{color: @Text;font-size: 18px;border-radius: 4px;}"));
    else
        m_time->setStyleSheet(
            Theme::sheet(u"QLabel#labelTime{color: @CalendarDayDisabled;font-size: 18px;border-radius: 4px;}"));
}

VqPopupCalendar::VqPopupCalendar(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("VqPopupCalendar"));
    setWindowTitle(tr("Form"));
    setFixedSize(420, 400);
    ui.makeButtons({24, 24}, {18, 24});
    ui.makeWeekLabels({tr("SUN"), tr("MON"), tr("TUE"), tr("WED"), tr("THU"), tr("FRI"), tr("SAT")}, 0, 0);
    for (QLabel *label : ui.lab_Day)
        label->setFixedSize(40, 40);
    QLabel *&hint = ui.lab_YearMonthHint;
    Column{Name{"verticalLayout_2"}, Spacing{0}, Margins{0},
        widget(ui.CalendarBg, "CalendarBg", Theme::None,
            Column{Name{"verticalLayout"}, Spacing{0}, Margins{10},
                fixedHeight(widget(ui.widgetTitle, "widgetTitle", Theme::None,
                                Row{Name{"horizontalLayout_4"}, Spacing{0}, Margins{0, 10, 0, 10},
                                    Spacer{20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum},
                                    Row{Name{"horizontalLayout_2"}, ui.btn_LastYear,
                                        Spacer{30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum}, ui.btn_LastMonth,
                                        Spacer{76, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                                        fixed(label(hint, "lab_YearMonthHint", Theme::None,
                                                  QStringLiteral("2023年  8月"), Qt::AlignCenter),
                                            120, 33),
                                        Spacer{76, 13, QSizePolicy::Expanding, QSizePolicy::Minimum}, ui.btn_NextMonth,
                                        Spacer{30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum}, ui.btn_NextYear},
                                    Spacer{20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum}}),
                    60),
                fixedHeight(widget(ui.widgetWeek, "widgetWeek", Theme::None,
                                Row{Name{"horizontalLayout_3"}, Spacing{18}, Margins{0},
                                    Spacer{20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}, ui.lab_Day[0],
                                    ui.lab_Day[1], ui.lab_Day[2], ui.lab_Day[3], ui.lab_Day[4], ui.lab_Day[5],
                                    ui.lab_Day[6], Spacer{20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}}),
                    30),
                ui.makeDays(true, 4),
                fixedHeight(widget(m_todayRow, "widgetToday", Theme::None,
                                Row{Name{"horizontalLayout_5"}, Spacing{0}, Margins{0, 0, 20, 0},
                                    Spacer{391, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                                    button(m_today, "btnToday", tr("今天"), Theme::None),
                                    Spacer{10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum}}),
                    30),
                Spacer{20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding}})}
        .attachTo(this);
    ui.CalendarBg->setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(Theme::sheet(
        u"#CalendarBg{background:@Panel;border-radius:4px;border:1px solid @PanelBorder;}"
        "#lab_YearMonthHint{font-family:\"Microsoft YaHei\";font-size:20px;color:@Text;}"
        "#btn_LastMonth{image:url(':/kyremote/images/last_month.svg');background:transparent;outline:none;border:none;}"
        "#btn_NextMonth{image:url(':/kyremote/images/next_month.svg');background:transparent;outline:none;border:none;}"
        "#btn_LastYear{image:url(':/kyremote/images/last_year.svg');background:transparent;outline:none;border:none;}"
        "#btn_NextYear{image:url(':/kyremote/images/next_year.svg');background:transparent;outline:none;border:none;}"
        "#widgetWeek QLabel{font-family:\"微软雅黑\";font-size:10px;color:@Text;font-weight:500;}"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    hint->setStyleSheet(Theme::sheet(u"QWidget#lab_YearMonthHint{color: @Text;font-size: 20px;")
        + QString(36, QLatin1Char(' ')) + QStringLiteral("font-family: \"Microsoft Yahei\";font-weight: 400;}"));
    ui.widgetTitle->setStyleSheet(QStringLiteral("QWidget#widgetTitle{border:0px;}"));
    ui.widgetWeek->setStyleSheet(
        Theme::sheet(u"QWidget#widgetWeek{border:none;border-bottom:1 px solid @CalendarWeekLine;}"));
    for (QLabel *label : ui.lab_Day)
        label->setStyleSheet(Theme::sheet(u"QLabel{color: @Text;font-size: 16px;font-weight: 400;font-family: "
                                          "\"Microsoft Yahei\";color: @CalendarWeekday;}"));
    m_today->setStyleSheet(
        Theme::sheet(u"QPushButton{width: 80px;height: 35px;border-radius: 3px;background: @CalendarChosen;")
        + QString(24, QLatin1Char(' '))
        + Theme::sheet(u"font-size: 18px;font-family:\"Microsoft YaHei\";font-weight: 400;color: @Text;}"));
    m_todayRow->hide();
    ui.gridLayoutDays->setHorizontalSpacing(10);
    ui.gridLayoutDays->setVerticalSpacing(8);
    creatCalendarItems();
    initCalendarProperty();
    const QDate today = QDate::currentDate();
    setCurrentDateTime(today.year(), today.month(), today.day(), true);
    connect(ui.btn_LastMonth, &QPushButton::pressed, this, &VqPopupCalendar::onLastMonthClicked);
    connect(ui.btn_NextMonth, &QPushButton::pressed, this, &VqPopupCalendar::onNextMonthClicked);
    connect(ui.btn_LastYear, &QPushButton::pressed, this, &VqPopupCalendar::slotBtnLastYear);
    connect(ui.btn_NextYear, &QPushButton::pressed, this, &VqPopupCalendar::slotBtnNextYear);
    connect(m_today, &QPushButton::pressed, this, &VqPopupCalendar::onGoToday);
}

VqPopupCalendar::~VqPopupCalendar() = default;

void VqPopupCalendar::creatCalendarItems()
{
    for (VqPopupCalendarItem *cell : ui.makeCells<VqPopupCalendarItem>(this, 48, 48)) {
        items.append(cell);
        connect(cell, &KyCalendarCell::sigMouseClick, this, &VqPopupCalendar::slotMouseClickDay);
    }
}

void VqPopupCalendar::setCurrentDateTime(int y, int m, int d, const bool &)
{
    initCalendarProperty();
    initCleanCourseDate();
    CVqCalendarI::setCurrentDateTime(y, m, d, true);
    const QList<CellDate> cells = cellDates(y, m);
    for (int i = 0; i < cells.size() && i < items.size(); ++i) {
        setDayHaveCourse(i, cells.at(i).date.year(), cells.at(i).date.month(), cells.at(i).date.day());
        items.at(i)->setMonthType(cells.at(i).monType);
    }
    ui.lab_YearMonthHint->setText(tr("%1-%2").arg(y).arg(m));
    if (!m_stepping)
        Q_EMIT sigClicked(QDate(y, m, d), m_courseType);
    m_stepping = false;
}

void VqPopupCalendar::loadCourseDate(const QList<CalendarClassStruct *> &courses)
{
    m_courses = courses;
    setCurrentDateTime(year, month, day, true);
}

void VqPopupCalendar::initCleanCourseDate()
{
    for (CVqCalendarItemI *cell : items)
        cell->setClassTotal(0);
}

void VqPopupCalendar::setDayHaveCourse(int index, int y, int m, int d)
{
    for (const CalendarClassStruct *course : m_courses)
        if (course && course->year == y && course->month == m && course->day == d)
            if (CVqCalendarItemI *cell = items.value(index))
                cell->setClassTotal(course->classTotal);
}

void VqPopupCalendar::slotMouseClickDay(int nIndex, int nMonth)
{
    m_courseType = 0;
    selectCell(nIndex, nMonth);
}

void VqPopupCalendar::onGoToday()
{
    m_courseType = 0;
    const QDate today = QDate::currentDate();
    setCurrentDateTime(today.year(), today.month(), today.day(), true);
}

void VqPopupCalendar::onLastMonthClicked()
{
    m_stepping = true;
    stepMonth(-1);
}

void VqPopupCalendar::onNextMonthClicked()
{
    m_stepping = true;
    stepMonth(1);
}

void VqPopupCalendar::slotBtnLastYear()
{
    m_stepping = true;
    stepYear(-1);
}

void VqPopupCalendar::slotBtnNextYear()
{
    m_stepping = true;
    stepYear(1);
}

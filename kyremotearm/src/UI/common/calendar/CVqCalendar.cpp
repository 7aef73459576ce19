#include "CVqCalendar.h"

#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QLabel>
#include <QPushButton>

CVqCalendarItem::CVqCalendarItem(QWidget *parent) : KyCalendarCell(parent)
{
    using namespace Layout;
    setWindowTitle(tr("Form"));
    resize(44, 43);
    setStyleSheet(QStringLiteral("QLabel{font-family:\"微软雅黑\";font-size:12px;}"));
    Column{Name{"verticalLayout"}, Spacing{0}, Margins{0},
        widget(m_background, "CalendarItemBg", Theme::None,
            Column{Name{"verticalLayoutItem"}, Spacing{0}, Margins{0},
                Row{Name{"horizontalLayout_2"},
                    label(m_time, "labelTime", Theme::None, QStringLiteral("1"), Qt::AlignCenter)}})}
        .attachTo(this);
    m_background->setLayoutDirection(Qt::RightToLeft);
    m_background->setAttribute(Qt::WA_StyledBackground);
}

void CVqCalendarItem::restyle()
{
    if (!m_background)
        return;
    const QString radius = QStringLiteral("border-radius: %1px;").arg(width() / 2);
    if (selected) {
        m_background->setStyleSheet(Theme::sheet(u"#CalendarItemBg {background: @CalendarHighlight;%1}").arg(radius));
        m_time->setStyleSheet(Theme::sheet(u"#labelTime{color: @Text;} #labelTime:disabled{color: @RemoteTextGrey;}"));
    } else if (today) {
        m_background->setStyleSheet(QStringLiteral("#CalendarItemBg{background: transparent;%1}").arg(radius));
        m_time->setStyleSheet(
            Theme::sheet(u"#labelTime{color: @CalendarTodayText;} #labelTime:disabled{color: @RemoteTextGrey;}"));
    } else {
        m_background->setStyleSheet(QStringLiteral("#CalendarItemBg {background: transparent;%1}").arg(radius));
        m_time->setStyleSheet(Theme::sheet(u"#labelTime{color: @LightCalendarText;} #labelTime:disabled{color: %1;}")
                                  .arg(hover ? QString::fromLatin1(Theme::Color::RemoteTextDark)
                                             : QString::fromLatin1(Theme::Color::RemoteTextGrey)));
    }
}

CVqCalendar::CVqCalendar(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("CVqCalendar"));
    setWindowTitle(tr("Form"));
    resize(334, 286);
    ui.makeButtons({20, 20}, {20, 20});
    ui.btn_LastYear->setText(QStringLiteral("《"));
    ui.btn_LastMonth->setText(QStringLiteral("<"));
    ui.btn_NextMonth->setText(QStringLiteral(">"));
    ui.btn_NextYear->setText(QStringLiteral("》"));
    ui.makeWeekLabels({tr("SUN"), tr("MON"), tr("TUE"), tr("WED"), tr("THU"), tr("FRI"), tr("SAT")}, 32, 0);
    QLabel *&hint = ui.lab_YearMonthHint;
    Column{Name{"verticalLayout_2"}, Spacing{0}, Margins{6},
        widget(ui.CalendarBg, "CalendarBg", Theme::None,
            Column{Name{"verticalLayout_3"}, Spacing{10}, Margins{4, 4, 4, 10},
                fixedHeight(widget(ui.widgetTitle, "widgetTitle", Theme::None,
                                Row{Name{"horizontalLayout_2"}, Spacing{30}, Margins{0},
                                    Spacer{40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                                    Row{Name{"horizontalLayout"}, Spacing{14}, ui.btn_LastYear, ui.btn_LastMonth},
                                    label(hint, "lab_YearMonthHint", Theme::None, QStringLiteral("2016年12月"),
                                        Qt::AlignCenter),
                                    Row{Name{"horizontalLayout_4"}, Spacing{14}, ui.btn_NextMonth, ui.btn_NextYear},
                                    Spacer{40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}}),
                    34),
                fixedHeight(widget(ui.widgetWeek, "widgetWeek", Theme::None,
                                Row{Name{"horizontalLayout_3"}, Spacing{4}, Margins{0},
                                    Spacer{40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}, ui.lab_Day[0],
                                    ui.lab_Day[1], ui.lab_Day[2], ui.lab_Day[3], ui.lab_Day[4], ui.lab_Day[5],
                                    ui.lab_Day[6], Spacer{40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}}),
                    20),
                ui.makeDays(false)})}
        .attachTo(this);
    hint->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    hint->setMinimumWidth(76);
    ui.CalendarBg->setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(Theme::sheet(
        u"#CalendarBg{background:@LightCalendarBackground;border-radius:5px;}"
        "#lab_YearMonthHint{font-family:\"Microsoft YaHei\";font-size:13px;color:@RemoteTextDark;}"
        "#btn_LastYear,#btn_LastMonth,#btn_NextMonth,#btn_NextYear{border:none;font-size:18px;"
        "color:@LightCalendarArrow;"
        "font-weight:500;background:transparent;}"
        "#btn_LastYear:hover,#btn_LastMonth:hover,#btn_NextMonth:hover,#btn_NextYear:hover{color:@CalendarHighlight;}"
        "#btn_LastYear,#btn_NextYear{font-size:14px;}"
        "#widgetWeek QLabel{font-family:\"微软雅黑\";font-size:10px;color:@LightCalendarWeekday;font-weight:500;}"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    creatCalendarItems();
    initCalendarProperty();
    const QDate today = QDate::currentDate();
    setCurrentDateTime(today.year(), today.month(), today.day(), true);
    connect(ui.btn_LastMonth, &QPushButton::clicked, this, &CVqCalendar::onLastMonthClicked);
    connect(ui.btn_NextMonth, &QPushButton::clicked, this, &CVqCalendar::onNextMonthClicked);
    connect(ui.btn_LastYear, &QPushButton::clicked, this, &CVqCalendar::slotBtnLastYear);
    connect(ui.btn_NextYear, &QPushButton::clicked, this, &CVqCalendar::slotBtnNextYear);
    setFixedSize(280, 300);
}

CVqCalendar::~CVqCalendar() = default;

void CVqCalendar::creatCalendarItems()
{
    ui.gridLayoutDays->setSpacing(8);
    for (CVqCalendarItem *cell : ui.makeCells<CVqCalendarItem>(this, 28, 28)) {
        items.append(cell);
        connect(cell, &KyCalendarCell::sigMouseClick, this, &CVqCalendar::slotMouseClickDay);
    }
}

void CVqCalendar::setCurrentDateTime(int y, int m, int d, const bool &notify)
{
    initCalendarProperty();
    CVqCalendarI::setCurrentDateTime(y, m, d, notify);
    ui.lab_YearMonthHint->setText(tr("%1Y%2M").arg(y).arg(m));
    if (notify)
        Q_EMIT sigClicked(QDate(y, m, d));
}

void CVqCalendar::slotMouseClickDay(int nIndex, int nMonth)
{
    selectCell(nIndex, nMonth);
}

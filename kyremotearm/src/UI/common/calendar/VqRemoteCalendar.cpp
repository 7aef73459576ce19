#include "VqRemoteCalendar.h"

#include "KyRemoteCalendarForm.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

VqRemoteCalendarItem::VqRemoteCalendarItem(QWidget *parent) : KyCalendarCell(parent)
{
    using namespace Layout;
    setWindowTitle(tr("Form"));
    resize(74, 76);
    setStyleSheet(QStringLiteral("QLabel{font-family:\"微软雅黑\";font-size:12px;}"));
    Column{Name{"verticalLayout"}, Spacing{0}, Margins{0},
        widget(m_background, "CalendarItemBg", Theme::None,
            Column{Name{"verticalLayout_2"}, Spacing{0}, Margins{0},
                Row{Name{"horizontalLayout"}, Spacer{13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                    fixed(label(m_time, "labelTime", Theme::None, QStringLiteral("1"), Qt::AlignCenter), 33, 33),
                    Spacer{13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}},
                Row{Name{"horizontalLayout_2"}, Spacer{13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                    fixed(label(m_class, "labelClass", Theme::None, QStringLiteral("1节"), Qt::AlignCenter), 37, 14),
                    Spacer{13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}}})}
        .attachTo(this);
    m_background->setLayoutDirection(Qt::RightToLeft);
    setFixedSize(50, 48);
    m_class->hide();
}

void VqRemoteCalendarItem::setClassTotal(int total)
{
    CVqCalendarItemI::setClassTotal(total);
    m_class->setText(tr("%1节").arg(total));
    m_class->setVisible(total > 0);
}

void VqRemoteCalendarItem::restyle()
{
    if (!m_time || !m_class)
        return;
    const QString radius = QStringLiteral("border-radius: %1px;").arg(m_time->width() / 2);
    m_class->setStyleSheet(
        Theme::sheet(u"QLabel{border-radius: 12px;font-size: 14px;color: @Text;font-family: \"Microsoft YaHei\";}"));
    if (selected)
        m_time->setStyleSheet(
            Theme::sheet(u"QLabel#labelTime{color: @Text;font-size: 18px;background: @CalendarChosen;%1}").arg(radius)
            + QString(32, QLatin1Char(' ')) + Theme::sheet(u"#labelTime:disabled{color: @RemoteTextGrey;}"));
    else if (today)
        m_time->setStyleSheet(Theme::sheet(u"#labelTime{color: @Text;border:1px solid @CalendarChosen;")
            + QString(36, QLatin1Char(' ')) + QStringLiteral("%1font-size: 18px;}").arg(radius)
            + QString(37, QLatin1Char(' ')) + Theme::sheet(u"#labelTime:disabled{color: @RemoteTextGrey;}"));
    else
        m_time->setStyleSheet(Theme::sheet(u"#labelTime{color: @Text;font-size: 18px;}") + QString(40, QLatin1Char(' '))
            + QStringLiteral("#labelTime:disabled{color: %1;}")
                  .arg(hover ? Theme::Color::RemoteTextDark : Theme::Color::RemoteTextGrey));
}

VqRemoteCalendar::VqRemoteCalendar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VqRemoteCalendar"));
    setWindowTitle(tr("Form"));
    KyRemoteCalendarFormOptions options;
    options.size = {512, 286};
    options.columnSpacing = 10;
    options.columnMargin = 10;
    options.weekHeight = 30;
    options.weekBottomMargin = 0;
    options.placeholder = QStringLiteral("2016-12");
    options.centredDays = true;
    options.buttonOutline = false;
    setupRemoteCalendarForm(this, ui, {tr("日"), tr("一"), tr("二"), tr("三"), tr("四"), tr("五"), tr("六")}, options);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    applyRemoteCalendarStyle(ui);
    creatCalendarItems();
    initCalendarProperty();
    const QDate today = QDate::currentDate();
    setCurrentDateTime(today.year(), today.month(), today.day(), true);
    connect(ui.btn_LastMonth, &QPushButton::pressed, this, &VqRemoteCalendar::onLastMonthClicked);
    connect(ui.btn_NextMonth, &QPushButton::pressed, this, &VqRemoteCalendar::onNextMonthClicked);
    connect(ui.btn_LastYear, &QPushButton::pressed, this, &VqRemoteCalendar::slotBtnLastYear);
    connect(ui.btn_NextYear, &QPushButton::pressed, this, &VqRemoteCalendar::slotBtnNextYear);
    connect(&m_clickTimer, &QTimer::timeout, this, &VqRemoteCalendar::slotTimerCanClick);
    setMinimumSize(475, 480);
}

VqRemoteCalendar::~VqRemoteCalendar() = default;

void VqRemoteCalendar::creatCalendarItems()
{
    ui.gridLayoutDays->setSpacing(8);
    m_cells = ui.makeCells<VqRemoteCalendarItem>(this, 56, 51);
    for (VqRemoteCalendarItem *cell : m_cells) {
        items.append(cell);
        connect(cell, &KyCalendarCell::sigMouseClick, this, &VqRemoteCalendar::slotMouseClickDay);
    }
}

void VqRemoteCalendar::setCurrentDateTime(int y, int m, int d, const bool &notify)
{
    initCalendarProperty();
    initCleanCourseDate();
    CVqCalendarI::setCurrentDateTime(y, m, d, notify);
    const QList<CellDate> cells = cellDates(y, m);
    for (int i = 0; i < cells.size() && i < items.size(); ++i) {
        setDayHaveCourse(i, cells.at(i).date.year(), cells.at(i).date.month(), cells.at(i).date.day());
        items.at(i)->setMonthType(cells.at(i).monType);
    }
    ui.lab_YearMonthHint->setText(QStringLiteral("%1-%2").arg(y).arg(m));
    if (notify)
        Q_EMIT sigClicked(QDate(y, m, d), m_courseType);
}

void VqRemoteCalendar::setDayHaveCourse(int index, int y, int m, int d)
{
    // With several records for the date the last one wins.
    for (const CalendarClassStruct &course : m_courses)
        if (course.year == y && course.month == m && course.day == d)
            if (CVqCalendarItemI *cell = items.value(index))
                cell->setClassTotal(course.classTotal);
}

void VqRemoteCalendar::loadCourseDate(const QList<CalendarClassStruct> &courses)
{
    m_courses = courses;
    setCurrentDateTime(year, month, day, false);
}

void VqRemoteCalendar::initCleanCourseDate()
{
    for (VqRemoteCalendarItem *cell : m_cells)
        cell->setClassTotal(0);
}

void VqRemoteCalendar::slotEmitSigClicked(const QDate &date, int courseType)
{
    Q_EMIT sigClicked(date, courseType);
}

void VqRemoteCalendar::setCellsClickable(bool enabled)
{
    for (VqRemoteCalendarItem *cell : m_cells)
        cell->setClickEnabled(enabled);
}

void VqRemoteCalendar::slotMouseClickDay(int nIndex, int nMonth)
{
    qDebug() << "///slotMouseClickDay" << m_clickTimer.isActive();
    if (m_clickTimer.isActive())
        return;
    setCellsClickable(false);
    m_clickTimer.start(700);
    m_courseType = 0;
    selectCell(nIndex, nMonth);
}

void VqRemoteCalendar::slotTimerCanClick()
{
    setCellsClickable(true);
    m_clickTimer.stop();
    qDebug() << "///slotTimerCanClick";
}

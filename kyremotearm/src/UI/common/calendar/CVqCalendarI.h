#pragma once

#include <QDate>
#include <QList>

// How many courses lie on a date.
struct CalendarClassStruct
{
    int reserved = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int classTotal = 0;
};

// One day cell of a month grid: its date and marks. The widget calendars restyle in the
// setters they override.
class CVqCalendarItemI
{
public:
    CVqCalendarItemI() = default;
    virtual ~CVqCalendarItemI() = default;
    virtual void setDate(int y, int m, int d)
    {
        year = y;
        month = m;
        day = d;
    }
    virtual void setMonthType(int type) { monType = type; }
    virtual void setToday(bool value) { today = value; }
    virtual void setClassTotal(int total) { classTotal = total; }
    virtual void setSelected(bool value) { selected = value; }
    virtual void setHover(bool value) { hover = value; }

    int year = 0;
    int month = 0;
    int day = 0;
    int classTotal = 0;
    bool today = false;
    int index = 0;
    int monType = 0; // -1 previous month, 0 this month, 1 next month
    bool selected = false;
    bool hover = false;
};

// The month calendars' base: the displayed month, the selected day and the 42 cells (six rows,
// Sunday first), filled for a month; and the stepping that every calendar's buttons offer.
class CVqCalendarI
{
public:
    CVqCalendarI() = default;
    CVqCalendarI(const CVqCalendarI &) = default;
    CVqCalendarI &operator=(const CVqCalendarI &) = default;
    virtual ~CVqCalendarI() = default;

    virtual void initCalendarProperty();
    // The base fill; a calendar's override calls it and then draws.
    virtual void setCurrentDateTime(int year, int month, int day, const bool &notify);
    virtual void setClassTotal(int year, int month, int day, int total);

    QList<CVqCalendarItemI *> items;
    int year = 1;
    int month = 1;
    int day = -1;

    static int getDayOfWeek(int year, int month, int day);
    static int getDaysOfMonth(int year, int month);
    // The date each cell shows for a month, in grid order, with its month type.
    struct CellDate
    {
        QDate date;
        int monType;
    };
    static QList<CellDate> cellDates(int year, int month);

protected:
    // The buttons' steps: the 1st of the month moved by months, or the year moved (1st again).
    void stepMonth(int months);
    void stepYear(int years);
    // The selected day moves to cell `index`; a neighbouring month's day shows that month.
    void selectCell(int index, int monthType);
};

/*
 * Works out the 42 dates of a month page and writes them, with their marks, into the cells that a
 * derived calendar has put in items. The step and click helpers change the month or day and end in
 * the virtual setCurrentDateTime with notify true, so an override runs its own drawing and
 * reporting. A fill only switches today and selected on, so initCalendarProperty has to clear them
 * before a refill.
 */
#include "CVqCalendarI.h"

int CVqCalendarI::getDayOfWeek(int year, int month, int day)
{
    int m = month;
    int y = year;
    if (month == 1 || month == 2) {
        m = month + 12;
        y = year - 1;
    }
    const int c = y / 100;
    const int yy = y % 100;
    // Zeller's congruence, shifted so that 0 is Sunday. For 1 March 2024: 24 + 6 + 5 - 40 + 10 + 1
    // - 1 = 5, a Friday.
    int w = (yy + yy / 4 + c / 4 - 2 * c + 13 * (m + 1) / 5 + day - 1) % 7;
    // The - 2 * c term can make the sum negative, and % keeps that sign.
    if (w < 0)
        w += 7;
    return w;
}

int CVqCalendarI::getDaysOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    for (int days : {28, 29, 30})
        if (first.addDays(days).month() != month)
            return days;
    return 31;
}

QList<CVqCalendarI::CellDate> CVqCalendarI::cellDates(int year, int month)
{
    QList<CellDate> cells;
    int w = getDayOfWeek(year, month, 1);
    // A month that starts on a Sunday gets a full row of the previous month above it. At most 7 +
    // 31 = 38 cells are then used, so the next month also shows.
    if (w == 0)
        w = 7;
    const int n = getDaysOfMonth(year, month);
    const QDate first(year, month, 1);
    for (int i = 0; i < w; ++i)
        cells.append({first.addDays(i - w), -1});
    for (int k = 1; k <= n; ++k)
        cells.append({QDate(year, month, k), 0});
    const QDate next = first.addMonths(1);
    for (int k = 1; cells.size() < 42; ++k)
        cells.append({QDate(next.year(), next.month(), k), 1});
    return cells;
}

void CVqCalendarI::initCalendarProperty()
{
    for (int i = 0; i < items.size(); ++i) {
        CVqCalendarItemI *cell = items.at(i);
        if (!cell)
            continue;
        cell->setToday(false);
        cell->index = i;
        cell->setMonthType(-1);
        cell->setSelected(false);
    }
}

void CVqCalendarI::setCurrentDateTime(int y, int m, int d, const bool &)
{
    year = y;
    month = m;
    day = d;
    const QDate today = QDate::currentDate();
    const QList<CellDate> cells = cellDates(y, m);
    for (int i = 0; i < cells.size() && i < items.size(); ++i) {
        CVqCalendarItemI *cell = items.at(i);
        if (!cell)
            continue;
        const QDate &date = cells.at(i).date;
        cell->setDate(date.year(), date.month(), date.day());
        cell->setMonthType(cells.at(i).monType);
        if (cells.at(i).monType == 0) {
            if (date == today)
                cell->setToday(true);
            if (date.day() == d)
                cell->setSelected(true);
        }
    }
}

void CVqCalendarI::setClassTotal(int y, int m, int d, int total)
{
    for (CVqCalendarItemI *cell : items)
        if (cell && cell->year == y && cell->month == m && cell->day == d)
            cell->setClassTotal(total);
}

void CVqCalendarI::stepMonth(int months)
{
    // Counting from the 1st keeps addMonths from clamping a day such as the 31st.
    const QDate next = QDate(year, month, 1).addMonths(months);
    setCurrentDateTime(next.year(), next.month(), 1, true);
}

void CVqCalendarI::stepYear(int years)
{
    setCurrentDateTime(year + years, month, 1, true);
}

void CVqCalendarI::selectCell(int index, int monthType)
{
    if (index < 0 || index >= items.size() || !items.at(index))
        return;
    // Read the day before the refill gives the cell another date.
    day = items.at(index)->day;
    if (monthType == -1 || monthType == 1) {
        const QDate moved = QDate(year, month, 1).addMonths(monthType);
        year = moved.year();
        month = moved.month();
    }
    setCurrentDateTime(year, month, day, true);
}

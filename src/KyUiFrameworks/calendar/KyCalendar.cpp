/*
 * Draws a month as a grid of seven columns under a row of weekday names and lets a click choose a
 * day. m_cells pairs each rectangle with its date; layoutCells rebuilds it after a change of size
 * or month, and both painting and hit testing read it. The displayed month and the selected date
 * are separate, so browsing leaves the selection alone.
 */
#include "calendar/KyCalendar.h"
#include "KyApplianceTime.h"
#include "theme/KyTheme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

// Today is the appliance's, as the time wheels beside the calendar and the status bar's clock are:
// this computer's date may already, or still, be another day.
KyCalendar::KyCalendar(QWidget *parent)
    : QWidget(parent),
      m_today(QDateTime::currentDateTime().toTimeZone(KyApplianceTime::zone()).date()),
      m_displayed(m_today),
      m_selected(m_today)
{ }

// Does not turn to the date's month; the mark shows once that month is displayed. An invalid date
// has month 0 and marks nothing.
void KyCalendar::setSelectedDate(const QDate &date)
{
    m_selected = date;
    update();
}

void KyCalendar::showMonth(const QDate &date)
{
    m_displayed = date;
    layoutCells();
    update();
}

void KyCalendar::prevMonth()
{
    showMonth(m_displayed.addMonths(-1));
}

void KyCalendar::nextMonth()
{
    // addMonths shortens the day where needed: 31 January leads to the last day of February.
    showMonth(m_displayed.addMonths(1));
}

void KyCalendar::prevYear()
{
    showMonth(m_displayed.addYears(-1));
}

void KyCalendar::nextYear()
{
    showMonth(m_displayed.addYears(1));
}

void KyCalendar::layoutCells()
{
    m_cells.clear();
    const QDate first(m_displayed.year(), m_displayed.month(), 1);
    // Monday is 1, so a month starting on Wednesday gives a lead of 2 and cell 0 is two days
    // earlier. A lead of at most 6 plus 31 days needs 37 cells, so six rows suffice.
    const int lead = first.dayOfWeek() - 1;
    for (int i = 0; i < 42; ++i) {
        const int r = i / 7, c = i % 7;
        const QRectF box(c * m_cellWidth, m_cellHeight + r * m_cellHeight, m_cellWidth, m_cellHeight);
        m_cells.append({box, first.addDays(i - lead)});
    }
    Q_EMIT dateChanged(m_displayed);
}

void KyCalendar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Seven rows: the weekday names and six weeks.
    m_cellHeight = height() / 7.0f;
    m_cellWidth = width() / 7.0f;
    layoutCells();
    update();
}

void KyCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    const QString days[] = {tr("Mo"), tr("Tu"), tr("We"), tr("Th"), tr("Fr"), tr("Sa"), tr("Su")};
    painter.setPen(Theme::color(Theme::Color::OtherMonth));
    for (int c = 0; c < 7; ++c)
        painter.drawText(QRectF(c * m_cellWidth, 0, m_cellWidth, m_cellHeight), Qt::AlignCenter, days[c]);
    const auto mark = [&](const QRectF &cell, const QColor &colour) {
        const float side = qMin(m_cellWidth, m_cellHeight);
        QRectF square(0, 0, side, side);
        square.moveCenter(cell.center());
        QPainterPath path;
        path.addRoundedRect(square, 4, 4);
        painter.fillPath(path, colour);
    };
    for (const auto &cell : m_cells)
        if (cell.second == m_today)
            mark(cell.first, Theme::color(Theme::Color::Field));
    // Drawn after today's mark, so it covers that one when both are the same day. A selected day
    // that appears just as a neighbouring month's cell stays unmarked.
    if (m_selected.month() == m_displayed.month())
        for (const auto &cell : m_cells)
            if (cell.second == m_selected)
                mark(cell.first, Theme::color(Theme::Color::Action));
    for (const auto &cell : m_cells) {
        painter.setPen(cell.second.month() == m_displayed.month() ? Theme::color(Theme::Color::Text)
                                                                  : Theme::color(Theme::Color::OtherMonth));
        painter.drawText(cell.first, Qt::AlignCenter, QString::number(cell.second.day()));
    }
}

void KyCalendar::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    for (const auto &cell : m_cells) {
        if (!cell.first.contains(event->pos()))
            continue;
        m_selected = cell.second;
        if (cell.second.month() != m_displayed.month()) {
            // Copied before layoutCells clears m_cells, to which cell refers. The return below is
            // needed for the same reason: the loop cannot go on over the rebuilt list.
            m_displayed = cell.second;
            layoutCells();
        }
        update();
        return;
    }
}

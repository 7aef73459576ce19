/*
 * Declares a calendar widget that holds its selected date apart from its displayed date, so the
 * two can differ. It exposes its rectangle and date pairs read-only and announces a date through
 * dateChanged.
 */
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QWidget>

// A painted month grid: a weekday header over six week rows, Monday first.
class KyCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit KyCalendar(QWidget *parent = nullptr);

    QDate selectedDate() const { return m_selected; }
    void setSelectedDate(const QDate &date);
    QDate displayedDate() const { return m_displayed; }
    // Returns a reference to the member itself; a caller that must keep the list past the widget's
    // lifetime has to copy it.
    const QList<QPair<QRectF, QDate>> &cells() const { return m_cells; }
    void prevMonth();
    void nextMonth();
    void prevYear();
    void nextYear();

Q_SIGNALS:
    void dateChanged(QDate date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutCells();
    void showMonth(const QDate &date);

    float m_cellHeight = 42;
    float m_cellWidth = 42;
    QDate m_today;
    QDate m_displayed;
    QDate m_selected;
    QList<QPair<QRectF, QDate>> m_cells;
};

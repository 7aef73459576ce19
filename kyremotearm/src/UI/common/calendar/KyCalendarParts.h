#pragma once

#include "CVqCalendarI.h"

#include <QGridLayout>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

// A day cell drawn as a widget: hover restyles it, a press reports its index and month type.
class KyCalendarCell : public QWidget, public CVqCalendarItemI
{
    Q_OBJECT
public:
    explicit KyCalendarCell(QWidget *parent);

    void setDate(int y, int m, int d) override;
    void setMonthType(int type) override;
    void setToday(bool value) override;
    void setSelected(bool value) override;
    void setClickEnabled(bool enabled) { m_clickEnabled = enabled; }
    QLabel *timeLabel() const { return m_time; }

Q_SIGNALS:
    void sigMouseClick(int index, int monType);

protected:
    // The cell's look for its marks; each calendar has its own.
    virtual void restyle() = 0;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    QWidget *m_background = nullptr;
    QLabel *m_time = nullptr;
    bool m_clickEnabled = true;
};

// The parts every calendar form has: the title row with its four step buttons and the month,
// the weekday row and the grid of days.
struct KyCalendarFrame
{
    QWidget *CalendarBg = nullptr;
    QWidget *widgetTitle = nullptr;
    QPushButton *btn_LastYear = nullptr;
    QPushButton *btn_LastMonth = nullptr;
    QPushButton *btn_NextMonth = nullptr;
    QPushButton *btn_NextYear = nullptr;
    QLabel *lab_YearMonthHint = nullptr;
    QWidget *widgetWeek = nullptr;
    std::array<QLabel *, 7> lab_Day{};
    QWidget *widgetDays = nullptr;
    QGridLayout *gridLayoutDays = nullptr;

    // The seven weekday labels, Sunday first, with their translated names.
    void makeWeekLabels(const std::array<QString, 7> &names, int width, int height);
    // widgetDays with gridLayout_3 around gridLayoutDays; `centred` puts expanding spacers
    // around the grid, `topGap` a fixed one above it.
    QWidget *makeDays(bool centred, int topGap = 0);
    // The four step buttons.
    void makeButtons(QSize yearSize, QSize monthSize);
    // The 42 cells in grid order, added to gridLayoutDays centred.
    template<typename Cell> QList<Cell *> makeCells(QWidget *calendar, int width, int height);
};

template<typename Cell> QList<Cell *> KyCalendarFrame::makeCells(QWidget *calendar, int width, int height)
{
    QList<Cell *> cells;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            auto *cell = new Cell(calendar);
            cell->setFixedSize(width, height);
            cell->index = row * 7 + column;
            gridLayoutDays->addWidget(cell, row, column, Qt::AlignCenter);
            cells.append(cell);
        }
    }
    return cells;
}

#pragma once

#include "KyCalendarParts.h"

#include <QTimer>

class QLabel;

// A day of the dark course calendar: its number and, under it, its number of courses.
class VqRemoteCalendarItem : public KyCalendarCell
{
    Q_OBJECT
public:
    explicit VqRemoteCalendarItem(QWidget *parent);
    void setClassTotal(int total) override;
    QLabel *classLabel() const { return m_class; }

protected:
    void restyle() override;

private:
    QLabel *m_class = nullptr;
};

// The dark course calendar built of cell widgets, with a 700 ms click guard.
class VqRemoteCalendar : public QWidget, public CVqCalendarI
{
    Q_OBJECT
public:
    explicit VqRemoteCalendar(QWidget *parent = nullptr);
    ~VqRemoteCalendar() override;

    void setCurrentDateTime(int year, int month, int day, const bool &notify) override;
    void loadCourseDate(const QList<CalendarClassStruct> &courses);
    void initCleanCourseDate();
    const KyCalendarFrame &form() const { return ui; }

public Q_SLOTS:
    void slotEmitSigClicked(const QDate &date, int courseType);

Q_SIGNALS:
    void sigClicked(QDate date, int iCourseType);

private Q_SLOTS:
    void slotMouseClickDay(int nIndex, int nMonth);
    void slotTimerCanClick();
    void onLastMonthClicked() { stepMonth(-1); }
    void onNextMonthClicked() { stepMonth(1); }
    void slotBtnLastYear() { stepYear(-1); }
    void slotBtnNextYear() { stepYear(1); }

private:
    void creatCalendarItems();
    void setDayHaveCourse(int index, int year, int month, int day);
    void setCellsClickable(bool enabled);

    KyCalendarFrame ui;
    QList<CalendarClassStruct> m_courses;
    int m_courseType = 0;
    QTimer m_clickTimer;
    QList<VqRemoteCalendarItem *> m_cells;
};

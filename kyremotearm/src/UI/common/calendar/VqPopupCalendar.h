#pragma once

#include "KyCalendarParts.h"

class QPushButton;

// A day of the popup date picker.
class VqPopupCalendarItem : public KyCalendarCell
{
    Q_OBJECT
public:
    explicit VqPopupCalendarItem(QWidget *parent);

protected:
    void restyle() override;
};

// The create-course form's date picker: a day tap reports the date; stepping the month or
// year only changes the view.
class VqPopupCalendar : public QWidget, public CVqCalendarI
{
    Q_OBJECT
public:
    explicit VqPopupCalendar(QWidget *parent = nullptr);
    ~VqPopupCalendar() override;

    void setCurrentDateTime(int year, int month, int day, const bool &notify) override;
    // The records stay the caller's: they must live as long as the calendar shows them.
    void loadCourseDate(const QList<CalendarClassStruct *> &courses);
    void initCleanCourseDate();
    const KyCalendarFrame &form() const { return ui; }
    QPushButton *todayButton() const { return m_today; }

Q_SIGNALS:
    void sigClicked(QDate date, int iCourseType);

private Q_SLOTS:
    void slotMouseClickDay(int nIndex, int nMonth);
    void onLastMonthClicked();
    void onNextMonthClicked();
    void onGoToday();
    void slotBtnLastYear();
    void slotBtnNextYear();

private:
    void creatCalendarItems();
    void setDayHaveCourse(int index, int year, int month, int day);

    KyCalendarFrame ui;
    QWidget *m_todayRow = nullptr;
    QPushButton *m_today = nullptr;
    QList<CalendarClassStruct *> m_courses;
    int m_courseType = 0;
    bool m_stepping = false;
};

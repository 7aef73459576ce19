#pragma once

#include "KyCalendarParts.h"

// The light month calendar: a day click selects it and reports the date. It shows no course counts.
class CVqCalendarItem : public KyCalendarCell
{
    Q_OBJECT
public:
    explicit CVqCalendarItem(QWidget *parent);

protected:
    void restyle() override;
};

class CVqCalendar : public QWidget, public CVqCalendarI
{
    Q_OBJECT
public:
    explicit CVqCalendar(QWidget *parent = nullptr);
    ~CVqCalendar() override;

    void setCurrentDateTime(int year, int month, int day, const bool &notify) override;
    const KyCalendarFrame &form() const { return ui; }

Q_SIGNALS:
    void sigClicked(QDate date);

private Q_SLOTS:
    void slotMouseClickDay(int nIndex, int nMonth);
    void onLastMonthClicked() { stepMonth(-1); }
    void onNextMonthClicked() { stepMonth(1); }
    void slotBtnLastYear() { stepYear(-1); }
    void slotBtnNextYear() { stepYear(1); }

private:
    void creatCalendarItems();
    KyCalendarFrame ui;
};

#pragma once

#include "KyCalendarParts.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTimer>

class QTableView;

// The 42 cells of a month as a 6 x 7 table.
class KyDayTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Roles {
        DayRole = Qt::UserRole + 1,
        ClassTotalRole,
        MonTypeRole,
        IndexRole,
        SelectedRole,
        TodayRole,
    };
    explicit KyDayTableModel(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setItems(const QList<CVqCalendarItemI *> &items);

private:
    QList<CVqCalendarItemI *> m_items;
};

// Paints a day: its number in a circle (filled when selected, a ring for today), grey for the
// neighbouring months, and the number of its courses under it. A press is a click.
class KyDayDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KyDayDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
    void setClickEnabled(bool enabled) { m_clickEnabled = enabled; }
    bool clickEnabled() const { return m_clickEnabled; }

Q_SIGNALS:
    void sigMouseClick(int index, int monType);

private:
    bool m_clickEnabled = true;
};

// The course page's month calendar: days with their course counts; a click selects a day and
// is followed by 300 ms in which clicks are ignored.
class KyRemoteCalendar : public QWidget, public CVqCalendarI
{
    Q_OBJECT
public:
    explicit KyRemoteCalendar(QWidget *parent = nullptr);
    ~KyRemoteCalendar() override;

    void setCurrentDateTime(int year, int month, int day, const bool &notify) override;
    void loadCourseDate(const QList<CalendarClassStruct> &courses);
    void initCleanCourseDate();
    QTableView *tableView() const { return m_view; }
    KyDayDelegate *delegate() const { return m_delegate; }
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
    void initUI();
    void setDayHaveCourse(int index, int year, int month, int day);

    KyCalendarFrame ui;
    QList<CalendarClassStruct> m_courses;
    int m_courseType = 0;
    QTimer m_clickTimer;
    QTableView *m_view = nullptr;
    KyDayTableModel *m_model = nullptr;
    KyDayDelegate *m_delegate = nullptr;
    std::vector<std::unique_ptr<CVqCalendarItemI>> m_cells;
};

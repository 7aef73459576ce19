/*
 * Declares the join dialog, which takes a course from search or outside call to application and
 * reports each outcome by signal. The form's widgets, the current course and the history model are
 * kept here for the dialog's whole life, while the password dialog and its mask are built only
 * when first needed. Closing is left to the owner, who gets signalClose.
 */
#pragma once

#include "CourseListStruct.h"
#include "KyCourseJoinForm.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QPointer>

class KyCourseCalendarListDelegate;
class KyCoursePassword;
class KyMaskWidget;
class QSortFilterProxyModel;
class QStandardItemModel;

// Finds another classroom's course by its number (the sixth and the ninth digit search at
// once) and applies for it, and shows this classroom's course history.
class KyCourseJoin : public QDialog
{
    Q_OBJECT
public:
    explicit KyCourseJoin(QWidget *mainWidget = nullptr);

    void setSearchText(const QString &text);
    void resetView();
    void requestHistory();
    // Returns a copy, which later searches don't change.
    CourseListStruct currentCourse() const { return m_listItem; }
    void applyCourse();
    const KyCourseJoinForm &form() const { return ui; }
    QStandardItemModel *historyModel() const { return m_model; }
    KyCourseCalendarListDelegate *historyDelegate() const { return m_delegate; }
    // Null until a course with a password has been applied for; the same holds for passwordMask().
    KyCoursePassword *passwordDialog() const { return m_password; }
    KyMaskWidget *passwordMask() const { return m_passwordMask; }

Q_SIGNALS:
    // msg is empty on success; the failure signal carries the service's message.
    void signalApplySuccess(QString msg, QString courseNumber);
    void signalApplyFaliure(QString msg, QString courseNumber);
    void signalPrepareLesson(CourseListStruct item);
    void signalClose();
    void signalMessage(bool status, QString msg);
    void signalButtonClicked(CourseListStruct item);
    void sigDeleteForeverRoom(CourseListStruct item);
    // Connected to slotjoinSearchSuccess, so emitting it starts an application.
    void signalSearchSuccess(CourseListStruct item);

public Q_SLOTS:
    void slotPasswordCancel();
    void updateDeviceType();
    void onButtonClicked(QAbstractButton *pButton);
    void slotLeSearchTextChanged(QString str);
    void slotLeSearchIconClicked();
    void slotPbSearchClicked();
    void slotCourseHttpJoinSearch(bool status, QString msg, QJsonObject data);
    void slotPbSubmitClicked();
    void slotjoinSearchSuccess(CourseListStruct item);
    void slotCourseHttpCourseApply(bool status, QString msg, QJsonObject data);
    void slotCourseHistory(bool status, QString msg, QJsonObject data);
    void slotBackClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // An empty handler leaves the event accepted, so clicks on the dialog's bare areas don't reach
    // the parent widget.
    void mousePressEvent(QMouseEvent *) override { }
    void mouseReleaseEvent(QMouseEvent *) override { }
    void mouseMoveEvent(QMouseEvent *) override { }
    // Paints nothing, so the gap between the two panels stays transparent.
    void paintEvent(QPaintEvent *) override { }

private:
    void showFound(const QJsonObject &data);
    void askPassword();
    bool startedBeforeToday() const;

    KyCourseJoinForm ui;
    QWidget *m_mainWidget = nullptr;
    CourseListStruct m_listItem;
    // The service's courseStatus unchanged; the record's own status is mapped and can't replace
    // it.
    int m_courseStatus = 0;
    // Searches sent and not yet answered; only the answer to the latest one is shown.
    int m_searchesOutstanding = 0;
    QList<CourseListStruct> m_history;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    KyCourseCalendarListDelegate *m_delegate = nullptr;
    // QPointer, since widgets outside this class own these two and may delete them.
    QPointer<KyMaskWidget> m_passwordMask;
    QPointer<KyCoursePassword> m_password;
};

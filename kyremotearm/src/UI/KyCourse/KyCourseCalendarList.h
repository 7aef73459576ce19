/*
 * Declares a popup that shows course rows from an item model and opens dialogs over itself for a
 * password, a confirmation, the details and editing. Work is split between calls that start
 * something for a course and slots that take the outcome as a status, a message and sometimes a
 * code or JSON data. Those outcome slots receive no course record, so the class holds copies of
 * records as members. Results meant for the surroundings leave as signals.
 */
#pragma once

#include "CourseListStruct.h"
#include "KyCoursePassword.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "KyPopupWidget.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

class KyCourseCalendarListDelegate;
class KyCourseEdit;
class KyCourseListDetail;
class QListView;
class QSortFilterProxyModel;
class QStackedWidget;
class QStandardItemModel;

// The widget pointers start null. form() hands this struct out as const, which fixes the pointers
// themselves but still lets a caller alter the widgets behind them.
struct KyCourseCalendarListForm
{
    QStackedWidget *stack = nullptr;
    QWidget *listPage = nullptr;
    QWidget *emptyPage = nullptr;
    QListView *courseListView = nullptr;
    void setupUi(QWidget *popup);
};

// The popup list of this classroom's remote courses under the host's course list button:
// permanent rooms first, the others under their dates. A row's action checks the course and
// fetches its lesson; the page then joins it.
class KyCourseCalendarList : public KyPopupWidget
{
    Q_OBJECT
public:
    explicit KyCourseCalendarList(QWidget *parent = nullptr);
    ~KyCourseCalendarList() override;

    void loadCourseList();

    const KyCourseCalendarListForm &form() const { return ui; }
    KyCourseCalendarListDelegate *delegate() const { return m_delegate; }
    QStandardItemModel *model() const { return m_model; }
    // Refers to the member list itself, so a caller that keeps the reference sees later changes to
    // it; copy the list to keep a snapshot.
    const QList<CourseListStruct> &records() const { return m_records; }
    // Null until a dialog has been assigned and again once that dialog is destroyed, because the
    // member is a QPointer; test the result before using it.
    KyMessageDialog *confirmDialog() const { return m_confirm; }
    KyMaskWidget *confirmMask() const { return m_confirmMask; }
    KyCoursePassword *passwordDialog() const { return m_password; }
    KyCourseListDetail *detailDialog() const { return m_detail; }
    // Not inline like its neighbours: KyCourseEdit is only forward declared here, and turning its
    // QPointer into a plain pointer needs the complete type.
    KyCourseEdit *editDialog() const;

public Q_SLOTS:
    void slotRemoteCourseList(bool status, const QString &msg, const QJsonObject &data);
    void slotCourseCalendarListDelegateItemDetail(const CourseListStruct &item);
    void slotButtonClicked(const CourseListStruct &item);
    void slotCourseVali(bool status, const QString &msg, int code);
    void getLessonDetail(const CourseListStruct &item);
    void getLessonDetailRS(bool status, const QString &msg, const QJsonObject &data);
    void slotCourseInfoCoursePasswordMessage(bool status, const QString &msg);
    void slotCourseInfoCoursePasswordClose();
    void slotEdit(const CourseListStruct &item);
    void slotCourseEditSubmitStatus(bool status, const QString &msg);
    void slotCourseEditClose();
    void slotDel(const CourseListStruct &item);
    void slotApplyCancel(const CourseListStruct &item);
    void slotPrepareLesson(const CourseListStruct &item);
    void slotJoinCourse(const CourseListStruct &item);
    void slotCourseValiDetail(bool status, const QString &msg, int code);
    void slotDetailDelMessageDialogFinished(int result);
    void slotDetailDelMessageDialogCancel();
    void slotDetailApplyCancelDialogFinished(int result);
    void slotDetailApplyCancelDialogCancel();
    void slotCourseDelete(bool status, const QString &msg, const QJsonObject &data);
    void slotCourseApplyCancel(bool status, const QString &msg, const QJsonObject &data);
    void slotCourseCalendarListDataEmpty();
    void slotCourseCalendarListDataList();
    void slotDetailBack();

Q_SIGNALS:
    void signalDataList();
    void signalDataEmpty();
    void signalStatusJoinSuccess(const CourseListStruct &item);
    void signalShowTips(const QString &msg);
    void signalRefresh();
    void deleteRemoteRoomResult(const QString &courseId);
    void toastTip(const QString &strTip, bool error);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    enum ConfirmType { AskDelete = 0, AskCancel = 1 };
    // The answer argument names the slot for the result. It must take (bool, const QString &,
    // int), as slotCourseVali and slotCourseValiDetail do, so both can share this one method.
    void validate(const CourseListStruct &item, void (KyCourseCalendarList::*answer)(bool, const QString &, int));
    void toastValidity(const QString &msg, int code);
    void ask(ConfirmType type, const CourseListStruct &item);
    void resetDetail();

    KyCourseCalendarListForm ui;
    KyCourseCalendarListDelegate *m_delegate = nullptr;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QList<CourseListStruct> m_records;
    QPointer<KyMessageDialog> m_confirm;
    QPointer<KyMaskWidget> m_confirmMask;
    QPointer<KyCoursePassword> m_password;
    QPointer<KyMaskWidget> m_passwordMask;
    QPointer<QWidget> m_mainWidget;
    // A plain pointer, unlike the QPointer members around it: it does not turn null by itself if
    // the widget is destroyed.
    KyCourseListDetail *m_detail = nullptr;
    QPointer<KyCourseEdit> m_edit;
    QPointer<KyMaskWidget> m_editMask;
    // These records are held by value, so they stay usable when the model rows they came from are
    // replaced.
    CourseListStruct m_clicked;
    CourseListStruct m_detailRecord;
    CourseListStruct m_passwordRecord;
    CourseListStruct m_pending;
    CourseListStruct m_joinRecord;
};

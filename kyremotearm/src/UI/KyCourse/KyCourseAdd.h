#pragma once

#include "KyCourseAddForm.h"

#include <QButtonGroup>
#include <QDate>
#include <QDialog>
#include <QJsonObject>
#include <QPointer>
#include <QVariantMap>

class KyCourseRollingUI;
#include "KyMessageDialog.h"
class QAbstractButton;
class VqPopupCalendar;

// The form that schedules a new course: title, lecturer, day, times, what joining members
// get, and public or private access. It checks the input, sends one course-add request,
// asks when the service reports a time conflict, and reports the outcome to its owner,
// which shows and hides it.
class KyCourseAdd : public QDialog
{
    Q_OBJECT
public:
    explicit KyCourseAdd(QWidget *parent = nullptr);
    ~KyCourseAdd() override;

    void initData();
    QDate selectedDate() const;
    void getCourseDetailCourseInfo(const QString &deliverId);

    const KyCourseAddForm &form() const { return ui; }
    KyCourseRollingUI *beginPicker() const { return rollingBegin; }
    KyCourseRollingUI *endPicker() const { return rollingEnd; }
    VqPopupCalendar *calendar() const { return popupCalendar; }
    KyMessageDialog *conflictQuestion() const { return conflictDialog; }
    // True from a sent course-add request until its answer or a failure of the session.
    bool isRequestOutstanding() const { return m_requestOutstanding; }

Q_SIGNALS:
    void signalSubmitStatus(bool status, QString msg);
    void signalClose();
    void signalCourseAddNeedConfirm();
    void createRemoteRoomResult(QVariantMap room);

public Q_SLOTS:
    void updateDeviceType();
    void slotPbSubmitSubmit();
    void slotCourseHttpCourseAdd(bool status, QString msg, QJsonObject data);
    void slotCourseHttpCourseAddNeedConfirm(bool status, QString msg, QJsonObject data);
    void slotCourseAddNeedConfirm();
    void slotCourseHttpCourseDetailCourseInfo(bool status, QString msg, QJsonObject data);
    void slotCourseModeGroupButtonClicked(QAbstractButton *button);
    void slotLeOpenDateClicked();
    void slotPopupCalendarClicked(QDate date, int iCourseType);
    void slotCbBeginTriggered(bool checked);
    void slotCbEndTriggered(bool checked);
    void slotRollingBeginSubmit(int hour, int minute);
    void slotRollingEndSubmit(int hour, int minute);

protected:
    // Start and end of the form's day and times, in milliseconds since the epoch (-1 unreadable).
    qint64 formTimeMs(const QString &hhmm) const;
    void hideTips();
    void showTip(QLabel *label, const QString &text);
    int flag(const KySwitchBtn *button) const;
    void keyPressEvent(QKeyEvent *event) override;

    KyCourseAddForm ui;
    bool m_editMode = false;
    int m_courseType = 2;
    int m_passwordFlag = 0;
    QJsonObject m_requestJson;
    QButtonGroup m_modeGroup;
    KyCourseRollingUI *rollingBegin = nullptr;
    KyCourseRollingUI *rollingEnd = nullptr;
    VqPopupCalendar *popupCalendar = nullptr;
    // Parented to this dialog's parent (or to nobody), so it is this dialog's to delete.
    QPointer<KyMessageDialog> conflictDialog;

private:
    void onConflictFinished(int result);
    void sendCourseAdd();
    void releaseRequest();
    bool m_requestOutstanding = false;
};

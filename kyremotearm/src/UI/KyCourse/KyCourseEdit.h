#pragma once

#include "KyCourseAdd.h"

// Changes a course this classroom created: loads its settings into the create form, checks
// the changes and sends one course-edit request. Confirm waits until the course has loaded,
// so one course's values never go out under another's id.
class KyCourseEdit : public KyCourseAdd
{
    Q_OBJECT
public:
    explicit KyCourseEdit(QWidget *parent = nullptr);

    void loadCourse(const QString &deliverId);
    QString deliverId() const { return m_deliverId; }
    bool isLoaded() const { return m_loaded; }
    QWidget *maskWidget() const { return m_maskWidget; }
    void setMaskWidget(QWidget *mask) { m_maskWidget = mask; }

Q_SIGNALS:
    void toastTip(QString strTip, bool error);

public Q_SLOTS:
    void slotCourseDetailCourseInfo(bool status, QString msg, QJsonObject data);
    void slotPbSubmitCLicked();
    void slotCourseEdit(bool status, QString msg, QJsonObject data);

private:
    void clearForm();

    QString m_deliverId;
    QWidget *m_maskWidget = nullptr;
    bool m_loaded = false;
};

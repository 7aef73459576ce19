#pragma once

#include "CourseListStruct.h"

#include <QDialog>
#include <QJsonObject>
#include <QPointer>

class KyCourseButton;
class KyCourseLineEdit;
class QLabel;

struct KyCoursePasswordForm
{
    KyCourseButton *pbClose = nullptr;
    QWidget *widgetContainer = nullptr;
    QLabel *labCourseTitle = nullptr;
    KyCourseLineEdit *lePassword = nullptr;
    QWidget *widgetCoursePasswd = nullptr;
    QLabel *labPasswrod = nullptr;
    KyCourseButton *pbCancel = nullptr;
    KyCourseButton *pbSubmit = nullptr;
    void setupUi(QDialog *dialog);
};

// Asks for a course's four-character password and has the course service check it. Its owner
// places it on a full-window mask, shows the mask to ask and hides it to close.
class KyCoursePassword : public QDialog
{
    Q_OBJECT
public:
    explicit KyCoursePassword(QWidget *parent = nullptr);

    void setCourse(const CourseListStruct &course);
    const CourseListStruct &course() const { return m_course; }
    void setMaskWidget(QWidget *mask);
    QWidget *maskWidget() const { return m_mask; }
    // Empties the field and hides the error; owners call it before hiding the mask.
    void resetInput();
    const KyCoursePasswordForm &form() const { return ui; }

public Q_SLOTS:
    void validCoursePasswrod();
    void slotCourseHttpValidCoursePasswrod(bool status, const QString &msg, const QJsonObject &data);

Q_SIGNALS:
    // True with an empty text once the service accepted the password; a wrong one stays here.
    void signalMessage(bool status, const QString &msg);
    void signalClose();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *) override { }

private:
    void showError(const QString &text);

    KyCoursePasswordForm ui;
    CourseListStruct m_course;
    QPointer<QWidget> m_mask;
    QString m_password;
};

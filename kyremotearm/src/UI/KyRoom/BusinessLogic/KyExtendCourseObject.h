#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

class KyCourseEndDialog;
class QWidget;

// Watches the planned end of a lesson that this classroom leads. At the end it asks whether
// to go on; going on extends the course by the chosen minutes and asks again when they have
// passed; ending, or letting the question's countdown run out, asks the facade to leave.
class KyExtendCourseObject : public QObject
{
    Q_OBJECT
public:
    explicit KyExtendCourseObject(QObject *parent = nullptr);
    ~KyExtendCourseObject() override;

    // courseInfo holds "begintime" (ms since the epoch) and "duration" (minutes).
    void joinRoom(const QString &courseSectionId, const QVariantMap &courseInfo);
    // Back to idle: no timer runs and no question stays open; nothing is emitted.
    void stop();
    void setParentWidget(QWidget *widget) { m_parentWidget = widget; }

    // For tests and the facade's checks.
    QDateTime endTime() const { return m_endTime; }
    bool isWatching() const { return m_checkTimer.isActive(); }
    bool isExtended() const { return m_extendTimer.isActive(); }
    int extendIntervalMs() const { return m_extendTimer.interval(); }
    KyCourseEndDialog *endDialog() const { return m_dialog.data(); }

Q_SIGNALS:
    void sigQuitRoom();
    void sigShowEndTip();

private Q_SLOTS:
    void slotCourseEndDialogFinished(int nResult);
    void slotOverCourseTimeout();
    void slotExtendCourseTimeout();
    void slotSetExtendCourse(bool status, QString msg, QJsonObject data);

private:
    void openEndDialog();
    void sendExtend(int minutes);
    void dropDialog();

    QString m_courseSectionId;
    QDateTime m_endTime;
    QTimer m_checkTimer;
    QTimer m_extendTimer;
    QPointer<QWidget> m_parentWidget;
    QPointer<KyCourseEndDialog> m_dialog;
};

#include "BusinessLogic/KyExtendCourseObject.h"

#include "BusinessLogic/KyCourseEndDialog.h"
#include "CFloatTipsWidget.h"
#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyBaseStyleWidget.h"
#include "scaling/KyScaling.h"

#include <QDebug>
#include <QJsonDocument>

namespace {
constexpr int CheckIntervalMs = 1000;
constexpr int ToastMs = 3000;
} // namespace

KyExtendCourseObject::KyExtendCourseObject(QObject *parent) : QObject(parent)
{
    m_checkTimer.setInterval(CheckIntervalMs);
    connect(&m_checkTimer, &QTimer::timeout, this, &KyExtendCourseObject::slotOverCourseTimeout);
    connect(&m_extendTimer, &QTimer::timeout, this, &KyExtendCourseObject::slotExtendCourseTimeout);
}

KyExtendCourseObject::~KyExtendCourseObject()
{
    delete m_dialog.data();
}

void KyExtendCourseObject::joinRoom(const QString &courseSectionId, const QVariantMap &courseInfo)
{
    m_courseSectionId = courseSectionId;
    const qint64 beginMs = courseInfo.value(QStringLiteral("begintime")).toLongLong();
    const int durationMin = courseInfo.value(QStringLiteral("duration")).toInt();
    const QDateTime begin = QDateTime::fromMSecsSinceEpoch(beginMs);
    m_endTime = begin.addSecs(qint64(durationMin) * 60);
    qInfo() << "ccccccccccccourseinfo" << begin << m_endTime;
    m_checkTimer.start();
}

void KyExtendCourseObject::stop()
{
    m_checkTimer.stop();
    m_extendTimer.stop();
    dropDialog();
}

void KyExtendCourseObject::dropDialog()
{
    if (m_dialog) {
        // Its queued result may still be under way; with the pointer cleared it extends nothing.
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    m_dialog.clear();
}

void KyExtendCourseObject::slotOverCourseTimeout()
{
    const QDateTime now = QDateTime::currentDateTime();
    if (!m_endTime.isValid() || now < m_endTime)
        return;
    m_checkTimer.stop();
    qInfo() << "OverCourse"
            << "endtime:" << m_endTime << "curtime:" << now;
    openEndDialog();
}

void KyExtendCourseObject::slotExtendCourseTimeout()
{
    m_extendTimer.stop();
    qInfo() << "ExtendCourse";
    openEndDialog();
}

void KyExtendCourseObject::openEndDialog()
{
    Q_EMIT sigShowEndTip();
    dropDialog();
    m_dialog = new KyCourseEndDialog;
    connect(m_dialog.data(), &QDialog::finished, this, &KyExtendCourseObject::slotCourseEndDialogFinished,
        Qt::QueuedConnection);
    KyScaling::apply(m_dialog.data());
    centreOn(m_dialog.data(), m_parentWidget);
    // Modal, but without a nested event loop: the watcher's timers and the bridge go on.
    m_dialog->open();
}

void KyExtendCourseObject::slotCourseEndDialogFinished(int nResult)
{
    // The result comes queued: a question removed by stop() or replaced since then no longer
    // speaks for the room, which may by now be another one.
    if (!m_dialog || sender() != m_dialog.data())
        return;
    if (nResult != 0) {
        Q_EMIT sigQuitRoom();
        return;
    }
    const int minutes = m_dialog->minutes();
    m_extendTimer.setInterval(minutes * 60000);
    m_extendTimer.start();
    sendExtend(minutes);
    dropDialog();
}

void KyExtendCourseObject::sendExtend(int minutes)
{
    const QJsonObject body{{QStringLiteral("courseSectionId"), m_courseSectionId},
        {QStringLiteral("courseSourceType"), 4}, {QStringLiteral("lengthTime"), minutes}};
    KyClassRecordHttpSession *session = KyClassRecordHttpSession::getInstance();
    connect(session, &KyClassRecordHttpSession::signalSetExtendCourse, this, &KyExtendCourseObject::slotSetExtendCourse,
        Qt::UniqueConnection);
    session->setExtendCourse(QJsonDocument(body).toJson(QJsonDocument::Compact), {});
}

void KyExtendCourseObject::slotSetExtendCourse(bool status, QString msg, QJsonObject data)
{
    Q_UNUSED(msg)
    Q_UNUSED(data)
    KyClassRecordHttpSession *session = KyClassRecordHttpSession::getInstance();
    disconnect(session, &KyClassRecordHttpSession::signalSetExtendCourse, nullptr, nullptr);
    // The question still returns after the chosen minutes; the lecturer must know the
    // course service did not move the end.
    if (!status) {
        qWarning() << "KyExtendCourseObject: the course service refused the extension";
        showFloatTips(tr("Failed to extend the lesson"), m_parentWidget, m_parentWidget.isNull(), ToastMs);
    }
}

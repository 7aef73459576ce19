/*
 * Handles the time side of the basic settings page: the running clock label, the time zone, a date
 * and time set by hand, and time synchronisation. Requests leave through sendTools as JSON
 * commands to the controller, and the answers come back through parseZoneInfo and parseDatetime.
 * Zone data from the last answer is kept for the picker, and a sync lasts from the click until an
 * answer or the timeout reaches endSync.
 */
#include "base/KyBaseSetting.h"

#include "KyApplianceTime.h"
#include "KyLogMask.h"
#include "base/KyPageZoneWidget.h"
#include "calendar/KyCalendarWidget.h"
#include "link/KyController.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtDebug>

namespace {
KyController *controller()
{
    return KyController::instance();
}
// An undefined value means that the command carries no "data" key at all, as for "sync". A JSON
// null would be inserted, since it is not undefined.
void sendTools(const char *type, const char *cmd, const QJsonValue &data = QJsonValue::Undefined)
{
    QJsonObject command{{"type", QLatin1String(type)}, {"cmd", QLatin1String(cmd)}};
    if (!data.isUndefined())
        command.insert("data", data);
    controller()->sendMqtt(KyController::T_Tools, command);
}
} // namespace

bool KyBaseSetting::event(QEvent *event)
{
    // The clock label is refreshed by the timer only while the page is shown; each showing also
    // asks for the zone and the recycle-bin age again.
    if (event->type() == QEvent::Show) {
        sendTools("zoneInfo", "get_zoneInfo");
        m_clockTimer->start();
        // Fills the label at once, as the timer's first tick comes only after a full interval.
        onUpdateTime();
        // The appliance may have changed the age elsewhere; the box shows the latest known.
        controller()->getAutoTrashTime();
        updateAutoTrash();
    } else if (event->type() == QEvent::Hide) {
        m_clockTimer->stop();
    }
    return QWidget::event(event);
}

void KyBaseSetting::onUpdateTime()
{
    // The time is read anew from the controller on each tick and not counted here, so a late or
    // missed tick causes no lasting error.
    const QDateTime now = controller()->currentDateTime();
    ui.lbDatetime->setText(now.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral("     ")
        + now.toString(QStringLiteral("HH:mm:ss")));
}

void KyBaseSetting::parseZoneInfo(const QJsonObject &message)
{
    qDebug() << "KyBaseSetting::parseZoneInfo" << KyLogMask::safe(message);
    // Answers to other commands, such as set_zoneInfo, must not replace the stored zone list.
    if (message.value("cmd").toString() != QLatin1String("get_zoneInfo"))
        return;
    m_zoneData = message.value("data").toObject();
    ui.zoneBtn->setText(m_zoneData.value("currentZone").toString());
}

void KyBaseSetting::on_zoneBtn_clicked()
{
    openZonePicker();
}

void KyBaseSetting::on_zoneBtn1_clicked()
{
    openZonePicker();
}

void KyBaseSetting::openZonePicker()
{
    // The picker is created at the first opening and then reused. Connecting inside this branch
    // keeps the connection single; otherwise each opening would add another and one choice would
    // be sent several times.
    if (!m_zoneWidget) {
        m_zoneWidget = std::make_unique<KyPageZoneWidget>();
        connect(m_zoneWidget.get(), &KyPageZoneWidget::sigSetZone, this, &KyBaseSetting::onZoneChosen);
    }
    m_zoneWidget->setZoneData(m_zoneData);
    m_zoneWidget->move(ui.zoneBtn->mapToGlobal(QPoint(0, ui.zoneBtn->height() + 10)));
    // The mask goes up before the popup. The picker takes it down again in its own hideEvent, so
    // nothing here has to close it.
    controller()->showMaskLayer({}, m_zoneWidget.get(), true);
    m_zoneWidget->show();
}

void KyBaseSetting::onZoneChosen(const QString &zone)
{
    qDebug() << "zone =================" << zone;
    ui.zoneBtn->setText(zone);
    if (zone.isEmpty())
        return;
    sendTools("zoneInfo", "set_zoneInfo", QJsonObject{{"zone", zone}});
    // Keeps the stored data in step, so that reopening the picker before the next answer marks the
    // zone just chosen.
    m_zoneData.insert("currentZone", zone);
    controller()->setTimeZone(zone);
}

void KyBaseSetting::on_btnEditDateTime_clicked()
{
    auto *picker = new KyCalendarWidget;
    // No member holds this picker and it has no parent; closing it is what frees it.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &KyCalendarWidget::sigDateTimeSelected, this, &KyBaseSetting::onDateTimePicked);
    picker->move(ui.lbDatetime->mapToGlobal(QPoint(-15, ui.lbDatetime->height())));
    picker->show();
}

// With the appliance at UTC+8, a picked 2024/01/01 08:00:00 gives 1704067200, which is midnight
// UTC of that day.
qint64 KyBaseSetting::pickedEpoch(const QDateTime &picked)
{
    // The label shows the appliance's wall time, so the picked date and time are read in the
    // appliance's zone, whatever zone the picker's value carries.
    return QDateTime(picked.date(), picked.time(), KyApplianceTime::zone()).toSecsSinceEpoch();
}

void KyBaseSetting::onDateTimePicked(const QDateTime &picked)
{
    sendTools("datetime", "set", pickedEpoch(picked));
}

bool KyBaseSetting::isSyncing() const
{
    // The timer does not exist before the first sync click, hence the null check.
    return m_syncTimer && m_syncTimer->isActive();
}

void KyBaseSetting::on_pbSyncTime_clicked()
{
    if (!m_syncTimer) {
        m_syncTimer = new QTimer(this);
        m_syncTimer->setSingleShot(true);
        m_syncTimer->setInterval(syncTimeoutMs);
        m_syncTimer->setTimerType(Qt::PreciseTimer); // a coarse one may give up early
        connect(m_syncTimer, &QTimer::timeout, this, [this] {
            endSync();
            controller()->showToast(tr("Time sync failure"), true);
        });
    }
    if (m_syncTimer->isActive())
        return;
    // Changing the time by hand is blocked too while a sync is running.
    ui.pbSyncTime->setEnabled(false);
    ui.btnEditDateTime->setEnabled(false);
    ui.pbSyncTime->setText(tr("Time syncing"));
    sendTools("datetime", "sync");
    m_syncTimer->start();
}

void KyBaseSetting::endSync()
{
    // Reached from the timeout as well as from an answer; stopping here keeps a sync that was
    // answered from being reported as failed later.
    if (m_syncTimer)
        m_syncTimer->stop();
    ui.pbSyncTime->setEnabled(true);
    ui.btnEditDateTime->setEnabled(true);
    ui.pbSyncTime->setText(tr("Sync time"));
}

void KyBaseSetting::parseDatetime(const QJsonObject &message)
{
    qDebug() << "KyBaseSetting::parseDatetime" << KyLogMask::safe(message);
    const QString cmd = message.value("cmd").toString();
    if (cmd == QLatin1String("update")) {
        const QJsonValue data = message.value("data");
        if (data.isDouble()) // anything else would set the clock to 1970
            controller()->setDeviceDateTime(qint64(data.toDouble()));
    } else if (cmd == QLatin1String("sync")) {
        // Any "sync" answer ends the wait; only a true result shows the success message.
        if (message.value("data").toObject().value("result").toBool())
            controller()->showToast(tr("Time sync successful"), false);
        endSync();
    }
}

/*
 * Turns a chosen school and room into a binding through a chain of asynchronous requests. A
 * six-character code asks for the school, whose reply stores its id and asks for the buildings;
 * picking a building asks for its floors, and picking a floor asks for its classrooms. The
 * requests return nothing directly: onCloudHttpReply() receives the answers, told apart by request
 * id, and fills the next box. The chosen ids wait in members until bindDevice() sends them, so a
 * change high in the chain has to clear what lies below it. initBind() resets the tab from the
 * bind info it is given.
 */
#include "cloud/KyBindSetting.h"

#include "cloud/KyBindSettingForm.h"
#include "dialogs/KyPageBlockDialog.h"
#include "link/KyController.h"
#include "theme/KyElide.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

// The binding half of the tab: showing the bind info, the school and location cascade, the
// platform's replies, unbinding.

namespace {
KyController *ctl()
{
    return KyController::instance();
}
// Ids travel as text or as numbers, depending on the platform's version.
QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Going through qint64 keeps a large id in plain digits: 12345678 gives "12345678", where
    // QString::number() on the double would give "1.23457e+07".
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    // A missing, null or boolean id becomes an empty string, which initBind() reads as no room.
    return {};
}
// Replies with an id outside this list are dropped without a log line or a toast, so a new request
// from this tab needs its id here too.
const QStringList replyIds{
    "check_host", "search_school", "building_list", "floor_list", "classroom_list", "update_record", "delete_record"};
} // namespace

// Chooses among three states: empty info means unbound and unlocks the inputs; info without a room
// id fixes the school but leaves the location to pick; info with a room id shows the bound names
// and offers unbinding.
void KyBindSetting::initBind(const QJsonObject &info)
{
    hideErrors();
    m_classroomId.clear();
    m_classroomName.clear();
    m_schoolId.clear();
    m_schoolCode.clear();
    m_schoolName.clear();
    if (info.isEmpty()) {
        ui->cbHost->setEnabled(true);
        ui->lePrivateHttp->setEnabled(true);
        ui->pbSaveAll->show();
        ui->pbUnbind->hide();
        ui->stackedWidgetBind->setCurrentWidget(ui->pageToBind);
        ui->leSchoolCode->setEnabled(true);
        ui->leSchoolCode->clear();
        // Clearing an already empty code field emits no textChanged, so the boxes are emptied here
        // without relying on that slot.
        for (QComboBox *box : {ui->cbBuilding, ui->cbFloor, ui->cbClassroom})
            box->clear();
    } else {
        const QJsonObject school = info.value("school").toObject();
        const QJsonObject room = info.value("room").toObject();
        ui->cbHost->setEnabled(false);
        ui->lePrivateHttp->setEnabled(false);
        // A roomId of 305 becomes "305" and counts as bound; a missing one becomes empty, and the
        // save button shows instead of the unbind button.
        const QString roomId = textOf(room.value("roomId"));
        ui->pbSaveAll->setVisible(roomId.isEmpty());
        ui->pbUnbind->setVisible(!roomId.isEmpty());
        if (roomId.isEmpty()) {
            ui->stackedWidgetBind->setCurrentWidget(ui->pageToBind);
            const QString code = textOf(school.value("code"));
            ui->leSchoolCode->setText(code);
            ui->leSchoolCode->setEnabled(false);
            // setText() signals only when the text changes, so showing the same code again would
            // send no request without this call.
            getSchool(code);
        } else {
            ui->stackedWidgetBind->setCurrentWidget(ui->pageBindInfo);
            // The platform's names are laid out in full by a label: a bounded text costs little.
            ui->lbSchoolName->setText(KyElide::bounded(school.value("name").toString()));
            ui->lbBuildingName->setText(KyElide::bounded(room.value("buildingName").toString()));
            ui->lbFloorName->setText(KyElide::bounded(room.value("floorName").toString()));
            ui->lbClassroomName->setText(KyElide::bounded(room.value("roomName").toString()));
            m_serverChangePending = false;
        }
    }
    // Still set here only when no room is bound, since the bound branch has cleared it. Clearing
    // it before the toast keeps a later refresh from repeating the message.
    if (m_serverChangePending) {
        m_serverChangePending = false;
        ctl()->showToast(tr("The device is unbound, please bind"), true);
    }
}

void KyBindSetting::on_leSchoolCode_textChanged(const QString &text)
{
    ui->lbErrSchool->hide();
    if (text.size() == 6) {
        getSchool(text);
        return;
    }
    // Any other length, such as "12345", drops the school and its lists, so a building of the
    // former school cannot stay selected. Clearing a box that had a current item also runs its
    // index slot with -1, which clears the stored id.
    m_schoolId.clear();
    for (QComboBox *box : {ui->cbBuilding, ui->cbFloor, ui->cbClassroom})
        box->clear();
}

void KyBindSetting::getSchool(const QString &code)
{
    // The former school is forgotten before the request goes out, so a failed lookup leaves these
    // members empty instead of holding old values.
    m_schoolId.clear();
    m_schoolCode.clear();
    m_schoolName.clear();
    ui->lbErrSchool->hide();
    ctl()->cloudHttpRequest(QStringLiteral("search_school"), QJsonObject{{"code", code}}, false);
}

void KyBindSetting::getBuilding()
{
    ctl()->cloudHttpRequest(QStringLiteral("building_list"), QJsonObject{{"schoolId", m_schoolId}}, false);
}

void KyBindSetting::getFloor()
{
    ctl()->cloudHttpRequest(
        QStringLiteral("floor_list"), QJsonObject{{"schoolId", m_schoolId}, {"buildingId", m_buildingId}}, false);
}

void KyBindSetting::getClassroom()
{
    // The request calls the floor buildingFloorId, although the value comes from the floorId of a
    // floor_list entry.
    ctl()->cloudHttpRequest(
        QStringLiteral("classroom_list"), QJsonObject{{"schoolId", m_schoolId}, {"buildingFloorId", m_floorId}}, false);
}

// Sends what the cascade has stored and checks nothing itself, so a classroom has to be chosen
// before the call. The serial number is only logged, not put in the request.
void KyBindSetting::bindDevice()
{
    qInfo() << "KyBindSetting::bindDevice" << m_schoolId << qApp->property("api_device_sn").toString();
    ctl()->cloudHttpRequest(QStringLiteral("update_record"),
        QJsonObject{{"roomId", m_classroomId}, {"roomName", m_classroomName}, {"schoolId", m_schoolId},
            {"schoolCode", m_schoolCode}, {"schoolName", m_schoolName}},
        false);
}

void KyBindSetting::on_cbBuilding_currentIndexChanged(int index)
{
    ui->lbErrBuilding->hide();
    m_buildingId.clear();
    ui->cbFloor->clear();
    ui->cbClassroom->clear();
    // Index 0 is the "please select" entry and -1 an emptied box. Neither is a choice, so the id
    // stays empty and no floors are requested.
    if (index >= 1) {
        m_buildingId = ui->cbBuilding->itemData(index).toString();
        getFloor();
    }
}

void KyBindSetting::on_cbFloor_currentIndexChanged(int index)
{
    ui->lbErrFloor->hide();
    m_floorId.clear();
    ui->cbClassroom->clear();
    if (index >= 1) {
        m_floorId = ui->cbFloor->itemData(index).toString();
        getClassroom();
    }
}

void KyBindSetting::on_cbClassroom_currentIndexChanged(int index)
{
    ui->lbErrClassroom->hide();
    m_classroomId.clear();
    if (index >= 1) {
        m_classroomId = ui->cbClassroom->itemData(index).toString();
        m_classroomName = ui->cbClassroom->itemText(index);
    }
}

void KyBindSetting::fillList(const QString &id, const QJsonArray &list)
{
    struct Kind
    {
        const char *id;
        QComboBox *box;
        const char *name;
        const char *key;
    };
    // Ordered from building down to classroom because the clearing loop relies on it: for
    // floor_list the flag turns true at the second entry, so the floor and classroom boxes empty
    // while the building stays.
    const Kind kinds[] = {{"building_list", ui->cbBuilding, "buildingName", "buildingId"},
        {"floor_list", ui->cbFloor, "floorName", "floorId"},
        {"classroom_list", ui->cbClassroom, "classroomName", "classroomId"}};
    bool below = false;
    for (const Kind &kind : kinds) {
        // A list empties itself and the lists under it.
        below = below || id == QLatin1String(kind.id);
        if (below)
            kind.box->clear();
    }
    for (const Kind &kind : kinds) {
        if (id != QLatin1String(kind.id))
            continue;
        // As the first item it becomes current and runs the box's slot with index 0, which counts
        // as no choice.
        kind.box->addItem(tr("please select"), QString());
        for (const QJsonValue &v : list) {
            const QJsonObject entry = v.toObject();
            kind.box->addItem(
                entry.value(QLatin1String(kind.name)).toString(), textOf(entry.value(QLatin1String(kind.key))));
        }
    }
}

void KyBindSetting::onCloudHttpReply(const QString &id, const QJsonObject &json)
{
    if (!replyIds.contains(id))
        return;
    qInfo() << "KyBindSetting::onCloudHttpReply" << id << json;
    // A reply without a code counts as -1 and a code that is not a number reads as 0, so both end
    // in the failure part below.
    const int code = json.contains("code") ? json.value("code").toInt() : -1;
    const bool isList = id.endsWith(QLatin1String("_list"));
    if (code == 1) {
        if (id == QLatin1String("search_school")) {
            const QJsonObject data = json.value("data").toObject();
            // An unknown school can also arrive as a success with empty data; the chain stops here
            // and no buildings are requested.
            if (data.isEmpty()) {
                ctl()->showToast(tr("The school code does not exist"), true);
                ui->lbErrSchool->show();
                return;
            }
            m_schoolId = textOf(data.value("id"));
            m_schoolCode = textOf(data.value("code"));
            m_schoolName = data.value("name").toString();
            // Has to follow the assignment of m_schoolId, which this request carries.
            getBuilding();
        } else if (isList) {
            fillList(id, json.value("data").toArray());
        } else if (id == QLatin1String("update_record")) {
            ui->pbSaveAll->setEnabled(true);
            ctl()->showToast(tr("bind succeed"), false);
        } else if (id == QLatin1String("delete_record")) {
            ui->pbUnbind->setEnabled(true);
            ctl()->showToast(tr("unbind succeed"), false);
        } else if (id == QLatin1String("check_host")) {
            m_hostCheckTimer->stop();
            ui->pbSaveAll->setEnabled(true);
            ui->pbSaveAll->setText(tr("save"));
            // Code 1 alone does not accept the address: the error flag carries the verdict, and a
            // missing flag counts as accepted.
            const bool rejected = json.value("error").toBool();
            ui->lbErrHost->setVisible(rejected);
            if (rejected)
                ctl()->showToast(tr("Platform address error please check"), true);
            else
                // The address that was checked, not whatever the field holds by now.
                ctl()->setPrivateHost(true, m_checkingHost);
        }
        return;
    }
    // Stays the message for failed lists and host checks; the branches below replace it where more
    // is known. The two negative codes are told apart only for update_record.
    QString message = QCoreApplication::translate("QObject", "Platform service exception");
    if (id == QLatin1String("search_school")) {
        message = tr("The school code does not exist");
        ui->lbErrSchool->show();
    } else if (id == QLatin1String("update_record")) {
        ui->pbSaveAll->setEnabled(true);
        if (code == -3001)
            message = QCoreApplication::translate("QObject", "Failed, The current equipment is bound to the classroom");
        else if (code == -3022)
            message = QCoreApplication::translate("QObject", "Failed, The server has reached its maximum capacity");
    } else if (id == QLatin1String("delete_record")) {
        ui->pbUnbind->setEnabled(true);
        message = tr("Unbinding failed");
    }
    ctl()->showToast(message, true);
}

bool KyBindSetting::confirm(const QString &text)
{
    KyPageBlockDialog dialog(this);
    dialog.setText(text, QString());
    dialog.setButtonText(QCoreApplication::translate("QObject", "No"), QCoreApplication::translate("QObject", "Yes"));
    // exec() returns once the dialog is finished; any result but Accepted counts as a no.
    return dialog.exec() == QDialog::Accepted;
}

void KyBindSetting::on_pbUnbind_clicked()
{
    // A release over the button also emits clicked, so this keeps the end of a long press from
    // starting an ordinary unbind once the force button is up.
    if (ui->pbUnbindForce->isVisible())
        return;
    if (ctl()->isLogin()) {
        ctl()->showToast(tr("The account has been logged in, please log out first and then unbind it"), false);
        return;
    }
    if (!confirm(tr("Determine the detaching equipment")))
        return;
    // Stays disabled until the delete_record reply, success or failure, enables it again, so a
    // second click cannot send another request.
    ui->pbUnbind->setEnabled(false);
    ctl()->cloudHttpRequest(QStringLiteral("delete_record"), QJsonObject{}, false);
}

void KyBindSetting::on_pbUnbind_pressed()
{
    if (!m_holdTimer->isActive())
        m_holdTimer->start();
}

void KyBindSetting::on_pbUnbind_released()
{
    m_holdTimer->stop();
}

void KyBindSetting::on_pbUnbindForce_clicked()
{
    if (ctl()->isLogin()) {
        ctl()->showToast(tr("The account has been logged in, please log out first and then unbind it"), false);
        return;
    }
    const bool ok = confirm(tr("Use cautiously for unbinding due to server address changes"));
    // The button goes away after either answer, so another forced unbind needs it to be brought up
    // again.
    ui->pbUnbindForce->hide();
    // Unlike the ordinary unbind, this sends no delete_record request from here, so it does not
    // wait for a platform reply.
    if (ok)
        ctl()->clearLocalBindInfo();
}

/*
 * Hands out the controller's cached state, which lives behind d in groups such as room, device,
 * cloud and manager, and takes in a few settings. Most getters just read memory, so a value is as
 * fresh as the message or setter that last filled it. Several return references into that cache:
 * the caller sees later changes through them and has to copy what it wants to keep. The USB copy
 * switch is different, going to KyConfigManager on each call.
 */
#include "link/KyControllerPrivate.h"
#include "settings/KyConfigManager.h"

#include <QDebug>
#include <QPixmap>

const QString &KyController::adminPasswd() const
{
    return d->room.adminPasswd;
}

// Both flags come from the manager's "ai_report" message. live is true for any type other than
// "record", so a message without a type counts as live too.
void KyController::aiReportConfig(bool &enable, bool &live) const
{
    enable = d->manager.aiReportEnable;
    live = d->manager.aiReportLive;
}

bool KyController::asrEnable() const
{
    return d->room.asrEnable;
}

bool KyController::asrOffline() const
{
    return d->manager.asrOffline;
}

bool KyController::asrRoleEnable() const
{
    return d->manager.asrRoleEnable;
}

const int &KyController::audioType() const
{
    return d->device.audioType;
}

int KyController::autoTrashTime() const
{
    return d->manager.autoTrashTime;
}

// roomId(), schoolName() and schoolType() pick their values out of this same object, so replacing
// it changes their answers at once.
const QJsonObject &KyController::bindInfo() const
{
    return d->cloud.bindInfo;
}

const int &KyController::customModel() const
{
    qDebug() << "KyController::customModel" << d->device.customModel;
    return d->device.customModel;
}

const QJsonObject &KyController::deviceInfo() const
{
    return d->device.deviceInfo;
}

const DeviceType &KyController::deviceType() const
{
    return d->device.deviceType;
}

int KyController::fanState() const
{
    return d->device.fanState;
}

QJsonArray KyController::getNetworkCardInfo() const
{
    return d->device.networkCards;
}

const QJsonArray &KyController::gradeList() const
{
    return d->cloud.gradeList;
}

const QJsonArray &KyController::subjectList() const
{
    return d->cloud.subjectList;
}

// parseManager() works this number out from the "local_live" message; it is a mode from 1 to 3
// there, not an on/off flag.
const int &KyController::liveMode() const
{
    qDebug() << "KyController::liveMode" << d->manager.liveMode;
    return d->manager.liveMode;
}

const KyCoreIPCDef::LiveState &KyController::liveState() const
{
    return d->room.liveState;
}

const KyCoreIPCDef::RecordState &KyController::recordState() const
{
    return d->room.recordState;
}

bool KyController::localLiveAutoStart() const
{
    return d->manager.localLiveAutoStart;
}

const QJsonArray &KyController::localLiveInfo() const
{
    return d->manager.localLiveInfo;
}

bool KyController::mcuStartOnPower() const
{
    qDebug() << "KyController::mcuStartOnPower" << d->device.mcuStartOnPower;
    return d->device.mcuStartOnPower;
}

bool KyController::mcuWOL() const
{
    qDebug() << "KyController::mcuWOL" << d->device.mcuWol;
    return d->device.mcuWol;
}

// Returns the cached list itself for writing, so edits by the caller change the controller's
// state.
QJsonArray &KyController::publicLiveArgs()
{
    if (d->cloud.publicLiveArgs.isEmpty()) {
        // The default entry is stored, not just returned: the next call finds the list filled and
        // adds nothing.
        d->cloud.publicLiveArgs.append(QJsonObject{{"id", 2}, {"resolutionInfo", "1920*1080,2M"}, {"defaultState", 1}});
    }
    return d->cloud.publicLiveArgs;
}

// Looks in the names of the last "all_dir_names" message, not on a disk. Case counts: "Lesson"
// does not match "lesson".
bool KyController::recordDirExists(const QString &name) const
{
    return d->manager.allDirNames.contains(name, Qt::CaseSensitive);
}

const QJsonObject &KyController::roomInfo() const
{
    return d->room.roomInfo;
}

// Going through a variant accepts the id as a number or as text: 42 and "42" both give "42". A
// missing room or id gives an empty string.
QString KyController::roomId() const
{
    return d->cloud.bindInfo.value("room").toObject().value("roomId").toVariant().toString();
}

QString KyController::schoolName() const
{
    return d->cloud.bindInfo.value("school").toObject().value("name").toString();
}

// A school without "type", or no school at all, counts as type 1. A type that is present but not a
// number gives 0 instead.
int KyController::schoolType() const
{
    const QJsonObject school = d->cloud.bindInfo.value("school").toObject();
    return school.contains("type") ? school.value("type").toInt() : 1;
}

const int &KyController::thirdService() const
{
    qDebug() << "KyController::thirdService" << d->device.thirdService;
    return d->device.thirdService;
}

const QJsonObject &KyController::thirdServiceData(int service)
{
    return d->cloud.thirdServiceData[service];
}

// Converts the stored image on every call. QPixmap belongs to the GUI thread, so call it from
// there. The name is passed on whether or not a user is logged in, unlike in loginUserName().
void KyController::userInfo(QPixmap &avatar, QString &name) const
{
    avatar = d->room.userIcon.isNull() ? QPixmap() : QPixmap::fromImage(d->room.userIcon);
    name = d->room.userName;
}

QString KyController::loginUserName() const
{
    return d->room.isLogin ? d->room.userName : QString();
}

bool KyController::usbCopyEnable() const
{
    return KyConfigManager::instance()->value(KyConfig::UsbCopy).toBool();
}

const SourceNameTable &KyController::channelNames() const
{
    return d->device.channelNames;
}

// Walks source types 0 to 5 in order, so the list has six entries and the position of an entry
// equals its type number.
QList<QPair<KyCoreIPCDef::SourceType, QString>> KyController::channelNameList()
{
    QList<QPair<KyCoreIPCDef::SourceType, QString>> list;
    for (int i = 0; i <= 5; ++i) {
        const auto type = KyCoreIPCDef::SourceType(i);
        list.append({type, d->device.channelNames[type]});
    }
    return list;
}

// Returns a copy of one of two tables that the setters below fill; Device_Morvel gets the
// alternative one.
SourceNameTable KyController::defaultSourceNames() const
{
    return d->device.deviceType == Device_Morvel ? d->device.trSourceNamesAlt : d->device.trSourceNames;
}

const QStringList &KyController::allDirNames() const
{
    return d->manager.allDirNames;
}

const QJsonObject &KyController::resourceInfo() const
{
    return d->tools.resourceInfo;
}

const QString &KyController::lanIp() const
{
    return d->device.lanIp;
}

const QString &KyController::lanMac() const
{
    return d->device.lanMac;
}

void KyController::setUsbCopyEnable(bool enable)
{
    KyConfigManager::instance()->setValue(KyConfig::UsbCopy, enable);
}

// Leaves the names already in channelNames as they are and sends no signal.
void KyController::setTrSourceNames(const SourceNameTable &names)
{
    d->device.trSourceNames = names;
}

void KyController::setTrSourceNamesAlt(const SourceNameTable &names)
{
    d->device.trSourceNamesAlt = names;
}

void KyController::setNetworkCardInfo(const QJsonArray &cards)
{
    // Stored before the loop, so a slot directly connected to sigIpChanged already reads the new
    // cards. The signal goes out for "eth0" even when its address is the same as before.
    d->device.networkCards = cards;
    for (const QJsonValue &card : cards) {
        const QJsonObject object = card.toObject();
        if (object.value("name").toString() == QLatin1String("eth0"))
            emit sigIpChanged(object.value("ip").toString());
    }
}

bool KyController::publicLive() const
{
    return d->room.publicLive;
}

const QString &KyController::privateHost() const
{
    return d->manager.privateHost;
}

const bool &KyController::privateHostEnable() const
{
    return d->manager.privateHostEnable;
}

int KyController::brightnessMax() const
{
    return brightnessMaxValue;
}

#include "link/KyControllerCore.h"
#include "link/KyControllerPrivate.h"

#include <QDateTime>
#include <QJsonDocument>
#include <climits>

namespace {

int wholeGiB(qint64 bytes)
{
    return int(double(bytes) * (1.0 / 1024) * (1.0 / 1024) * (1.0 / 1024));
}

// Places a speech segment at its arrival, counted from the moment recognition was switched on.
// The sum is taken wide: the appliance's times are any int, and their difference may not fit one.
QJsonObject placeSegment(QJsonObject segment, qint64 sinceMs)
{
    const qint64 start = segment.value("time_start").toInt();
    const qint64 end = segment.value("time_end").toInt();
    const qint64 elapsed = qBound<qint64>(0, QDateTime::currentMSecsSinceEpoch() - sinceMs, INT_MAX);
    segment.insert("time_start", qint32(elapsed));
    segment.insert("time_end", qint32(qBound<qint64>(INT_MIN, elapsed - start + end, INT_MAX)));
    return segment;
}

} // namespace

void KyController::parseSysInfo(const QJsonObject &json)
{
    const int battery = json.value("battery").toInt();
    const bool adapter = json.value("adapter").toBool();
    const int cpu = json.value("cpu").toInt();
    const bool eth = json.value("eth0").toInt() == 1;

    emit sgnlBatteryState(battery, adapter);
    emit sgnlLanStateChanged(eth);
    emit sgnlChanelBatteryInfo(tr("hostDevice"), -1, battery > 0, battery, adapter);

    const QJsonObject disk = QJsonDocument::fromJson(json.value("disk").toString().toUtf8()).object();
    const qint64 freeBytes = disk.value("freebytes").toVariant().toLongLong();
    const qint64 totalBytes = disk.value("totalbytes").toVariant().toLongLong();
    const qint64 trashBytes = disk.value("trashbytes").toVariant().toLongLong();
    emit sgnlDiskInfo(disk.value("ready").toVariant().toInt() == 1, disk.value("online").toBool(),
        disk.value("formating").toBool(), freeBytes, totalBytes);
    int total = wholeGiB(totalBytes);
    if (total == 0)
        total = -1;
    emit sgnlDiskUse(total, total - wholeGiB(freeBytes), wholeGiB(trashBytes));

    const QStringList mem = json.value("mem").toString().split(':');
    if (mem.size() == 2)
        emit sgnlMemLoad(mem.at(1).toInt(), mem.at(0).toInt());

    emit sgnlCpuLoad(cpu);
    emit sgnlTempChanged(json);
}

void KyController::parseCameraInfo(const QJsonObject &json)
{
    KyCoreIPCDef::SourceDeviceInfo info;
    info.online = json.value("isonline").toBool();
    info.signal = json.value("signal").toInt();
    info.power = json.value("power").toInt();
    const int conf = json.value("imageconf").toInt();
    info.imageConf = (conf == 0 || conf == 14 || conf == 15 || conf == 16) ? conf : -1;
    info.wired = json.value("wiredstatus").toInt() == 1;
    const int index = json.value("index").toInt();
    const auto type = KyCoreIPCDef::SourceType(index);
    KyControllerCore::sourceInfoUpdate(type, info);

    KyCoreIPCDef::SourceType named;
    QString name;
    if (KyControllerCore::sourceOfChannelKey(QStringLiteral("Ch%1").arg(index), named))
        name = d->device.channelNames.value(named);
    emit sgnlChanelBatteryInfo(name, index, info.online, info.power, false);
}

void KyController::parseAsr(const QJsonObject &json)
{
    if (!d->tools.aiAudioEnable)
        return;
    QJsonObject segment = placeSegment(json, d->tools.aiAudioSince);
    if (!d->manager.asrRoleEnable)
        segment.remove("role");
    emit sigAiAudioData(KyControllerCore::curPageType(), segment);
}

void KyController::parseAsrZq(const QJsonObject &json)
{
    if (!d->tools.aiAudioZQEnable)
        return;
    emit sigAiAudioDataZQ(KyControllerCore::curPageType(), placeSegment(json, d->tools.aiAudioZQSince));
}

#include "devices/KyZKDevicesFile.h"

#include "KySaveFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {
// A saved list is a few kilobytes; a larger file is not ours and is not read whole.
constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;
} // namespace

namespace KyZKDevicesFile {

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config/devices.json");
}

QList<KyZKDeviceItem> read(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "devices file unreadable:" << path << file.errorString();
        return {};
    }
    if (file.size() > MaxFileBytes) {
        qWarning() << "devices file too large, ignored:" << path << file.size();
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isArray()) {
        qWarning() << "devices file is not a list, ignored:" << path;
        return {};
    }
    QList<KyZKDeviceItem> devices;
    for (const QJsonValue &element : doc.array()) {
        KyZKDeviceItem item;
        item.fromJson(element.toObject());
        item.isAdd = true;
        devices.append(item);
    }
    return devices;
}

bool write(const QString &path, const QList<KyZKDeviceItem> &devices)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QJsonArray array;
    for (const KyZKDeviceItem &item : devices)
        array.append(item.toJson());
    return bool(KySaveFile::write(path, QJsonDocument(array).toJson(QJsonDocument::Indented)));
}

} // namespace KyZKDevicesFile

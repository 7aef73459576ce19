#pragma once

#include "devices/KyZKDeviceItem.h"

#include <QList>
#include <QString>

// devices.json, the saved appliance list: one JSON array of device objects.
namespace KyZKDevicesFile {

// The default location: the per-user application data folder + "/config/devices.json".
QString defaultPath();

// The records of the file, each marked isAdd; a missing or damaged file (not a JSON
// array, elements that are not objects) gives what can be read of it, never a crash.
QList<KyZKDeviceItem> read(const QString &path);

// Replaces the file atomically (a crash or a full disk leaves the old or the new list, never
// half of one) and creates its folder; false, logged, when it cannot be written.
bool write(const QString &path, const QList<KyZKDeviceItem> &devices);

} // namespace KyZKDevicesFile

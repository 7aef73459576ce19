#pragma once

#include <QString>
#include <QVariant>

// The controller's reads and writes of guiconfig.ini. A read stores the default when the key
// is missing; nothing secret goes through here.
namespace KyControllerSettings {

QVariant value(const QString &group, const QString &key, const QVariant &defaultValue);
void setValue(const QString &group, const QString &key, const QVariant &value);

} // namespace KyControllerSettings

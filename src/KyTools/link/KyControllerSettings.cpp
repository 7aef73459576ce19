#include "link/KyControllerSettings.h"

#if __has_include("settings/KyConfigManager.h")
#include "settings/KyConfigManager.h"

namespace KyControllerSettings {

QVariant value(const QString &group, const QString &key, const QVariant &defaultValue)
{
    return KyConfigManager::instance()->value(group, key, defaultValue);
}

void setValue(const QString &group, const QString &key, const QVariant &value)
{
    KyConfigManager::instance()->setValue(group, key, value);
}

} // namespace KyControllerSettings
#else
#include <QHash>

// Until the settings store is in the tree: the same semantics, kept in memory.
namespace KyControllerSettings {
namespace {
QHash<QString, QVariant> &store()
{
    static QHash<QString, QVariant> values;
    return values;
}
} // namespace

QVariant value(const QString &group, const QString &key, const QVariant &defaultValue)
{
    const QString path = group + QLatin1Char('/') + key;
    if (!store().contains(path))
        store().insert(path, defaultValue);
    return store().value(path);
}

void setValue(const QString &group, const QString &key, const QVariant &value)
{
    store().insert(group + QLatin1Char('/') + key, value);
}

} // namespace KyControllerSettings
#endif

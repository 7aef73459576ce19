/*
 * Reads and writes single settings through a short-lived QSettings object per call, so the path is
 * the only state kept between calls. The overloads taking a Key lead to those taking group and key
 * texts, except values() and builtIn(), which open the file themselves.
 */
#include "settings/KyConfigManager.h"

#include "KySaveFile.h"

#include <QDebug>
#include <QSettings>

KyConfigManager *KyConfigManager::instance()
{
    static KyConfigManager manager;
    return &manager;
}

// Only remembers the path; it must be set before the first read or write, which would otherwise go
// elsewhere.
void KyConfigManager::setConfigFile(const QString &path)
{
    qDebug() << "KyConfigManager::setConfigFile" << path;
    m_path = path;
}

QVariant KyConfigManager::value(const QString &group, const QString &key, const QVariant &defaultValue)
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(group);
    QVariant result = defaultValue;
    // Remembered before the default is added, since afterwards the key would always be found.
    const bool stored = settings.contains(key);
    if (stored)
        result = settings.value(key, defaultValue);
    else
        settings.setValue(key, defaultValue);
    settings.endGroup();
    // A read that found its key leaves the file unwritten.
    if (!stored)
        KySaveFile::sync(settings);
    return result;
}

void KyConfigManager::setValue(const QString &group, const QString &key, const QVariant &value)
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(key, value);
    settings.endGroup();
    KySaveFile::sync(settings);
}

QVariant KyConfigManager::value(const Key &key)
{
    return value(QLatin1String(key.group), QLatin1String(key.key), key.defaultValue);
}

QVariantList KyConfigManager::values(const QList<Key> &keys)
{
    QSettings settings(m_path, QSettings::IniFormat);
    QVariantList result;
    bool added = false;
    for (const Key &key : keys) {
        // "App/language" names the same entry as key "language" within group "App".
        const QString path = QLatin1String(key.group) + QLatin1Char('/') + QLatin1String(key.key);
        if (settings.contains(path)) {
            result.append(settings.value(path, key.defaultValue));
        } else {
            settings.setValue(path, key.defaultValue);
            // The default is appended too, so result and keys always match index by index.
            result.append(key.defaultValue);
            added = true;
        }
    }
    if (added)
        KySaveFile::sync(settings);
    return result;
}

void KyConfigManager::setValue(const Key &key, const QVariant &value)
{
    setValue(QLatin1String(key.group), QLatin1String(key.key), value);
}

QString KyConfigManager::builtIn(const Key &key)
{
    const QSettings settings(m_path, QSettings::IniFormat);
    const QString text
        = settings.value(QLatin1String(key.group) + QLatin1Char('/') + QLatin1String(key.key)).toString();
    // A key present but empty counts as unset, so it can't blank out a built-in value.
    return text.isEmpty() ? key.defaultValue.toString() : text;
}

// Compiled here, so a program that uses only the settings store links only its meta-object.
#include "moc_KyConfigManager.cpp"

#pragma once

#include "KyBuildSettings.h"

#include <QObject>
#include <QString>
#include <QVariant>

// The settings file guiconfig.ini (INI format). A read of a missing key writes its default,
// so the file lists every setting the program has read; a write is on disk when it returns.
// The file is opened afresh for every call, so every read sees the latest write.
// No password or credential is written to this file; an installer may put the built-in ones
// there (group Defaults), and builtIn() reads them without ever writing them.
class KyConfigManager : public QObject
{
    Q_OBJECT
public:
    // A setting the program reads, with the default that a first read writes.
    struct Key
    {
        const char *group;
        const char *key;
        QVariant defaultValue;
    };

    static KyConfigManager *instance();

    void setConfigFile(const QString &path);
    QString configFile() const { return m_path; }

    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue);
    void setValue(const QString &group, const QString &key, const QVariant &value);

    QVariant value(const Key &key);
    // The values of several keys in their order, read with one visit of the file: the defaults
    // of the missing ones are written together.
    QVariantList values(const QList<Key> &keys);
    void setValue(const Key &key, const QVariant &value);
    // A built-in value that the file may replace: its text when the key holds one, else the
    // key's default. Nothing is written, so the build's password never lands in the file.
    QString builtIn(const Key &key);

private:
    KyConfigManager() = default;

    QString m_path;
};

// Every key of guiconfig.ini with its default.
namespace KyConfig {
inline const KyConfigManager::Key Language{"App", "language", QStringLiteral("zh_CN")};
inline const KyConfigManager::Key FontScroll{"App", "fontScroll", false};
inline const KyConfigManager::Key Log{"App", "log", 1};
inline const KyConfigManager::Key UsbCopy{"App", "USBCopy", true};
inline const KyConfigManager::Key AutoOffScreen{"Config", "AutoOffScreen", -1};
inline const KyConfigManager::Key MqttHost{"Device", "MqttHost", QStringLiteral("127.0.0.1")};
inline const KyConfigManager::Key MqttPort{"Device", "MqttPort", 1883};
inline const KyConfigManager::Key Mac{"Device", "Mac", QString()};
inline const KyConfigManager::Key BeginRecord{"ShortCut", "beginRecord", QStringLiteral("ctrl+g")};
inline const KyConfigManager::Key PauseRecord{"ShortCut", "pauseRecord", QStringLiteral("ctrl+f")};
inline const KyConfigManager::Key PersonCut{"ShortCut", "personCut", QStringLiteral("ctrl+y")};
inline const KyConfigManager::Key LastPageCut{"ShortCut", "lastPageCut", QStringLiteral("ctrl+y")};
inline const KyConfigManager::Key NextPageCut{"ShortCut", "nextPageCut", QStringLiteral("ctrl+y")};
inline const KyConfigManager::Key GreenScreenIP{"ShortCut", "greenScreenIP", QString()};
inline const KyConfigManager::Key NextVideoCut{"ShortCut", "nextVideoCut", QStringLiteral("ctrl+y")};
inline const KyConfigManager::Key LastVideoCut{"ShortCut", "lastVideoCut", QStringLiteral("ctrl+y")};
// Built-in values, read with builtIn(): the build settings are their defaults.
inline const KyConfigManager::Key AdminPassword{"Defaults", "AdminPassword", QString::fromUtf8(KyBuild::adminPassword)};
inline const KyConfigManager::Key SipProxy{"Defaults", "SipProxy", QString::fromUtf8(KyBuild::sipDefaultProxy)};
inline const KyConfigManager::Key SipPassword{
    "Defaults", "SipPassword", QString::fromUtf8(KyBuild::sipDefaultPassword)};
} // namespace KyConfig

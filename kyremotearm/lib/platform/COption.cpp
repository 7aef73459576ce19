#include "COption.h"

#include "KySaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

COption::COption(const QString &path, QObject *parent)
    : QObject(parent), m_settings(new QSettings(path, QSettings::IniFormat, this))
{
    m_settings->setIniCodec("UTF-8");
}

QVariant COption::value(const QString &group, const QString &key, const QVariant &defaultValue) const
{
    m_settings->beginGroup(group);
    const QVariant result = m_settings->value(key, defaultValue);
    m_settings->endGroup();
    return result;
}

void COption::setValue(const QString &group, const QString &key, const QVariant &value)
{
    m_settings->beginGroup(group);
    m_settings->setValue(key, value);
    m_settings->endGroup();
    KySaveFile::sync(*m_settings);
}

QString COption::applicationFolder(const QString &fallback)
{
    const QString folder = QCoreApplication::applicationDirPath();
    return folder.isEmpty() && !fallback.isEmpty() ? fallback : folder;
}

QString COption::builtIn(const QString &group, const QString &key, const QString &defaultValue)
{
    const QString text = COption(settingsFilePath(QString()), nullptr).value(group, key).toString();
    return text.isEmpty() ? defaultValue : text;
}

QString COption::settingsFilePath(const QString &executablePath)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    QString executableFolder;
    if (!executablePath.isEmpty()) {
        const int cut = executablePath.lastIndexOf(QLatin1Char('\\'));
        executableFolder = cut >= 0 ? executablePath.left(cut) : QString();
        QString name = cut >= 0 ? executablePath.mid(cut + 1) : executablePath;
        name.remove(QStringLiteral(".exe"));
        if (!folder.contains(name))
            folder += QLatin1Char('/') + name;
    }
    const QString path = folder + QStringLiteral("/config/setting.ini");
    const QString seed = applicationFolder(executableFolder) + QStringLiteral("/config/setting.ini");
    if (!QFile::exists(path)) {
        QDir().mkpath(folder + QStringLiteral("/config"));
        // A missing seed leaves no file: the store starts empty.
        QFile::copy(seed, path);
    }
    return path;
}

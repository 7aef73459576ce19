#pragma once

#include <QObject>
#include <QVariant>

class QSettings;

// The module's own settings file (the last account and the remember choice), seeded on first
// use from the copy beside the program. Passwords are not kept here.
class COption : public QObject
{
    Q_OBJECT
public:
    COption(const QString &path, QObject *parent);

    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue = {}) const;
    // Written to disk at once.
    void setValue(const QString &group, const QString &key, const QVariant &value);

    // The user's settings path; copies the seed there when the file does not exist yet.
    static QString settingsFilePath(const QString &executablePath);
    static QString applicationFolder(const QString &fallback);
    // A built-in value that the user's settings file may replace: its text when the key holds
    // one, else the default. Nothing is written, so a built-in password stays out of the file.
    static QString builtIn(const QString &group, const QString &key, const QString &defaultValue);

private:
    QSettings *m_settings = nullptr;
};

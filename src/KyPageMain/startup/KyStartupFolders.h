#pragma once

#include <QString>

// The program's working folders, beside the executable or in the user's data folders.
namespace KyStartup {

struct Folders
{
    QString executable;
    QString base;
    QString config;
    QString logs;
    QString resource;
};

Folders chooseFolders();
void initLog(const Folders &folders);
// Keeps the three newest log files of the program; returns the paths it removed.
QStringList clearLog(const QString &logsFolder);
QString buildLine();

} // namespace KyStartup

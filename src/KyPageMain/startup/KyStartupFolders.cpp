#include "startup/KyStartupFolders.h"

#include "KyInstallRoot.h"
#include "log/QSpdLog.h"
#include "settings/KyConfigManager.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>
#include <algorithm>

namespace KyStartup {

namespace {
// The folder the program was installed into. The launcher names it when it runs a newer
// version from a subfolder, so settings and logs stay where they were; otherwise it is the
// folder of the running program, from the kernel (argv[0] may be relative or a link).
QString executableFolder()
{
    const QString root = qEnvironmentVariable(KyInstallRoot::EnvironmentName);
    if (!root.isEmpty() && QFileInfo(root).isDir())
        return QDir(root).absolutePath();
    const QFileInfo exe(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    return exe.absolutePath();
}

bool writable(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

void setFrom(Folders &f, const QString &base)
{
    f.base = base;
    f.resource = base + QStringLiteral("/resource");
    f.config = base + QStringLiteral("/config");
    f.logs = base + QStringLiteral("/logs");
}
} // namespace

Folders chooseFolders()
{
    Folders f;
    f.executable = executableFolder();
    qputenv("PATH_KY_CONF", (f.executable + QStringLiteral("/config")).toUtf8());
    qputenv("PATH_KY_LOG", (f.executable + QStringLiteral("/logs")).toUtf8());
    qputenv("PATH_KY_RESOURCE", (f.executable + QStringLiteral("/resource")).toUtf8());
    setFrom(
        f, writable(f.executable) ? f.executable : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (QDir().mkpath(f.logs))
        return f;
    Folders candidate = f;
    for (auto location :
        {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation, QStandardPaths::GenericDataLocation}) {
        const QString base = QStandardPaths::writableLocation(location);
        candidate.base = base;
        if (writable(base) && QDir().mkpath(base + QStringLiteral("/logs")))
            setFrom(f, base);
    }
    f.base = candidate.base;
    return f;
}

void initLog(const Folders &folders)
{
    KyConfigManager::instance()->setConfigFile(QStringLiteral("%1/guiconfig.ini").arg(folders.config));
    const int log = KyConfigManager::instance()->value(KyConfig::Log).toInt();
    if (log != 0) {
        const QString file
            = QStringLiteral("%1/KyNvrGui_%2.log")
                  .arg(folders.logs, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")));
        QSpdLog::instance()->init(QFile::encodeName(file).toStdString(), 0x44, 0);
    } else {
        QSpdLog::instance()->init(std::string(), 0x04, 0);
    }
}

QStringList clearLog(const QString &logsFolder)
{
    // Files created in the same instant must all count: an entry a time would lose some, and
    // old logs would then pile up. Equal times fall back on the name, which holds the start time.
    QList<QPair<qint64, QString>> files;
    for (const QFileInfo &info : QDir(logsFolder).entryInfoList(QDir::Files)) {
        if (!info.fileName().startsWith(QLatin1String("KyNvrGui_")))
            continue;
        // The file system may keep no birth time; the modification time stands in.
        const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
        if (created.isValid())
            files.append({created.toMSecsSinceEpoch(), info.absoluteFilePath()});
    }
    std::sort(files.begin(), files.end(), std::greater<QPair<qint64, QString>>());
    qDebug() << "log files:" << files;
    QStringList removed;
    if (files.size() <= 3) {
        qDebug() << "log files count less than " << 3 << "return.";
        return removed;
    }
    for (int i = 3; i < files.size(); ++i) {
        const QString &path = files.at(i).second;
        const bool ok = QFile::remove(path);
        qDebug() << "remove:" << path << (ok ? "succeed." : "failed.");
        if (ok)
            removed << path;
    }
    return removed;
}

} // namespace KyStartup

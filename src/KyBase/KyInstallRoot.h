#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// The folder the program was installed into. The launcher runs a newer version from a
// subfolder and names the root in KY_INSTALL_ROOT, so that settings, logs and updates stay
// in one place whichever version runs.
namespace KyInstallRoot {

inline constexpr const char *EnvironmentName = "KY_INSTALL_ROOT";

inline QString path()
{
    const QString root = qEnvironmentVariable(EnvironmentName);
    if (!root.isEmpty() && QDir(root).exists())
        return QDir(root).absolutePath();
    return QCoreApplication::applicationDirPath();
}

} // namespace KyInstallRoot

// Starts the program version named in <root>/version: <root>/<version>/KyControlGui when that
// version is installed, else <root>/KyControlGui. The root (this launcher's folder, or
// KY_INSTALL_ROOT) is passed on in KY_INSTALL_ROOT, so every version shares one install.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString root = qEnvironmentVariable("KY_INSTALL_ROOT");
    if (root.isEmpty() || !QDir(root).exists())
        root = QCoreApplication::applicationDirPath();
    root = QDir(root).absolutePath();

    QString version;
    QFile file(root + QStringLiteral("/version"));
    if (file.open(QIODevice::ReadOnly))
        version = QString::fromUtf8(file.read(64)).remove(QLatin1Char('\n')).trimmed();
    // The file names a folder: only a version text may do so.
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,9}\\.\\d{1,9}\\.\\d{1,9}\\.\\d{1,9}$"));
    QString program = root + QStringLiteral("/KyControlGui");
    const QString versioned = root + QLatin1Char('/') + version + QStringLiteral("/KyControlGui");
    if (pattern.match(version).hasMatch() && QFileInfo(versioned).isExecutable())
        program = versioned;

    qputenv("KY_INSTALL_ROOT", QFile::encodeName(root));
    qunsetenv("QT_SCALE_FACTOR");
    const QByteArray path = QFile::encodeName(program);
    std::fprintf(stderr, "launch: %s\n", path.constData());
    char *const args[] = {const_cast<char *>(path.constData()), nullptr};
    ::execv(path.constData(), args);
    std::perror("launch failed");
    return 1;
}

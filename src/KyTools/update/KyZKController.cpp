/*
 * Compares the version the appliance offers with the local one, fetches and unpacks the package
 * when needed, and later switches the installation over to it. checkVersion leads to an
 * asynchronous download, whose finished handler verifies the digest, installs the folder and sets
 * m_version before it emits sigChangeVersion. changeVersionAndRun is a separate, later call that
 * relies on that m_version. While a download runs, m_reply is set and m_package is the file being
 * filled; onDownloadFinished clears both.
 */
#include "update/KyZKController.h"

#include "KyBuildSettings.h"
#include "KyInstallRoot.h"
#include "KyIpv4.h"
#include "KyLogMask.h"
#include "KySaveFile.h"
#include "update/KyZipExtract.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {
const QString kProgram = QStringLiteral("KyControlGui");
const QString kScript = QStringLiteral("install.sh");
const QString kLauncher = QStringLiteral("KyZKLancher");
constexpr qint64 ReadChunkBytes = 4000000;
constexpr qint64 ReadBufferBytes = 1 << 20; // the reply holds at most this much in memory

// Empty means that the file could not be opened or holds no text; localVersion then falls back to
// the built-in version. Line feeds are dropped so that a file ending in one still yields a plain
// version text.
QString readVersionFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(256)).remove(QLatin1Char('\n'));
}

bool writeVersionFile(const QString &path, const QByteArray &content)
{
    return bool(KySaveFile::write(path, content));
}
} // namespace

KyZKController::KyZKController(QObject *parent, const QString &root)
    : QObject(parent), m_root(root.isEmpty() ? KyInstallRoot::path() : root), m_network(new QNetworkAccessManager(this))
{
    m_versionFile = m_root + QStringLiteral("/version");
    startLauncher = [](const QString &program, const QStringList &environment) {
        QProcess process;
        process.setProgram(program);
        process.setEnvironment(environment);
        return process.startDetached();
    };
    quitApplication = [] { QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit); };
    usbMountPaths = [] { return QStringList(); };
}

KyZKController::~KyZKController()
{
    // abort() ends the reply with an error and runs the finished handler, which closes and deletes
    // m_package. That has to happen here, while the members it uses still exist.
    if (m_reply)
        m_reply->abort();
}

bool KyZKController::isVersionText(const QString &version)
{
    // At most nine digits a part, so toLongLong cannot overflow on them. 1.2.3 and 1.2.3.x do not
    // match, nor does a text with a slash, which matters because the text becomes a folder name.
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,9}\\.\\d{1,9}\\.\\d{1,9}\\.\\d{1,9}$"));
    return pattern.match(version).hasMatch();
}

QString KyZKController::baseOf(const QString &version)
{
    const int dot = version.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? version : version.left(dot);
}

bool KyZKController::isNewerVersion(const QString &offered, const QString &local)
{
    const QStringList a = offered.split(QLatin1Char('.'));
    const QStringList b = local.split(QLatin1Char('.'));
    if (a.size() != 4 || b.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const qlonglong x = a.at(i).toLongLong(), y = b.at(i).toLongLong(); // not a number: 0
        if (x != y)
            return x > y;
    }
    return false;
}

QString KyZKController::localVersion() const
{
    const QString version = readVersionFile(m_versionFile);
    return version.isEmpty() ? QString::fromUtf8(KyBuild::version) : version;
}

void KyZKController::finish(const QString &result)
{
    qInfo() << "version check:" << result;
    Q_EMIT sigCheckFinished(result);
}

void KyZKController::checkVersion(QJsonObject obj, QString ip)
{
    qInfo() << "check version:" << KyLogMask::text(obj) << ip;
    pCheckVersion(obj, ip);
}

void KyZKController::pCheckVersion(const QJsonObject &obj, const QString &ip)
{
    const QString local = localVersion();
    const QString offered = obj.value(QStringLiteral("version")).toString();
    // The offer names folders and the version file: anything but four numbers is no offer.
    if (!isVersionText(offered)) {
        qWarning() << "offered version unusable:" << KyLogMask::freeText(offered.left(64));
        Q_EMIT sigOldVersion();
        return;
    }
    const QString program = m_root + QLatin1Char('/') + offered + QLatin1Char('/') + kProgram;
    const bool installed = QFileInfo(program).isFile();
    if (baseOf(local) == baseOf(offered)) {
        if (installed) {
            finish(QStringLiteral("installed"));
            return;
        }
    } else {
        qInfo() << "version diff:" << local << offered;
        if (!isNewerVersion(offered, local)) {
            Q_EMIT sigOldVersion();
            return;
        }
        if (installed) {
            // Set before the signal, since changeVersionAndRun takes the version from here.
            m_version = offered;
            Q_EMIT sigChangeVersion();
            return;
        }
    }
    const QString path = obj.value(QStringLiteral("winPath")).toString();
    if (!KyIpv4::isValid(ip) || !path.startsWith(QLatin1Char('/')) || path.startsWith(QStringLiteral("//"))) {
        finish(QStringLiteral("no package address"));
        return;
    }
    // Host and port are fixed here; the appliance names only the path.
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(ip);
    url.setPort(KyBuild::deviceInfoPort);
    url.setPath(path);
    const QString folder = m_root + QStringLiteral("/down/") + offered;
    // The result is not checked here: without the folder, opening the package in downAndCheck
    // fails and is reported there.
    QDir().mkpath(folder);
    downAndCheck(url.toString(), folder + QStringLiteral("/zizovedur.zip"), offered,
        obj.value(QStringLiteral("winMd5")).toString());
}

void KyZKController::downAndCheck(
    const QString &url, const QString &zipPath, const QString &version, const QString &md5)
{
    qInfo() << "download:" << KyLogMask::url(url) << zipPath << version << md5;
    // Tested before the file is opened, because opening truncates it and the running download may
    // be writing to the same path.
    if (m_reply) {
        finish(QStringLiteral("download in progress"));
        return;
    }
    m_package = new QFile(zipPath, this);
    if (!m_package->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete m_package;
        m_package = nullptr;
        finish(QStringLiteral("package not writable"));
        return;
    }
    QNetworkRequest request{QUrl(url)};
    // A redirect to another scheme, host or port ends the reply with an error, so the fixed
    // address holds for redirects as well.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(ReadBufferBytes);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        while (reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->read(ReadChunkBytes);
            if (m_package->write(piece) != piece.size()) {
                qWarning() << "package write failed:" << m_package->errorString();
                // abort() can run the finished handler at once, which deletes m_package and sets
                // it to null, so the loop must not go on after it.
                reply->abort();
                return;
            }
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, zipPath, version, md5] {
        // Deletion waits for the event loop, so onDownloadFinished can still read the reply's
        // error and remaining bytes.
        reply->deleteLater();
        onDownloadFinished(zipPath, version, md5);
    });
}

void KyZKController::onDownloadFinished(const QString &zipPath, const QString &version, const QString &md5)
{
    QNetworkReply *reply = m_reply;
    // Cleared first, so downloading() is already false when a result is emitted and a new check
    // can start.
    m_reply = nullptr;
    if (reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0)
        m_package->write(reply->readAll());
    const bool written = m_package->error() == QFileDevice::NoError;
    m_package->close();
    delete m_package;
    m_package = nullptr;
    if (reply->error() != QNetworkReply::NoError || !written) {
        finish(QStringLiteral("download failed: ") + reply->errorString());
        return;
    }
    // The digest is computed from the file read back from disk, so bytes lost while writing or
    // closing show up as a mismatch. toHex() yields lower-case digits and the comparison is
    // case-sensitive; an empty md5 is refused.
    QFile package(zipPath);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (md5.isEmpty() || !package.open(QIODevice::ReadOnly) || !hash.addData(&package)
        || QString::fromLatin1(hash.result().toHex()) != md5) {
        qWarning() << "check md5 failed";
        finish(QStringLiteral("check md5 failed"));
        return;
    }
    package.close();
    if (!install(zipPath, version))
        return;
    m_version = version;
    Q_EMIT sigChangeVersion();
}

bool KyZKController::install(const QString &zipPath, const QString &version)
{
    // Unpacked beside its final place and renamed at the end, so that a version folder
    // exists only when it is complete.
    const QString target = m_root + QLatin1Char('/') + version;
    const QString staging = target + QStringLiteral(".part");
    // Remains of an interrupted attempt would otherwise mix with the new files.
    QDir(staging).removeRecursively();
    QString error;
    if (!KyZipExtract::extract(zipPath, staging, &error)) {
        QDir(staging).removeRecursively();
        finish(QStringLiteral("unzip failed: ") + error);
        return false;
    }
    qInfo() << "unzip zizovedur:" << staging;
    // The extractor restores the permission bits from the archive, so a program packed without its
    // execute bit is refused here as well.
    if (!QFileInfo(staging + QLatin1Char('/') + kProgram).isExecutable()) {
        QDir(staging).removeRecursively();
        finish(QStringLiteral("package holds no program for this system"));
        return false;
    }
    // rename() does not replace an existing folder, so an earlier copy of this version must go
    // first.
    QDir(target).removeRecursively();
    if (!QDir().rename(staging, target)) {
        QDir(staging).removeRecursively();
        finish(QStringLiteral("cannot place ") + target);
        return false;
    }
    return true;
}

// Blocks the calling thread until the script ends or the timeout passes. The shell gets the path
// as an argument, so the script needs no execute bit, and it runs in its own folder.
bool KyZKController::runScript(const QString &path, const QStringList &args)
{
    QProcess process;
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    process.start(QStringLiteral("/bin/sh"), QStringList{path} + args);
    if (!process.waitForFinished(ScriptTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        qWarning() << "script timed out:" << path;
        return false;
    }
    qInfo() << "script:" << path << process.exitStatus() << process.exitCode();
    // After a crash the exit code means nothing, so both are tested.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void KyZKController::changeVersionAndRun()
{
    if (!isVersionText(m_version)) {
        finish(QStringLiteral("no version to switch to"));
        return;
    }
    const QString folder = m_root + QLatin1Char('/') + m_version;
    const QString script = folder + QLatin1Char('/') + kScript;
    // The package's script runs only now, after the user agreed.
    if (QFileInfo::exists(script)) {
        qInfo() << "run script:" << script;
        if (!runScript(script, {})) {
            finish(QStringLiteral("install script failed"));
            return;
        }
    }
    // Both are taken before the write so that a failed launch can be undone; hadFile tells a
    // missing file, which is removed again, from an empty one, which is written back.
    const QString previous = readVersionFile(m_versionFile);
    const bool hadFile = QFileInfo::exists(m_versionFile);
    if (!writeVersionFile(m_versionFile, m_version.toUtf8())) {
        finish(QStringLiteral("version file not written"));
        return;
    }
    // The launcher gets a changed copy of the environment: an inherited scale factor is dropped,
    // and the install root entry is replaced, so that it appears once and names m_root.
    QStringList environment = QProcess::systemEnvironment();
    environment.erase(std::remove_if(environment.begin(), environment.end(),
                          [](const QString &v) {
                              return v.startsWith(QStringLiteral("QT_SCALE_FACTOR="))
                                  || v.startsWith(QLatin1String(KyInstallRoot::EnvironmentName) + QLatin1Char('='));
                          }),
        environment.end());
    environment << QLatin1String(KyInstallRoot::EnvironmentName) + QLatin1Char('=') + m_root;
    qunsetenv("QT_SCALE_FACTOR");
    if (!startLauncher(m_root + QLatin1Char('/') + kLauncher, environment)) {
        // Keep running the version that works, and keep it the one to start next time.
        if (hadFile)
            writeVersionFile(m_versionFile, previous.toUtf8());
        else
            QFile::remove(m_versionFile);
        finish(QStringLiteral("launcher did not start"));
        return;
    }
    quitApplication();
}

void KyZKController::onUsbDisk(bool isInsert)
{
    if (!isInsert)
        return;
    const QString archive = usbStagingFolder + QStringLiteral("/kynvr-install.tar.gz");
    for (const QString &mount : usbMountPaths()) {
        const QString source = mount + QStringLiteral("/kynvr-install.tar.gz");
        if (!QFileInfo::exists(source))
            continue;
        const int copied = QProcess::execute(
            QStringLiteral("cp"), {QStringLiteral("-ra"), QStringLiteral("--"), source, usbStagingFolder + '/'});
        // tar reads the copy, not the drive, so it runs only after cp returned 0; -1 marks it as
        // not run.
        const int unpacked = copied == 0 ? QProcess::execute(QStringLiteral("tar"),
                                 {QStringLiteral("xvf"), archive, QStringLiteral("-C"), usbStagingFolder + '/'})
                                         : -1;
        qInfo() << "usb update: cp" << copied << "tar" << unpacked;
        if (copied == 0 && unpacked == 0)
            Q_EMIT sigUsbUpdate();
        // The first drive that holds the archive decides, even when copying or unpacking failed;
        // later ones are not tried.
        return;
    }
}

void KyZKController::usbUpdate()
{
    // Detached, so the script lives on after this program quits.
    QProcess::startDetached(usbStagingFolder + QStringLiteral("/kynvr-install/install.sh"), {});
    quitApplication();
}

#include "moc_KyZKController.cpp"

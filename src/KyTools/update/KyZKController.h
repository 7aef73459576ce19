#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

// Keeps the program at the version that the joined appliance offers: download, digest
// check, unpack into the install root, then the question, the install script and the
// launcher. Lives in the self-update worker thread.
//
// The appliance sends no signature: an update is trusted as far as its MD5 digest, which
// comes from the same appliance.
class KyZKController : public QObject
{
    Q_OBJECT
public:
    static constexpr int ScriptTimeoutMs = 30000;

    // root empty: the install root (KyInstallRoot::path()).
    explicit KyZKController(QObject *parent = nullptr, const QString &root = {});
    ~KyZKController() override;

    static bool isNewerVersion(const QString &offered, const QString &local);
    // Four decimal numbers joined by dots: the only version text used in a path.
    static bool isVersionText(const QString &version);
    static QString baseOf(const QString &version);

    QString root() const { return m_root; }
    QString chosenVersion() const { return m_version; }
    QString localVersion() const;
    bool downloading() const { return !m_reply.isNull(); }

    // For tests: how the launcher is started (default QProcess::startDetached), the
    // application's quit (default QCoreApplication::quit on its own thread) and the USB
    // drives' mount paths.
    std::function<bool(const QString &program, const QStringList &environment)> startLauncher;
    std::function<void()> quitApplication;
    std::function<QStringList()> usbMountPaths;
    QString usbStagingFolder = QStringLiteral("/userdata");

public Q_SLOTS:
    void checkVersion(QJsonObject obj, QString ip);
    void changeVersionAndRun();
    void usbUpdate();

Q_SIGNALS:
    void sigChangeVersion();
    void sigOldVersion();
    void sigUsbUpdate();
    // Reports for logs and tests: a check ended without a question.
    void sigCheckFinished(QString result);

private Q_SLOTS:
    void onUsbDisk(bool isInsert);

private:
    void pCheckVersion(const QJsonObject &obj, const QString &ip);
    void downAndCheck(const QString &url, const QString &zipPath, const QString &version, const QString &md5);
    void onDownloadFinished(const QString &zipPath, const QString &version, const QString &md5);
    bool install(const QString &zipPath, const QString &version);
    bool runScript(const QString &path, const QStringList &args);
    void finish(const QString &result);

    QString m_root;
    QString m_versionFile;
    QString m_version;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QFile *m_package = nullptr;
};

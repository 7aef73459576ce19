/*
 * Brings the program up in a fixed order and runs its event loop. run picks the folders, reads the
 * language and opens the log, then measures the screen with a short-lived application, because the
 * scale must be in the environment before the real one is built. After that come the crash
 * reports, the application with its properties, the controller, and last the windows. The crash
 * reports time this as one transaction, in which each step's span is finished before the next
 * begins.
 */
#include "startup/KyStartup.h"

#include "KyApp/KyApp.h"
#include "KyBuildSettings.h"
#include "KyPlayer.h"
#include "KyRtspPlay/videodisplay/KyRasterizerThreads.h"
#include "KyTranslators.h"
#include "KyZizovEdur/KyZizovEdurController.h"
#include "crash/SentryReporter.h"
#include "link/KyController.h"
#include "log/QSpdLog.h"
#include "overlays/KyOverlayHost.h"
#include "settings/KyConfigManager.h"
#include "shell/KyMainWidget.h"
#include "startup/KyStartupFolders.h"
#include "statusbar/KyStatusBarLink.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkProxy>
#include <QScreen>
#include <QSslConfiguration>
#include <QTextCodec>
#include <QtDebug>
#include <unistd.h>

namespace KyStartup {

QString buildLine()
{
    QString date = QStringLiteral(__DATE__);
    // The compiler pads a day below 10 with a blank, so "May  5" becomes "May 05" and fits the dd
    // of the format.
    date.replace(QStringLiteral("  "), QStringLiteral(" 0"));
    // The month names in __DATE__ are English whatever the system's language, so the parser is
    // given an English locale.
    const QDate built = QLocale(QLocale::English).toDate(date, QStringLiteral("MMM dd yyyy"));
    return QStringLiteral("build time:%1 %2")
        .arg(built.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral(__TIME__));
}

double screenScale(const QSize &screen)
{
    const double w = screen.width(), h = screen.height();
    // Takes the smaller of the two ratios to 1920x1080, so that the layout fits both ways:
    // 3840x2160 gives 2, while 2560x1080 is limited by its height and gives 1. Smaller screens are
    // not scaled down: 1366x768 would give 0.71 and is raised to 1.
    const double scale = w * 9 > h * 16 ? h / 1080 : w / 1920;
    return scale < 1.0 ? 1.0 : scale;
}

QLocale::Language localeLanguage(const QString &language)
{
    if (language == QLatin1String("zh_CN"))
        return QLocale::Chinese;
    if (language == QLatin1String("ja_JP"))
        return QLocale::Japanese;
    if (language == QLatin1String("ko_KR"))
        return QLocale::Korean;
    // An unknown or empty language setting ends up as English.
    return QLocale::English;
}

namespace {
void logKmsConfig()
{
    const QByteArray path = qgetenv("QT_QPA_EGLFS_KMS_CONFIG");
    if (path.isEmpty())
        return;
    QFile file(QString::fromLocal8Bit(path));
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    // A file that cannot be opened is logged as empty content; it then parses to no outputs, and
    // the size line is left out.
    qDebug() << "kms:" << content;
    const QJsonArray outputs = QJsonDocument::fromJson(content).object().value(QLatin1String("outputs")).toArray();
    if (!outputs.isEmpty() && outputs.first().toObject().contains(QLatin1String("mode")))
        qDebug() << "screen size:" << outputs.first().toObject().value(QLatin1String("mode"));
}
} // namespace

int run(int argc, char *argv[])
{
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Answered before folders, settings or log are touched, so asking for the build leaves no
    // trace on the appliance.
    if (first == QLatin1String("--build")) {
        qDebug().noquote() << buildLine();
        return 0;
    }
    // The switch is recognised as the first argument alone.
    const bool crashReports = first != QLatin1String("--no-sentry");
    const Folders folders = chooseFolders();
    KyConfigManager::instance()->setConfigFile(folders.config + QStringLiteral("/guiconfig.ini"));
    const QString language = KyConfigManager::instance()->value(KyConfig::Language).toString();
    QLocale::setDefault(QLocale(localeLanguage(language)));
    initLog(folders);
    clearLog(folders.logs);
    qDebug().noquote() << buildLine();
    qDebug() << "enable sentry:" << crashReports;

    QCoreApplication::setOrganizationName(QStringLiteral("kaltoren"));
    QCoreApplication::setApplicationName(QStringLiteral("KyControlGui"));
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Qt reads these attributes while the application object is built, so they have to be set
    // before the probe below.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    logKmsConfig();
    {
        // Qt allows one application object at a time, so the probe lives in its own block and is
        // gone before KyApp is created. Without a primary screen 1920x1080 is assumed, which gives
        // a scale of 1.
        QGuiApplication probe(argc, argv);
        const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().size()
                                                              : QSize(1920, 1080);
        // Qt reads this variable when an application starts, so it takes effect for KyApp and not
        // for the probe.
        qputenv("QT_SCALE_FACTOR", QByteArray::number(screenScale(screen), 'g', 6));
        KyRasterizerThreads::capForSoftwareRenderer();
    }
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    SentryReporter *reports = SentryReporter::instance();
    if (crashReports) {
        reports->setDatabasePath(QFile::encodeName(folders.base + QStringLiteral("/.sentry-native-gui")));
        reports->setDsn(KyBuild::crashReportDsn);
        reports->setRelease(QByteArray("kycontrolgui-win@") + KyBuild::version);
        reports->setEnvironment("production");
        reports->setTracesSampleRate(1.0);
        reports->init();
        reports->startSession();
        reports->startTransaction(QStringLiteral("appstart"), QStringLiteral("perform"));
        reports->startChild(
            QStringLiteral("appstart"), QStringLiteral("appinit"), QStringLiteral("init app and controle"));
    }

    KyApp app(argc, argv);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::AnyProtocol);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QSslConfiguration::setDefaultConfiguration(tls);
    // Set before the controller starts, so that code run from there can read the paths, the scale
    // and the language from the application.
    app.setProperty("p_path_resource", folders.resource);
    app.setProperty("p_path_config", folders.config);
    app.setProperty("appScale", 1);
    QDir().mkpath(folders.resource + QStringLiteral("/user"));
    QDir().mkpath(folders.resource + QStringLiteral("/default"));
    QDir().mkpath(folders.config);
    qDebug() << "config dir:" << folders.config << folders.logs;
    KyConfigManager::instance()->setConfigFile(folders.config + QStringLiteral("/guiconfig.ini"));
    app.setProperty("language", language);

    KyTranslators::install(language);

    KyController *controller = KyController::instance();
    // The link lies below the player, so it asks for the player's start by a signal.
    QObject::connect(controller, &KyController::sgnlPlayerInit, KyPlayer::instance(), &KyPlayer::init);
    // Runs after the connection above, so that a request for the player made during init is not
    // lost.
    controller->init();
    if (crashReports) {
        reports->finishSpan(QStringLiteral("appstart"), QStringLiteral("appinit"));
        reports->startChild(
            QStringLiteral("appstart"), QStringLiteral("mainpage"), QStringLiteral("main init and show"));
    }
    auto *overlays = new KyOverlayHost;
    overlays->install(controller);
    KyStatusBarLink::follow(controller);

    // The device browser is the only top-level window; the main window is one of its pages.
    auto *browser = new KyZizovEdurController;
    auto *window = new KyMainWidget;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        qDebug() << "sceen:" << screen->geometry() << screen->physicalSize() << screen->devicePixelRatio()
                 << app.property("appScale");
    browser->setMainWindow(window);
    browser->showWidget();
    if (crashReports) {
        reports->finishSpan(QStringLiteral("appstart"), QStringLiteral("mainpage"));
        reports->startChild(QStringLiteral("appstart"), QStringLiteral("online"), QStringLiteral("connect to tools"));
    }
    const bool scroll = KyConfigManager::instance()->value(KyConfig::FontScroll).toBool();
    // Scrolling needs both the setting and a language other than zh_CN.
    app.setFontScroll(scroll && language != QLatin1String("zh_CN"));

    try {
        app.exec();
    } catch (...) {
        // An exception that leaves the loop closes the crash reports before it goes on.
        if (crashReports)
            reports->close();
        throw;
    }
    // _exit skips destructors and exit handlers, so whatever the log and the crash reports still
    // hold has to be written out by hand first.
    QSpdLog::instance()->flush();
    if (crashReports)
        reports->flush();
    // Nothing is torn down: the process ends here, whatever the loop returned.
    _exit(0);
}

} // namespace KyStartup

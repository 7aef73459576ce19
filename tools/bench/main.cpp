#include "KyBench.h"
#include "KyRtspPlay/videodisplay/KyRasterizerThreads.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <cstdio>
#include <memory>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: KyBench list | KyBench run NAME... | KyBench run all\n");
    return 2;
}

const BenchScenario *find(const QString &name)
{
    for (const auto &s : KyBench::all()) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

// Scenarios start appliances and the program, which live only in the private network.
int runIsolated(const QStringList &arguments)
{
    QProcess self;
    self.setProcessChannelMode(QProcess::ForwardedChannels);
    self.start(QStringLiteral(KY_SOURCE_DIR "/scripts/isolate"),
        QStringList{QStringLiteral("--"), QCoreApplication::applicationFilePath()} + arguments);
    if (!self.waitForStarted() || !self.waitForFinished(-1))
        return 1;
    return self.exitCode();
}

} // namespace

int main(int argc, char *argv[])
{
    // The tiles run as the program would, with its cap on a software renderer's threads.
    if (argc > 1 && qstrcmp(argv[1], "tiles") == 0 && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        QGuiApplication probe(argc, argv);
        KyRasterizerThreads::capForSoftwareRenderer();
    }
    // Widget scenarios need an application with a display; inside the private network there
    // is one, outside ("list", or on the way in) there may be none.
    std::unique_ptr<QCoreApplication> application(
        qEnvironmentVariableIsEmpty("DISPLAY") ? new QCoreApplication(argc, argv) : new QApplication(argc, argv));
    QCoreApplication &app = *application;
    // The figures are the output; the libraries' chatter is not.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("list")) {
        for (const auto &s : KyBench::all())
            std::printf("%-28s goal %-18s %s\n", qPrintable(s.name), qPrintable(s.goal), qPrintable(s.about));
        return 0;
    }
    if (args.value(0) == QLatin1String("tiles"))
        return KyBench::hostTiles(args.mid(1));
    if (args.value(0) != QLatin1String("run") || args.size() < 2)
        return usage();
    if (qEnvironmentVariableIsEmpty("KY_PRIVNET_DIR"))
        return runIsolated(args);

    std::vector<const BenchScenario *> chosen;
    for (const QString &name : args.mid(1)) {
        if (name == QLatin1String("all")) {
            for (const auto &s : KyBench::all())
                chosen.push_back(&s);
        } else if (const BenchScenario *s = find(name)) {
            chosen.push_back(s);
        } else {
            std::fprintf(stderr, "no scenario named %s (see KyBench list)\n", qPrintable(name));
            return 2;
        }
    }
    int failed = 0;
    for (const BenchScenario *s : chosen) {
        const BenchResult r = s->run();
        if (!r.error.isEmpty()) {
            std::printf(
                "%s: could not run: %s (goal %s)\n", qPrintable(s->name), qPrintable(r.error), qPrintable(s->goal));
            ++failed;
            continue;
        }
        std::printf("%s: %s (goal %s)%s\n", qPrintable(s->name), qPrintable(r.figure), qPrintable(s->goal),
            r.met ? "" : "  [missed]");
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}

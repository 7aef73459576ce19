#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class KyMqttConnection;

// A named speed or memory figure with its goal. Scenarios print, they never gate: the runner
// reports whether each goal was met, and exits non-zero only when a scenario could not run.
struct BenchResult
{
    QString figure; // "median 0.4 ms, p95 0.9 ms over 200"
    bool met = false;
    QString error; // set when the scenario could not run
};

struct BenchScenario
{
    QString name;
    QString goal; // "p95 < 20 ms"
    QString about;
    std::function<BenchResult()> run;
};

namespace KyBench {
int add(BenchScenario scenario);
const std::vector<BenchScenario> &all();

// The side-by-side run's tiles, in a process of their own ("KyBench tiles ...").
int hostTiles(const QStringList &arguments);

// A bench's own client on an appliance's broker, under a fresh id; false when it did not
// connect within the time.
bool connectToBroker(KyMqttConnection &mqtt, const QString &host, int timeoutMs = 10000);

// What a process holds: resident memory, open descriptors and threads (pid 0: this one).
struct ProcessUse
{
    qint64 rssKiB = 0;
    int fds = 0;
    int threads = 0;
};
ProcessUse processUse(qint64 pid = 0);

// Runs the event loop until the condition holds or the time is up; false then.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

// Formatting helpers for figures.
QString ms(double milliseconds);
} // namespace KyBench

#define KY_BENCH_SCENARIO(id, ...)                                                                                     \
    namespace {                                                                                                        \
    [[maybe_unused]] const int registered_##id = KyBench::add(BenchScenario{__VA_ARGS__});                             \
    }

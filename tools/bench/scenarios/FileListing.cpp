/*
 * Times how long the file page takes to show a listing of 5,000 folders and to turn its pages.
 * Both scenarios build a real page, hand it the same made-up reply through onMqttRecv and stop the
 * clock after a synchronous repaint of the grid. The first repeats the whole reply ten times; the
 * second loads it once and then drives the pager. The slowest sample decides, not the median, and
 * without a QApplication both return early as not runnable.
 */
#include "KyBench.h"
#include "KyPageFile.h"
#include "pager/KyPageControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTableView>
#include <algorithm>

namespace {

constexpr int entries = 5000;
constexpr double showGoalMs = 300;
constexpr double turnGoalMs = 50;
constexpr int turns = 200;

// Names are zero-padded to five digits, so entry 42 is Lesson00042 and text order equals numeric
// order. The size is computed as a double because 1048576 * i would overflow a 32-bit int from i =
// 2048 on.
QJsonObject rootListing()
{
    QJsonArray data;
    for (int i = 0; i < entries; ++i) {
        const QString name = QStringLiteral("Lesson%1").arg(i, 5, 10, QLatin1Char('0'));
        data.append(QJsonObject{{"fileName", name}, {"absoluteFilePath", "/rec/" + name}, {"baseName", name},
            {"isDir", true}, {"size", 1048576.0 * i}, {"createTime", 1700000000 + i},
            {"files", QJsonArray{"/rec/" + name + "/a.mp4", "/rec/" + name + "/b.mp4"}}});
    }
    return {{"type", "file"}, {"cmd", "pathChange"}, {"path", "root"}, {"data", data}};
}

// From the file service's reply to the grid painted: parse, page and paint the first page.
BenchResult fileListingShow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {{}, false, QStringLiteral("needs a display")};
    qApp->setProperty("appScale", 1.0);
    KyPageFile page;
    page.resize(1920, 1080);
    page.show();
    QApplication::processEvents();
    auto *grid = page.findChild<QTableView *>(QStringLiteral("fileView"));
    const QJsonObject reply = rootListing();
    std::vector<double> shows;
    for (int round = 0; round < 10; ++round) {
        QElapsedTimer clock;
        clock.start();
        page.onMqttRecv(KyController::T_File, reply);
        // repaint() paints before it returns; update() would only queue the painting and leave it
        // outside the clock.
        grid->viewport()->repaint();
        shows.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(shows.begin(), shows.end());
    const double worst = shows.back();
    return {QStringLiteral("median %1, worst %2 over %3 listings of %4")
                .arg(KyBench::ms(shows[shows.size() / 2]), KyBench::ms(worst))
                .arg(shows.size())
                .arg(entries),
        worst < showGoalMs, {}};
}

// A page turn of that listing: the pager's signal to the grid painted.
BenchResult fileListingTurn()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {{}, false, QStringLiteral("needs a display")};
    qApp->setProperty("appScale", 1.0);
    KyPageFile page;
    page.resize(1920, 1080);
    page.show();
    page.onMqttRecv(KyController::T_File, rootListing());
    QApplication::processEvents();
    auto *grid = page.findChild<QTableView *>(QStringLiteral("fileView"));
    auto *pager = page.findChild<KyPageControl *>(QStringLiteral("pageCtrlWidget"));
    std::vector<double> frames;
    for (int i = 0; i < turns; ++i) {
        // Steps of 37 jump about instead of walking to the neighbour: with 100 pages the turns go
        // to 1, 38, 75, 12. The result stays within 1 to pageCount().
        const int p = 1 + (i * 37) % pager->pageCount();
        QElapsedTimer clock;
        clock.start();
        Q_EMIT pager->pageChanged(p);
        pager->setCurrentPage(p);
        grid->viewport()->repaint();
        frames.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    // For 200 sorted samples this is index 190, which leaves nine slower turns above it.
    const double p95 = frames[size_t(frames.size() * 0.95)];
    return {QStringLiteral("median %1, p95 %2, worst %3 over %4 turns")
                .arg(KyBench::ms(frames[frames.size() / 2]), KyBench::ms(p95), KyBench::ms(frames.back()))
                .arg(frames.size()),
        frames.back() < turnGoalMs, {}};
}

} // namespace

KY_BENCH_SCENARIO(fileListingShow, QStringLiteral("file-listing-show"), QStringLiteral("worst < 300 ms"),
    QStringLiteral("a listing of 5,000 folders shown on the file page"), fileListingShow)
KY_BENCH_SCENARIO(fileListingTurn, QStringLiteral("file-listing-turn"), QStringLiteral("worst < 50 ms"),
    QStringLiteral("page turns through 5,000 entries, one repaint each"), fileListingTurn)

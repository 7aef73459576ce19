/*
 * Measures how long the card view takes to paint with 200 made-up devices, which go into a model
 * and through a sort model to the view. They are added before the view exists, so their insertion
 * is not timed. The scroll bar is moved outside the clock, and the sorted repaint times then give
 * the figures. Only the p95 is held against the goal; the median and the worst are just reported.
 */
#include "KyBench.h"
#include "KyZizovEdur/KyZKDevicesModel.h"
#include "KyZizovEdur/KyZKDevicesSortModel.h"
#include "KyZizovEdur/KyZKDevicesView.h"
#include "KyZizovEdur/KyZKDevicesViewForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int cards = 200;
constexpr double goalMs = 33;

// The card view of the device browser with 200 appliances, scrolled top to bottom and back a
// step at a time; each step is one full repaint of the visible cards.
BenchResult deviceCardsScroll()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {{}, false, QStringLiteral("needs a display")};
    qApp->setProperty("appScale", 1.0);
    // Model, proxy and view are declared in this order so that the view is destroyed first and
    // does not outlive what it shows.
    KyZKDevicesModel model;
    KyZKDevicesSortModel proxy;
    proxy.setSourceModel(&model);
    for (int i = 0; i < cards; ++i) {
        KyZKDeviceItem item;
        // Padded to eight digits, card 7 becomes KY00000007, so text order equals number order.
        item.sn = QStringLiteral("KY%1").arg(i, 8, 10, QLatin1Char('0'));
        item.ip = QStringLiteral("10.77.%1.%2").arg(i / 250).arg(i % 250 + 1);
        item.roomName = QStringLiteral("Room %1").arg(i);
        item.modelHuman = QStringLiteral("KY-R%1").arg(i % 6);
        item.deviceType = i % 6;
        item.version = QStringLiteral("2.4.%1").arg(i % 10);
        // Card 0 is both added and offline, and the next such card is 21, so the list mixes all
        // four combinations of the two flags.
        item.isAdd = i % 3 == 0;
        item.isOnline = i % 7 != 0;
        model.addDevice(item);
    }
    KyZKDevicesView view;
    view.setModel(&proxy);
    view.resize(1700, 900);
    view.show();
    QApplication::processEvents();
    QScrollBar *bar = view.form().iconView->verticalScrollBar();
    std::vector<double> frames;
    for (int pass = 0; pass < 2; ++pass) {
        for (int value = 0; value <= bar->maximum(); value += 60) {
            // The second pass mirrors the first: with a maximum of 1000 it goes 1000, 940 and so
            // on down to 40.
            bar->setValue(pass == 0 ? value : bar->maximum() - value);
            QElapsedTimer clock;
            clock.start();
            view.form().iconView->viewport()->repaint();
            frames.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    if (frames.empty())
        return {{}, false, QStringLiteral("nothing to scroll")};
    std::sort(frames.begin(), frames.end());
    // For 200 frames the index is 190. The check for an empty list has to come first, as there
    // would be no element to read.
    const double p95 = frames[size_t(frames.size() * 0.95)];
    const double worst = frames.back();
    return {QStringLiteral("median %1, p95 %2, worst %3 over %4 frames")
                .arg(KyBench::ms(frames[frames.size() / 2]), KyBench::ms(p95), KyBench::ms(worst))
                .arg(frames.size()),
        p95 < goalMs, {}};
}

} // namespace

KY_BENCH_SCENARIO(deviceCardsScroll, QStringLiteral("device-cards-scroll"), QStringLiteral("p95 < 33 ms"),
    QStringLiteral("200 device cards scrolled, one repaint a step"), deviceCardsScroll)

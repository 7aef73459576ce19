#include "KyBench.h"
#include "KyJourney.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <functional>

// The running program on the live and keying pages of a simulated appliance, driven with real
// taps: how soon a tap's command reaches the bus while the seven streams play, and how soon
// the material picker opens on two hundred pictures.
namespace {

constexpr const char *host = "10.77.0.23";

using KyJourney::pause;

struct Session
{
    KyJourney::Appliance room{QStringLiteral("L"), QLatin1String(host)};
    KyJourney::Program program;
    QString error;

    // `prepare` sets the appliance's state before the program joins.
    bool enter(const QString &pageButton, const QString &page, const std::function<void()> &prepare = {})
    {
        if (!room.start())
            return fail(QStringLiteral("the appliance did not start"));
        if (prepare)
            prepare();
        if (!program.start())
            return fail(QStringLiteral("the program did not start"));
        if (!program.joinFirstDevice())
            return fail(QStringLiteral("the program did not join"));
        if (!program.tap(pageButton) || !program.waitVisible(page, true, 8000))
            return fail(QStringLiteral("%1 did not open").arg(page));
        return true;
    }
    bool fail(const QString &text)
    {
        error = text;
        return false;
    }
};

// Tap to journal: the appliance stamps what it receives with its wall clock, which is this
// machine's. xdotool's own start is included, so the figures are an upper bound.
BenchResult tapToBus(bool streams)
{
    Session s;
    // Without streams, for comparison: every stream of the media server taken down.
    const auto noStreams = [&] {
        QJsonObject stopped;
        for (const char *name : {"mix_live", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"})
            stopped.insert(QLatin1String(name), QJsonObject{{QStringLiteral("stopped"), true}});
        s.room.control().setState(QStringLiteral("mediaserver"), {{QStringLiteral("streams"), stopped}});
    };
    if (!s.enter(QStringLiteral("pbLive"), QStringLiteral("KyPageLive"), streams ? std::function<void()>() : noStreams))
        return {{}, false, s.error};
    pause(3000); // the seven streams are playing (or not)
    s.program.longestPauseMs(true);
    std::vector<double> samples;
    for (int i = 0; i < 20; ++i) {
        const QString button = QStringLiteral("btnSavePosition_%1").arg(i % 8 + 1);
        const QJsonObject w = s.program.find(button);
        s.room.control().clear(QStringLiteral("received"));
        const qint64 tapped = QDateTime::currentMSecsSinceEpoch();
        QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(w.value("cx").toInt()),
                QString::number(w.value("cy").toInt()), QStringLiteral("click"), QStringLiteral("1")});
        const QJsonArray got = s.room.control().waitFor(QStringLiteral("received"),
            {{QStringLiteral("to"), QStringLiteral("zududo")}, {QStringLiteral("type"), QStringLiteral("http")}}, 1,
            3000);
        if (got.isEmpty())
            return {{}, false, QStringLiteral("tap %1 sent nothing").arg(i)};
        samples.push_back(double(got.at(0).toObject().value(QStringLiteral("t")).toVariant().toLongLong() - tapped));
        pause(300);
    }
    const int longestPause = s.program.longestPauseMs();
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    const double worst = samples.back();
    return {QStringLiteral("median %1, worst %2 over 20 preset taps, %3; longest event-loop pause %4")
                .arg(KyBench::ms(median), KyBench::ms(worst),
                    streams ? QStringLiteral("seven streams playing") : QStringLiteral("no stream"),
                    KyBench::ms(longestPause)),
        worst < 50, {}};
}

// Tap on the keying page's picture button until the picker shows, with 200 materials.
BenchResult pickerOpens()
{
    Session s;
    QJsonArray user;
    for (int i = 0; i < 200; ++i)
        user.append(QStringLiteral("user/material%1.png").arg(i, 3, 10, QLatin1Char('0')));
    const auto materials = [&] { s.room.control().setState(QStringLiteral("file"), {{QStringLiteral("user"), user}}); };
    if (!s.enter(QStringLiteral("pbVK"), QStringLiteral("KyPageVK"), materials))
        return {{}, false, s.error};
    pause(3000); // the resources have been announced and fetched
    if (!s.program.waitVisible(QStringLiteral("KyPageVK/btnLayerPicture"), true, 5000)) {
        s.program.screenshot(QStringLiteral("bench-picker-no-button"));
        return {{}, false, QStringLiteral("no picture button")};
    }
    std::vector<double> samples;
    for (int i = 0; i < 5; ++i) {
        const QJsonObject button = s.program.find(QStringLiteral("KyPageVK/btnLayerPicture"));
        QElapsedTimer clock; // xdotool's own start included: an upper bound
        clock.start();
        QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(button.value("cx").toInt() + i),
                QString::number(button.value("cy").toInt()), QStringLiteral("click"), QStringLiteral("1")});
        if (!s.program.waitVisible(QStringLiteral("KyMaterialWidget"), true, 5000))
            return {{}, false, QStringLiteral("the picker did not open")};
        samples.push_back(double(clock.elapsed()));
        s.program.key(QStringLiteral("Escape"));
        s.program.waitVisible(QStringLiteral("KyMaterialWidget"), false, 3000);
        pause(300);
    }
    std::sort(samples.begin(), samples.end());
    return {QStringLiteral("median %1, worst %2 over 5 openings of 200 pictures")
                .arg(KyBench::ms(samples[samples.size() / 2]), KyBench::ms(samples.back())),
        samples.back() < 1000, {}};
}

} // namespace

KY_BENCH_SCENARIO(liveTapToBus, QStringLiteral("live-tap-to-bus"), QStringLiteral("< 50 ms"),
    QStringLiteral("a preset tap on the live page to its command at the appliance, seven streams playing"),
    [] { return tapToBus(true); })
KY_BENCH_SCENARIO(liveTapToBusIdle, QStringLiteral("live-tap-to-bus-idle"), QStringLiteral("< 50 ms"),
    QStringLiteral("the same taps with the media server's streams down, for comparison"),
    [] { return tapToBus(false); })
KY_BENCH_SCENARIO(livePickerOpens, QStringLiteral("live-picker-opens"), QStringLiteral("< 1 s"),
    QStringLiteral("the keying page's material picker opening on 200 pictures"), pickerOpens)

/*
 * Answers network check commands with made-up measurements, paced by timers and sent through the
 * frame's reply(). A command enters through the single handler, command() picks the branch, and
 * longer answers run as steps in stream(), which keeps one timer per key. live() broadcasts a
 * message and, unless told otherwise, records it through cache(), so replay() can later send the
 * run again to a panel that asks. The state switches are mostly read while a check runs, so
 * changing one can alter checks already under way.
 */
#include "frame/ClassroomService.h"

#include <QHash>
#include <QJsonArray>
#include <QTimer>
#include <cmath>

// The network checks of the "tools" application. It probes nothing: it plays believable
// results in the order the panel expects, broadcasts them to every panel, and keeps the last
// run to replay as the cache. Switches in the state: "badProbe" (a ping type that fails, -1
// none; 2 also ends the core series early), "noTestFile", "failSwitch", "silent".
class NetworkCheckService : public ClassroomService
{
public:
    static constexpr int maxCached = 1000;
    // At 500 ms a step this bounds the flow at 25 minutes. It also keeps the int product i *
    // 104729 in flow() in range: 2999 gives about 314 million, while an index much past 20,500
    // would overflow.
    static constexpr int maxFlowSamples = 3000;

    explicit NetworkCheckService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{"badProbe", -1}, {"noTestFile", false}, {"failSwitch", false}, {"silent", false},
            {"currentRate", 5745}, {"stepMs", 30}};
        on("network_check", "", [this](const QJsonObject &cmd) {
            // Checked only as a command arrives, so timers already running go on broadcasting
            // after "silent" is set.
            if (!m_state.value("silent").toBool())
                command(cmd.value("cmd").toString(), cmd.value("data").toObject(), cmd);
        });
    }

    QString name() const override { return QStringLiteral("network_check"); }
    QStringList apps() const override { return {QStringLiteral("tools")}; }

private:
    // A zero, negative or non-numeric value becomes 1, since a QTimer with interval 0 fires on
    // every pass of the event loop.
    int stepMs() const { return qMax(1, m_state.value("stepMs").toInt()); }
    // The -1 from the constructor matters: a missing value would read as 0, which is itself a ping
    // type.
    int badProbe() const { return m_state.value("badProbe").toInt(); }

    void command(const QString &cmd, const QJsonObject &data, const QJsonObject &whole)
    {
        // Any other status, or none, counts as a stop in the branches that can be stopped, and is
        // ignored by those that require a start.
        const bool start = data.value("status").toString() == QLatin1String("start");
        const QString appid = data.value("appid").toString();
        if (cmd == "ping_connect_server" && start) {
            const int type = data.value("ping_type").toInt();
            live("connect_server_info", {{"status", "start"}, {"appid", appid}}, false);
            later("connect", stepMs(), [this, type] { live("connect_server_info", probe(type, 0)); });
        } else if (cmd.startsWith("ping_network_stabilize_")) {
            const int type = cmd.endsWith("private") ? 0 : (cmd.endsWith("public") ? 1 : 2);
            if (start) {
                // the three series start together; the cache keeps one start
                live("network_stabilize_info", {{"status", "start"}, {"appid", appid}}, type == 1);
                series(type);
            } else {
                // Must be built the same way as the key in series(), or the timer is not found and
                // the series runs on.
                stop(QStringLiteral("stabilize%1").arg(type));
            }
        } else if (cmd == "network_upload" || cmd == "network_download") {
            // Stopping a download also forgets that the file question was answered, so the next
            // start gets the "fileisExist" reply again before any speed test.
            if (!start) {
                stop(cmd);
                if (cmd == "network_download")
                    m_downloadAnswered = false;
                return;
            }
            if (cmd == "network_download" && !m_downloadAnswered) {
                // Only the first start of a test is answered so; the panel then starts again.
                const bool exists = !m_state.value("noTestFile").toBool();
                // Only a positive answer is remembered. While "noTestFile" is set, every start
                // gets false and no speed test begins; once it is cleared, the next start is
                // answered true and the one after that runs the test.
                m_downloadAnswered = exists;
                live(cmd, {{"fileisExist", exists}}, false);
                return;
            }
            live(cmd, {{"status", "start"}, {"appid", appid}});
            speedTest(cmd);
        } else if (cmd == "check_trace_route" && start) {
            live(cmd, {{"status", "start"}, {"appid", appid}});
            traceRoute();
        } else if (cmd == "check_card" && start) {
            live(cmd, {{"status", "start"}, {"appid", appid}});
            later(cmd, stepMs(), [this, cmd] {
                live(cmd, {{"info", QStringLiteral("eth0  10.77.0.21/24  1000Mb/s full duplex\nwlan0  5745 MHz")}});
                // The end goes into the cache only; live listeners get just the info text.
                cache(cmd, {{"status", "end"}});
            });
        } else if (cmd == "check_Channel") {
            channel(data, appid);
        } else if (cmd == "get_network_flow") {
            if (start)
                flow();
            else
                stop(cmd);
        } else if (cmd == "networkCheck_start_all") {
            const QString starter = whole.value("appid").toString();
            // The only place the cache is emptied, so a replay covers everything kept since the
            // last start of all checks.
            m_cache = QJsonArray();
            m_running = true;
            notify({{"type", "network_check"}, {"cmd", cmd}, {"appid", starter},
                {"data", QJsonObject{{"status", "start"}, {"appid", starter}}}});
        } else if (cmd == "networkCheck_close_all") {
            // Clears only the flag that replay() reports; running timers and the cache are left
            // alone.
            m_running = false;
        } else if (cmd == "quit_networkCheck") {
            m_running = false;
            m_downloadAnswered = false;
            // keys() returns a copy, so stop() may remove entries during the loop. The flow
            // display survives quitting, while a pending channel switch is dropped before it
            // changes "currentRate".
            for (const QString &key : m_streams.keys()) {
                if (key != "get_network_flow")
                    stop(key);
            }
        } else if (cmd == "get_all_networkInfo") {
            replay(appid);
        }
    }

    QJsonObject probe(int type, int seq) const
    {
        // The sine makes the delay swing by 2 around 4 + type * 3, repeatably for the same type
        // and seq. Type 1 at seq 0 gives 7 + 2 * sin(1), sent as 8.68.
        const bool bad = type == badProbe();
        const double delay = 4 + type * 3 + 2 * std::sin(seq * 0.7 + type);
        QJsonObject record{
            {"ip", QStringLiteral("10.77.0.%1").arg(100 + type)}, {"isBad", bad}, {"seq", seq}, {"ping_type", type}};
        // Types from 4 up report whole numbers and an "active" flag: type 4 at seq 0 has a delay
        // of about 14.49, tripled and cut to 43.
        if (type >= 4) {
            record.insert("delay", bad ? 0 : int(delay * 3));
            record.insert("active", !bad);
        } else {
            record.insert("delay", bad ? 0.0 : std::round(delay * 100) / 100);
        }
        return record;
    }

    void series(int type)
    {
        // Sequence numbers start at 0, so ten samples go out before the stop message takes the
        // place of the eleventh. The -1 matches no step, and such a series runs its 50 samples and
        // ends without a closing message.
        const int earlyEnd = badProbe() == 2 && type == 2 ? 10 : -1;
        stream(QStringLiteral("stabilize%1").arg(type), stepMs(), 50, [this, type, earlyEnd](int seq) {
            if (seq == earlyEnd) {
                live("network_stabilize_info", {{"stop", true}, {"isBad", true}, {"ping_type", type}}, false);
                return false;
            }
            QJsonObject sample = probe(type, seq);
            // probe() marks each sample of the failing type as bad; here only seq 0, 5, 10 and so
            // on stay bad, 10 of 50.
            if (type != 2 && type == badProbe())
                sample.insert("isBad", seq % 5 == 0); // a lossy series, not a dead one
            sample.remove("active");
            live("network_stabilize_info", sample);
            return true;
        });
    }

    void speedTest(const QString &cmd)
    {
        const bool up = cmd == "network_upload";
        const quint64 total = up ? 24000000 : 64000000;
        const int records = 8;
        // One step more than there are records, because the last step sends the end status.
        stream(cmd, stepMs() * 3, records + 1, [this, cmd, total, up](int i) {
            if (i == records) {
                live(cmd, {{"status", "end"}});
                return false;
            }
            const quint64 moved = total * quint64(i + 1) / records;
            const quint64 jitter = (up ? 150000 : 400000) * quint64(i % 3);
            // The jitter makes progress uneven but stays far below one increment, so the figure
            // keeps rising. An upload reports 3000000, 5850000, 8700000, then 12000000; the last
            // record skips the jitter to land exactly on the total.
            const quint64 transferred = i + 1 == records ? total : moved - jitter;
            live(cmd,
                {{"increment", QString::number(total / records)}, {"transfered", QString::number(transferred)},
                    {"total", QString::number(total)}});
            return true;
        });
    }

    void traceRoute()
    {
        // Static, so the step can still read it after this function has returned.
        static const char *hops[] = {"1  10.77.0.1  0.412 ms", "2  10.77.1.1  1.870 ms", "3  10.77.9.9  4.205 ms"};
        // Shared between steps, as each message carries the whole text so far, not just the new
        // hop.
        auto text = std::make_shared<QString>();
        stream("check_trace_route", stepMs() * 2, 4, [this, text](int i) {
            if (i == 3) {
                // Live listeners get "finished", whereas the cache records the end as a status,
                // hence the separate cache() call.
                live("check_trace_route", {{"info", ""}, {"finished", true}}, false);
                cache("check_trace_route", {{"status", "end"}});
                return false;
            }
            *text += (text->isEmpty() ? QString() : QStringLiteral("\n")) + QLatin1String(hops[i]);
            live("check_trace_route", {{"info", *text}});
            return true;
        });
    }

    void channel(const QJsonObject &data, const QString &appid)
    {
        if (data.value("setChannel_rate").toBool()) {
            const int rate = data.value("rate").toInt();
            later("switch", stepMs() * 5, [this, rate] {
                const bool ok = !m_state.value("failSwitch").toBool();
                // A failed switch keeps the old rate, but the reply still names the requested one.
                if (ok)
                    m_state.insert("currentRate", rate);
                live("network_channel", {{"channel_finished", ok}, {"rate", rate}});
            });
            return;
        }
        live("network_channel", {{"check_status", "start"}, {"appid", appid}}, false);
        // The live notice says "check_status", which live() would not recognise as a start, so the
        // cached form is written by hand.
        cache("network_channel", {{"status", "start"}});
        later("scan", stepMs() * 3, [this] {
            QJsonArray entries;
            const QList<QPair<int, int>> crowd{{5180, 30}, {5200, 17}, {5220, 6}, {5745, 3}, {5805, 12}};
            for (const auto &[frequency, count] : crowd) {
                // The strengths spread between -40 and -84: i = 0 gives -40, i = 6 gives -82, and
                // i = 7 wraps round to -44.
                for (int i = 0; i < count; ++i)
                    entries.append(QJsonObject{{"frequency", frequency}, {"signalStrength", -40 - (i * 7) % 45}});
            }
            live("network_channel",
                {{"info",
                    QJsonObject{{"status", true}, {"currentRate", m_state.value("currentRate").toInt()},
                        {"channelInfo", entries}}}});
        });
    }

    void flow()
    {
        stream("get_network_flow", 500, maxFlowSamples, [this](int i) {
            const qint64 recv = 180000 + qint64(60000 * std::sin(i * 0.3)) + (i * 7919) % 20000;
            const qint64 send = 50000 + qint64(15000 * std::cos(i * 0.2)) + (i * 104729) % 8000;
            // Not kept, since a long flow would fill the cache and crowd out the check results.
            live("get_network_flow", {{"recv", QString::number(recv)}, {"send", QString::number(send)}}, false);
            return true;
        });
    }

    // Broadcasts a live message and keeps it for the cache (start notices in the cache's form).
    void live(const QString &cmd, const QJsonObject &data, bool keep = true)
    {
        reply("network_check", cmd, data);
        if (!keep)
            return;
        QJsonObject cached = data;
        // Drops the starter's appid; replay() puts in that of the panel asking.
        if (cached.value("status").toString() == QLatin1String("start"))
            cached = {{"status", "start"}};
        cache(cmd, cached);
    }

    void cache(const QString &cmd, const QJsonObject &data)
    {
        // When full, the oldest entries stay and new ones are dropped, though they have still been
        // broadcast.
        if (m_cache.size() < maxCached)
            m_cache.append(QJsonObject{{"cmd", cmd}, {"data", data}});
    }

    void replay(const QString &appid)
    {
        for (const QJsonValue &v : std::as_const(m_cache)) {
            QJsonObject data = v.toObject().value("data").toObject();
            data.insert("appid", appid);
            reply("cache_network_check_info", v.toObject().value("cmd").toString(), data);
        }
        // Sent last, and even when the cache is empty, so a panel always learns whether a run is
        // on.
        reply("cache_network_check_info", "networkCheck_status",
            QJsonObject{{"isAutoChecking", m_running}, {"appid", appid}});
    }

    // A bounded stream of steps; a step returning false ends it early.
    void stream(const QString &key, int intervalMs, int count, std::function<bool(int)> step)
    {
        // Restarting a key replaces its timer, so two runs of one check never interleave.
        stop(key);
        auto *timer = new QTimer(this);
        m_streams.insert(key, timer);
        auto index = std::make_shared<int>(0);
        connect(timer, &QTimer::timeout, this, [this, key, count, step, index] {
            const int i = (*index)++;
            // Steps see 0 to count - 1. If none returns false, one more tick comes, which only
            // removes the timer.
            if (i >= count || !step(i))
                stop(key);
        });
        timer->start(intervalMs);
    }

    void later(const QString &key, int delayMs, std::function<void()> action)
    {
        stream(key, delayMs, 1, [action](int) {
            action();
            // Returning false makes the timer stop its key after the action, so an action must not
            // start a new stream under its own key: that one would be stopped instead.
            return false;
        });
    }

    void stop(const QString &key)
    {
        // take() yields null for an unknown key, which makes stopping twice harmless. Deletion is
        // deferred because stop() is often called from the timer's own timeout.
        if (QTimer *timer = m_streams.take(key)) {
            timer->stop();
            timer->deleteLater();
        }
    }

    QHash<QString, QTimer *> m_streams;
    QJsonArray m_cache;
    bool m_running = false;
    bool m_downloadAnswered = false;
};

KY_CLASSROOM_SERVICE(NetworkCheckService)

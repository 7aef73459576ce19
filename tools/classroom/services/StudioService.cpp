/*
 * Simulates the recorder and the live stream of a classroom as two small state machines driven by
 * commands and single-shot timers. Commands are first filtered by the application they came from,
 * then change the members below, and the result goes out through one report method per machine to
 * the panel's service and the manager's. A recording adds up its running segments and becomes a
 * list entry once its save timer fires. A live arms a question timer from its end time; the
 * question starts a second timer, which ends the live unless a delay arrives first. Requests to
 * the live platform read and extend the same list of lives that streaming marks.
 */
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QDateTime>
#include <QTimeZone>
#include <QTimer>

// Recording and live streaming as the media core runs them and the manager reports them. A
// stopped recording passes through "willstop" while its file is saved, then appears as a
// folder of the file service. A live asks some time before its end whether to go on; "live"
// "delay" of the cloud extends it, no answer ends it. The live platform behind the cloud
// creates lives ("live_add") and lists them ("live_list").
//
// State: "save_ms" (willstop to stop), "ask_before_end_sec" and "ask_answer_sec" (the end
// question), "live_add_code"/"live_add_msg" (a refused creation), "lives" (what "live_list"
// lists), "recordings". Setting "ask" true asks at once.
class StudioService : public ClassroomService
{
public:
    explicit StudioService(Classroom &room) : ClassroomService(room)
    {
        // Tests may override these values at run time, so the methods read them when needed and
        // repeat the numeric defaults as fallbacks.
        m_state = {
            {"save_ms", 1500},
            {"ask_before_end_sec", 300},
            {"ask_answer_sec", 60},
            {"live_add_code", 1},
            {"live_add_msg", ""},
            {"lives", seededLives()},
            {"recordings", QJsonArray{}},
        };
        // The empty command hands over the whole "record" type, because onRecord() decides by
        // command and current state together.
        on("record", "", [this](const QJsonObject &cmd) { onRecord(cmd); });
        on("live", "start", [this](const QJsonObject &cmd) { startLive(cmd.value("data").toObject()); });
        on("live", "stop", [this](const QJsonObject &) { stopLive(); });
        on("live", "delay", [this](const QJsonObject &cmd) { delayLive(cmd.value("data").toObject()); });
        on("http", "request", [this](const QJsonObject &cmd) { cloudRequest(cmd); });

        // Single shot matters here: a repeating timer would append the same recording again after
        // every "save_ms".
        m_saving.setSingleShot(true);
        QObject::connect(&m_saving, &QTimer::timeout, this, [this] { finishRecording(); });
        m_askTimer.setSingleShot(true);
        QObject::connect(&m_askTimer, &QTimer::timeout, this, [this] { ask(); });
        // An unanswered question ends the live by the same path as a "stop" command, so both send
        // the same reports.
        m_answerTimer.setSingleShot(true);
        QObject::connect(&m_answerTimer, &QTimer::timeout, this, [this] { stopLive(); });
    }

    QString name() const override { return QStringLiteral("studio"); }
    QStringList apps() const override { return {QStringLiteral("zududo"), QStringLiteral("cloud")}; }

    void handle(const QJsonObject &cmd) override
    {
        // "http" of the media core is its own; "live" of the cloud is the end question's answer.
        const QString type = cmd.value("type").toString();
        const bool cloud = currentApp() == QLatin1String("cloud");
        // "http" passes only from the cloud and "record" only from the other application. "live"
        // comes from both, so it gets past this test and is sorted by command below.
        if ((type == QLatin1String("http")) != cloud && type != QLatin1String("live"))
            return;
        // From the cloud only "delay" goes on; from the other application everything but "delay"
        // does, so a "start" or "stop" seen on the cloud side changes nothing here.
        if (type == QLatin1String("live") && (cmd.value("cmd").toString() == QLatin1String("delay")) != cloud)
            return;
        ClassroomService::handle(cmd);
    }

    void setState(const QJsonObject &values) override
    {
        QJsonObject rest = values;
        // "ask" is an order and not a value to keep, so it is taken out before the base class sees
        // the rest.
        const bool askNow = rest.take("ask").toBool();
        ClassroomService::setState(rest);
        // Asking comes after the base call, so that an "ask_answer_sec" given together with "ask"
        // already counts. Without a running live the order is dropped.
        if (askNow && m_live)
            ask();
    }

private:
    // Can be null, so callers test it before use. The const_cast lets const methods such as page()
    // reach the room.
    ClassroomService *zududo() const { return const_cast<StudioService *>(this)->room().service("zududo"); }
    int page() const { return zududo() ? zududo()->state().value("page").toInt() : 1; }
    static qint64 now() { return QDateTime::currentSecsSinceEpoch(); }
    QTimeZone zone() const
    {
        // The manager's time zone decides how folder names and end times are read. Without a
        // manager, or with an id Qt does not know, the host's zone is used.
        auto *manager = const_cast<StudioService *>(this)->room().service("manager");
        const QByteArray id = manager ? manager->state().value("timezone").toString().toUtf8() : QByteArray();
        return QTimeZone::isTimeZoneIdAvailable(id) ? QTimeZone(id) : QTimeZone::systemTimeZone();
    }

    void toManager(const QJsonObject &members)
    {
        if (ClassroomService *manager = room().service("manager"))
            manager->setState(members);
    }

    // ---- recording ----

    qint64 recordedSec() const
    {
        // A pause adds nothing, and qMax keeps a clock set back from giving a negative segment.
        // Started at 1000 and paused at 1030, the sum is 30; resumed at 1100 and asked at 1120, it
        // is 30 + 20 = 50.
        const qint64 running = m_recordState == QLatin1String("pause") ? 0 : now() - m_segmentStart;
        return m_recordedBefore + qMax<qint64>(0, running);
    }

    void reportRecord()
    {
        // This service needs the state alone, while the manager also gets page, start and
        // duration. The duration goes back to 0 once the state is "stop".
        if (zududo())
            zududo()->setState({{"record", m_recordState}});
        toManager({{"record",
            QJsonObject{{"page", m_recordPage}, {"state", m_recordState}, {"startTime", m_recordStart},
                {"duration", m_recordState == QLatin1String("stop") ? 0 : recordedSec()}}}});
    }

    // The states run from "stop" to "start", between "pause" and "unpause" as often as wanted,
    // then over "willstop" back to "stop". While the file is being saved no command changes the
    // state, so a new recording cannot overwrite the members finishRecording() still needs.
    void onRecord(const QJsonObject &cmd)
    {
        const QString name = cmd.value("cmd").toString();
        const QJsonObject data = cmd.value("data").toObject();
        const bool idle = m_recordState == QLatin1String("stop");
        if (name == QLatin1String("start") && idle) {
            // A command without a page records the page the panel is on now.
            m_recordPage = data.contains("page") ? data.value("page").toInt() : page();
            m_recordStart = m_segmentStart = now();
            m_recordedBefore = 0;
            m_recordDir = data.value("dirName").toString();
            if (zududo())
                zududo()->setState({{"record_dir", m_recordDir}});
            m_recordState = "start";
        } else if (name == QLatin1String("pause") && !idle && m_recordState != QLatin1String("willstop")) {
            // The sum must be taken before the state changes: once it says "pause", recordedSec()
            // leaves out the running segment. A second pause finds the state already set and keeps
            // the same sum.
            m_recordedBefore = recordedSec();
            m_recordState = "pause";
        } else if (name == QLatin1String("unpause") && m_recordState == QLatin1String("pause")) {
            // A new segment begins here, which keeps the paused time out of the duration.
            m_segmentStart = now();
            m_recordState = "unpause";
        } else if (name == QLatin1String("stop") && !idle && m_recordState != QLatin1String("willstop")) {
            // Fixes the length that finishRecording() writes to the list, so the time spent saving
            // is not part of the finished file.
            m_recordedBefore = recordedSec();
            m_recordState = "willstop";
            m_saving.start(m_state.value("save_ms").toInt(1500));
        } else if (name == QLatin1String("start") || name == QLatin1String("stop")) {
            // A repeated start or stop reports the state as it is.
        } else {
            // A pause without a recording, a repeated unpause or an unknown command is dropped
            // without a report.
            return;
        }
        reportRecord();
    }

    void finishRecording()
    {
        const QDateTime started = QDateTime::fromSecsSinceEpoch(m_recordStart, zone());
        // A folder name given at the start wins; otherwise the start time in the manager's zone
        // names it. The file is named by time alone, so a start at 09:05:07 gives "090507.mp4".
        const QString folder = m_recordDir.isEmpty() ? started.toString("yyyyMMdd_hhmmss") : m_recordDir;
        QJsonArray recordings = m_state.value("recordings").toArray();
        // The size is made up from the length: 10 seconds give 1048576 + 10 * 262144 = 3670016
        // bytes.
        recordings.append(QJsonObject{{"folder", folder}, {"name", started.toString("hhmmss") + ".mp4"},
            {"duration", m_recordedBefore}, {"size", 1048576 + m_recordedBefore * 262144},
            {"time", started.toString("yyyy-MM-dd hh:mm:ss")}, {"page", m_recordPage}});
        m_state.insert("recordings", recordings);
        // The file service lists it as a folder of its own.
        if (ClassroomService *files = room().service("filebrowse"))
            files->setState({{"mkdir", folder}});
        // Set only after the entry and its folder exist, so whoever reacts to the "stop" report
        // finds both.
        m_recordState = "stop";
        reportRecord();
    }

    // ---- live ----

    void reportLive(const QString &state)
    {
        if (zududo())
            zududo()->setState({{"live", state}, {"live_urls", QJsonArray{m_urls.first, m_urls.second}}});
        toManager({{"live", QJsonObject{{"page", m_livePage}, {"state", state}, {"startTime", m_liveStart}}}});
    }

    void startLive(const QJsonObject &data)
    {
        // The fields are filled before the calls below: markStreaming() looks for m_liveId,
        // armAsk() needs m_live and m_liveEnd, and reportLive() sends page, start and addresses.
        m_live = true;
        m_livePage = data.contains("page") ? data.value("page").toInt() : page();
        m_liveStart = now();
        m_urls = {data.value("urlMain").toString(), data.value("urlSub").toString()};
        const QJsonObject info = data.value("info").toObject();
        m_liveId = info.value("liveId").toString();
        markStreaming(true);
        // Sixteen characters reach up to the minutes, so an end time parses with or without
        // seconds.
        const QDateTime end = QDateTime::fromString(info.value("endTime").toString().left(16), "yyyy-MM-dd hh:mm");
        // The text carries no zone, so its date and time are read again as the manager's local
        // time. 0 stands for an unknown end, for which armAsk() sets no timer.
        m_liveEnd = end.isValid() ? QDateTime(end.date(), end.time(), zone()).toSecsSinceEpoch() : 0;
        armAsk();
        reportLive("start");
        reply("live_push_state", "connect", QJsonArray{"cloud"});
        // A start that names an outside request asks the panel first.
        if (info.contains("extern"))
            reply("extern", "live_start_ask", info);
    }

    void stopLive()
    {
        // Remembered before the flag is cleared, because the manager is told to hide the question
        // only if it was showing.
        const bool asking = m_asking;
        m_asking = false;
        // Both timers must stop here, as their callbacks do not check whether a live is still
        // running.
        m_askTimer.stop();
        m_answerTimer.stop();
        m_live = false;
        markStreaming(false);
        if (asking)
            toManager({{"live", QJsonObject{{"page", m_livePage}, {"ask", "hide"}}}});
        reportLive("stop");
        // A stop asked for is no push fault: the appliance reports a lost push only while live.
        setCurrentApp("zududo");
    }

    // The platform shows the live being pushed as streaming in its list.
    void markStreaming(bool on)
    {
        // Qt's JSON values are copies, so the changed live goes back into the array and the array
        // back into the state. An id not in the list changes nothing.
        QJsonArray lives = m_state.value("lives").toArray();
        for (int i = 0; i < lives.size(); ++i) {
            QJsonObject live = lives[i].toObject();
            if (live.value("liveId").toString() == m_liveId) {
                live.insert("courseLiveStatus", on ? 1 : 0);
                lives[i] = live;
            }
        }
        m_state.insert("lives", lives);
    }

    void armAsk()
    {
        m_askTimer.stop();
        // Also reached after a delay, so the old timer is stopped first and stays stopped when
        // there is nothing to ask about.
        if (!m_live || m_liveEnd <= 0)
            return;
        const qint64 at = m_liveEnd - m_state.value("ask_before_end_sec").toInt(300);
        // With the end at 10000, 300 seconds of notice and now 9000, the wait is 700 seconds or
        // 700000 ms. A moment already past gives 0 and asks at once; the upper bound of a day
        // keeps the value inside the int the timer takes.
        m_askTimer.start(int(qBound<qint64>(0, (at - now()) * 1000, 24 * 3600 * 1000)));
    }

    void ask()
    {
        const int answerSec = m_state.value("ask_answer_sec").toInt(60);
        m_asking = true;
        // The same number of seconds goes out as "askDuration", so "askTime" plus "askDuration" is
        // the moment this timer ends the live.
        m_answerTimer.start(answerSec * 1000);
        toManager({{"live",
            QJsonObject{{"page", m_livePage}, {"ask", "show"}, {"askTime", now()}, {"askDuration", answerSec}}}});
    }

    void delayLive(const QJsonObject &data)
    {
        if (!m_live)
            return;
        const int minutes = data.value("duration").toInt();
        // Minutes are added to the planned end, or to now if that has passed or is unknown. With
        // the end at 10000 and now 10020, 10 minutes give 10620.
        m_liveEnd = qMax(m_liveEnd, now()) + minutes * 60;
        // The answer timer has to stop, or it would end the live that was just extended.
        m_answerTimer.stop();
        m_asking = false;
        toManager({{"live", QJsonObject{{"page", m_livePage}, {"ask", "hide"}}}});
        reportLive("start");
        // Armed again from the new end, so an extended live asks once more before it closes.
        armAsk();
    }

    // ---- the live platform ----

    void cloudRequest(const QJsonObject &cmd)
    {
        const QString id = cmd.value("id").toString();
        // Other requests to the cloud are not answered here.
        if (id != QLatin1String("live_add") && id != QLatin1String("live_list"))
            return;
        // A reply the test put into the cloud's state wins.
        if (ClassroomService *cloud = room().service("cloud"))
            if (cloud->state().value("replies").toObject().contains(id))
                return;
        QJsonObject answer;
        if (id == QLatin1String("live_list")) {
            answer = {{"code", 1}, {"msg", ""}, {"data", QJsonObject{{"list", m_state.value("lives")}}}};
        } else if (m_state.value("live_add_code").toInt(1) != 1) {
            // A refusal carries only code and message; no live is created and the list stays as it
            // was.
            answer = {{"code", m_state.value("live_add_code")}, {"msg", m_state.value("live_add_msg")}};
        } else {
            const QJsonObject live = createLive(cmd.value("data").toObject());
            answer = {{"code", 1}, {"msg", ""}, {"data", live}};
        }
        // The id of the request travels with the answer, so that the asker can match the two.
        reply("http", "reply", QJsonObject{{"reply", answer}}, {{"id", id}});
    }

    QJsonObject liveRecord(int number, const QString &name, const QDateTime &start, const QDateTime &end) const
    {
        // The number gives the id and, by its remainder, teacher and subject: 100 becomes "L100"
        // with remainder 1, so "Teacher 2" and "Chinese".
        const QString id = QStringLiteral("L%1").arg(number);
        const QString address = const_cast<StudioService *>(this)->room().options().address;
        return {{"liveId", id}, {"liveName", name}, {"teacher", "Teacher " + QString::number(number % 3 + 1)},
            {"subjectName", QStringList{"Math", "Chinese", "English"}.value(number % 3)},
            {"startDate", start.toString("yyyy-MM-dd")}, {"startTime", start.toString("yyyy-MM-dd hh:mm:ss")},
            {"endTime", end.toString("yyyy-MM-dd hh:mm:ss")}, {"liveStatus", 0}, {"startLive", 0},
            {"courseLiveStatus", 0}, {"pushUrl", QStringLiteral("rtmp://%1/live/%2").arg(address, id)},
            {"pushUrlSub", ""}, {"liveLink", "https://live.invalid/" + id},
            {"publicLiveLink", "https://live.invalid/public/" + id}, {"livePublicFlag", 0}};
    }

    // Three days of lessons, so that the list has days to show and to scroll.
    QJsonArray seededLives() const
    {
        QJsonArray lives;
        const QDateTime today(QDate::currentDate(), QTime(8, 0));
        for (int i = 0; i < 9; ++i) {
            // Three lessons a day, two hours apart. For i = 4 that is tomorrow (4 / 3 = 1) at 8:00
            // plus 7200 seconds, so 10:00, ending at 11:30.
            const QDateTime start = today.addDays(i / 3).addSecs(i % 3 * 7200);
            lives.append(liveRecord(100 + i, QStringLiteral("Lesson %1").arg(i + 1), start, start.addSecs(5400)));
        }
        return lives;
    }

    QJsonObject createLive(const QJsonObject &request)
    {
        const QString format = "yyyy-MM-dd hh:mm";
        QDateTime start = QDateTime::fromString(request.value("startTime").toString(), format);
        QDateTime end = QDateTime::fromString(request.value("endTime").toString(), format);
        // A missing or unreadable start means now, and a missing end means one hour after the
        // start, so the record has valid times either way.
        if (!start.isValid())
            start = QDateTime::currentDateTime();
        if (!end.isValid())
            end = start.addSecs(3600);
        QJsonObject live = liveRecord(++m_nextLive, request.value("liveName").toString(), start, end);
        live.insert("livePublicFlag", request.value("livePublicFlag"));
        QJsonArray lives = m_state.value("lives").toArray();
        // The newest live goes to the front of the list.
        lives.prepend(live);
        m_state.insert("lives", lives);
        return live;
    }

    QString m_recordState = "stop";
    QString m_recordDir;
    int m_recordPage = 1;
    qint64 m_recordStart = 0;
    // Epoch seconds at which the segment now running began; m_recordStart keeps the very first
    // start.
    qint64 m_segmentStart = 0;
    // Seconds from the segments already closed by a pause or a stop.
    qint64 m_recordedBefore = 0;
    QTimer m_saving;

    bool m_live = false;
    int m_livePage = 1;
    qint64 m_liveStart = 0;
    // Planned end in epoch seconds, 0 when unknown; a delay moves it.
    qint64 m_liveEnd = 0;
    QString m_liveId;
    std::pair<QString, QString> m_urls;
    QTimer m_askTimer;
    QTimer m_answerTimer;
    // True from the moment the question is shown until an answer, a stop or the timeout.
    bool m_asking = false;
    // Raised before use, so the first created live is "L1"; the seeded ones begin at "L100".
    int m_nextLive = 0;
};

KY_CLASSROOM_SERVICE(StudioService)

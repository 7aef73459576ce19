#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTimer>

// The six cameras behind the media core's "/action/actcamera": pan, tilt and zoom that move
// while a move or zoom runs, eight presets each ("setpos" stores, "callpos" recalls), and a
// report on the camera-information topic every few seconds (battery "power", "signal" bars,
// "isonline", "imageconf", "wiredstatus"), which a test changes through the state.
//
// State "cameras": an array of six {"index", "pan", "tilt", "zoom", "presets": {"1": {...}},
// "power", "signal", "isonline", "imageconf", "wiredstatus", "moving", "zooming"}. The media
// core hands each request over as {"act": {"index", "cmd", "para1"}}; setting "report" true
// reports at once.
class CameraService : public ClassroomService
{
public:
    static constexpr int cameraCount = 6;
    static constexpr int reportMs = 3000;
    static constexpr double degreesPerSec = 20.0;
    static constexpr double zoomPerSec = 2.0;

    explicit CameraService(Classroom &room) : ClassroomService(room)
    {
        QJsonArray cameras;
        for (int i = 0; i < cameraCount; ++i)
            cameras.append(QJsonObject{{"index", i}, {"pan", 0.0}, {"tilt", 0.0}, {"zoom", 1.0},
                {"presets", QJsonObject{}}, {"power", 80}, {"signal", 4}, {"isonline", true}, {"imageconf", 0},
                {"wiredstatus", i < 4 ? 0 : 1}, {"moving", ""}, {"zooming", ""}});
        m_state = {{"cameras", cameras}};
        m_clock.start();
        m_report.setInterval(reportMs);
        QObject::connect(&m_report, &QTimer::timeout, this, [this] { report(); });
        m_report.start();
    }

    QString name() const override { return QStringLiteral("cameras"); }
    // Reached through the media core only.
    QStringList apps() const override { return {}; }

    void setState(const QJsonObject &values) override
    {
        QJsonObject rest = values;
        const QJsonObject act = rest.take("act").toObject();
        const bool reportNow = rest.take("report").toBool();
        if (rest.contains("cameras")) {
            // Members given for a camera replace only those members.
            QJsonArray cameras = m_state.value("cameras").toArray();
            for (const QJsonValue &v : rest.take("cameras").toArray()) {
                const QJsonObject change = v.toObject();
                const int i = change.value("index").toInt(-1);
                if (i < 0 || i >= cameras.size())
                    continue;
                QJsonObject camera = cameras[i].toObject();
                for (auto it = change.begin(); it != change.end(); ++it)
                    camera.insert(it.key(), it.value());
                cameras[i] = camera;
            }
            m_state.insert("cameras", cameras);
        }
        ClassroomService::setState(rest);
        if (!act.isEmpty())
            apply(act);
        if (reportNow)
            report();
    }

    QJsonObject state() const override
    {
        // Positions as they are now, moves included.
        auto *self = const_cast<CameraService *>(this);
        self->advance();
        return m_state;
    }

private:
    // Moves the running moves and zooms on to now.
    void advance()
    {
        const double sec = double(m_clock.restart()) / 1000.0;
        QJsonArray cameras = m_state.value("cameras").toArray();
        for (int i = 0; i < cameras.size(); ++i) {
            QJsonObject c = cameras[i].toObject();
            const QString move = c.value("moving").toString();
            const double step = degreesPerSec * sec;
            double pan = c.value("pan").toDouble();
            double tilt = c.value("tilt").toDouble();
            if (move.contains("left"))
                pan -= step;
            if (move.contains("right"))
                pan += step;
            if (move.contains("up"))
                tilt += step;
            if (move.contains("down"))
                tilt -= step;
            c.insert("pan", qBound(-170.0, pan, 170.0));
            c.insert("tilt", qBound(-30.0, tilt, 90.0));
            const QString zoom = c.value("zooming").toString();
            if (!zoom.isEmpty()) {
                const double z = c.value("zoom").toDouble() + (zoom == QLatin1String("in") ? 1 : -1) * zoomPerSec * sec;
                c.insert("zoom", qBound(1.0, z, 20.0));
            }
            cameras[i] = c;
        }
        m_state.insert("cameras", cameras);
    }

    void apply(const QJsonObject &act)
    {
        advance();
        const int index = act.value("index").toInt(-1);
        QJsonArray cameras = m_state.value("cameras").toArray();
        if (index < 0 || index >= cameras.size())
            return;
        QJsonObject c = cameras[index].toObject();
        const QString cmd = act.value("cmd").toString();
        static const QStringList moves{"up", "down", "left", "right", "leftup", "rightup", "leftdown", "rightdown"};
        const QString preset = QString::number(act.value("para1").toInt());
        if (moves.contains(cmd)) {
            c.insert("moving", cmd);
        } else if (cmd == QLatin1String("ptzstop")) {
            c.insert("moving", "");
        } else if (cmd == QLatin1String("zoomin") || cmd == QLatin1String("zoomout")) {
            c.insert("zooming", cmd.mid(4));
        } else if (cmd == QLatin1String("zoomstop")) {
            c.insert("zooming", "");
        } else if (cmd == QLatin1String("setpos")) {
            QJsonObject presets = c.value("presets").toObject();
            presets.insert(
                preset, QJsonObject{{"pan", c.value("pan")}, {"tilt", c.value("tilt")}, {"zoom", c.value("zoom")}});
            c.insert("presets", presets);
        } else if (cmd == QLatin1String("callpos")) {
            const QJsonObject saved = c.value("presets").toObject().value(preset).toObject();
            for (const char *key : {"pan", "tilt", "zoom"}) {
                if (saved.contains(QLatin1String(key)))
                    c.insert(QLatin1String(key), saved.value(QLatin1String(key)));
            }
            c.insert("moving", "");
            c.insert("zooming", "");
        }
        cameras[index] = c;
        m_state.insert("cameras", cameras);
    }

    void report()
    {
        for (const QJsonValue &v : m_state.value("cameras").toArray()) {
            const QJsonObject c = v.toObject();
            QJsonObject info;
            for (const char *key : {"index", "power", "signal", "isonline", "imageconf", "wiredstatus"})
                info.insert(QLatin1String(key), c.value(QLatin1String(key)));
            publishRaw(
                QStringLiteral("kynvr/3588/notify/camerainfo"), QJsonDocument(info).toJson(QJsonDocument::Compact));
        }
    }

    QElapsedTimer m_clock;
    QTimer m_report;
};

KY_CLASSROOM_SERVICE(CameraService)

#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QTimer>
#include <QtEndian>
#include <cmath>

// The appliance's audio hardware as a test switches it: the model line, the wireless module
// variant and the form of the line ports decide which ports the media core lists, and the
// status report tells the panels. With "tone" on, a 440 Hz tone goes out on the PCM topic
// (16 kHz, mono, 16-bit little-endian) in blocks of 100 ms.
//
// State: "device" (model key, "tolmera", "varosek", ...), "audioType" (-1 no module),
// "hardType", "tone".
class AudioSettingsService : public ClassroomService
{
public:
    static constexpr int sampleRate = 16000;
    static constexpr int blockMs = 100;
    static constexpr int toneHz = 440;
    // Inside the suggested band of the input test.
    static constexpr double toneAmplitude = 9000;

    explicit AudioSettingsService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{"device", "general"}, {"audioType", 1}, {"hardType", 1}, {"tone", false}};
        m_tone.setInterval(blockMs);
        connect(&m_tone, &QTimer::timeout, this, [this] { publishRaw("kynvr/3588/notify/audio/pcm", block()); });
        // The other services exist once the event loop runs: then the lists name real ports.
        QTimer::singleShot(0, this, [this] { applyDevice(); });
    }

    QString name() const override { return QStringLiteral("audio_hardware"); }
    QStringList apps() const override { return {}; }

    void setState(const QJsonObject &values) override
    {
        ClassroomService::setState(values);
        if (values.contains("device") || values.contains("audioType") || values.contains("hardType"))
            applyDevice();
        if (m_state.value("tone").toBool())
            m_tone.start();
        else
            m_tone.stop();
    }

private:
    // The main board's ports of each model line, as the media core names them.
    static QStringList inputs(const QString &model, int hardType)
    {
        if (model == QLatin1String("varosek"))
            return {"AI_3.5MM", "AI_LINE0", "AI_LINE1", "AI_HDMI", "AI_TYPEC"};
        if (model == QLatin1String("morvel"))
            return {};
        if (model == QLatin1String("dabrune"))
            return {"AI_HDMI"};
        QStringList list{"AI_TYPEC", "AI_HDMI", "AI_LINE0"};
        if (hardType == 2)
            list << "AI_3.5MM";
        return list;
    }
    static QStringList outputs(const QString &model, int hardType)
    {
        if (model == QLatin1String("varosek"))
            return {"AO_LINE0", "AO_LINE1", "AO_HDMI0", "AO_HDMI1"};
        if (model == QLatin1String("morvel"))
            return {};
        if (model == QLatin1String("dabrune"))
            return {"AO_HDMI0", "AO_HDMI1"};
        QStringList list{"AO_SPEAKER", "AO_HDMI0", "AO_HDMI1", "AO_LINE0"};
        if (hardType == 2)
            list << "AO_3.5MM";
        return list;
    }

    // Keeps what a port was set to while the port stays; new ports start off.
    static QJsonObject ports(const QJsonObject &old, const QStringList &names)
    {
        QJsonObject list;
        for (const QString &n : names)
            list.insert(n, old.value(n).toBool());
        return list;
    }

    void applyDevice()
    {
        const QString model = m_state.value("device").toString();
        const int hardType = m_state.value("hardType").toInt();
        if (ClassroomService *manager = room().service("manager")) {
            QJsonObject device = manager->state().value("device").toObject();
            device.insert("type", model);
            device.insert("audioType", m_state.value("audioType"));
            device.insert("hardType", hardType);
            manager->setState({{"device", device}});
        }
        if (ClassroomService *core = room().service("zududo")) {
            const QJsonObject state = core->state();
            core->setState({{"inputs", ports(state.value("inputs").toObject(), inputs(model, hardType))},
                {"outputs", ports(state.value("outputs").toObject(), outputs(model, hardType))}});
        }
    }

    QByteArray block()
    {
        const int samples = sampleRate * blockMs / 1000;
        QByteArray bytes(samples * 2, Qt::Uninitialized);
        for (int i = 0; i < samples; ++i, ++m_phase) {
            const double v = toneAmplitude * std::sin(2.0 * M_PI * toneHz * m_phase / sampleRate);
            qToLittleEndian<qint16>(qint16(std::lround(v)), bytes.data() + 2 * i);
        }
        return bytes;
    }

    QTimer m_tone;
    qint64 m_phase = 0;
};

KY_CLASSROOM_SERVICE(AudioSettingsService)

/*
 * Sends sound settings to the appliance and keeps what the audio processor reports. Setters do not
 * touch m_audio: they go out through post() as an action path or through sendTools() as a message
 * for the processor, and the getters return the old value until an answer has been stored. Here
 * parseSoundParam() fills the input and output objects, while volumes, mute and range are just
 * read.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreQuery.h"
#include "link/KyController.h"

#include "KyLogMask.h"

#include <cmath>

using namespace KyCoreIPCDef;

namespace {

// The keys parseSoundParam() copies. A reported key that is not listed is ignored, so a new input
// needs an entry here, spelled exactly as reported.
constexpr const char *processorInputs[] = {"eMic1", "eMic2", "eMicPlayout", "eLineIn1", "eProcessLineIn1",
    "ePlayOutLineIn1", "eLineIn2", "eProcessLineIn2", "ePlayOutLineIn2", "eWireless", "eProcessWireless",
    "eWirelessPlayOut", "e35_LineIn", "e35_ProcessLineIn", "e35_LineInPlayOut", "e65_LineIn1", "e65_ProcessLineIn1",
    "e65_LineIn1PlayOut", "e65_LineIn2", "e65_ProcessLineIn2", "e65_LineIn2PlayOut", "eDMIC", "eProcessDMIC",
    "eDMICPlayOut", "eHostYuanPan", "eProcessHostYuanPan_2", "eHostYuanPanPlayOut"};
// Kept apart from the inputs because these go to the object behind soundOutList().
constexpr const char *processorOutputs[] = {"eLineOut1", "eLineOut2", "e35_LineOut", "eYMAudioLineOut"};

// Without data the message has no "data" member at all: soundPair() sends just type and cmd.
void sendTools(const QString &cmd, const QJsonValue &data = QJsonValue::Undefined)
{
    QJsonObject message{{QStringLiteral("type"), QStringLiteral("ym_audio")}, {QStringLiteral("cmd"), cmd}};
    if (!data.isUndefined())
        message.insert(QStringLiteral("data"), data);
    qDebug() << "KyCoreHttp ym_audio" << KyLogMask::safe(message);
    KyController::instance()->sendMqtt(KyController::T_Tools, message);
}

// Two names a and b become "a|b"; an empty list becomes the word "none" instead of an empty text.
QString joinedOrNone(const QStringList &names)
{
    return names.isEmpty() ? QStringLiteral("none") : names.join(QLatin1Char('|'));
}

} // namespace

QString KyCoreHttp::inputVolumeToCore(int volume)
{
    // Halves are exact in binary, so 45 becomes precisely 22.5 before it is formatted.
    return KyCoreQuery::number(volume * 0.5);
}

// Both 22.5 and "22.5" give 45. A missing value, a text that is no number and a negative value
// give 0.
int KyCoreHttp::inputVolumeFromCore(const QJsonValue &coreVolume)
{
    // The core speaks halves ("22.5"), as a number or a text; doubling then rounding keeps
    // every step of our scale.
    const double doubled = coreVolume.toVariant().toDouble() * 2.0;
    // The text "inf" also converts to a double; without this test it would be clamped to 1000000
    // instead of read as 0.
    if (!std::isfinite(doubled))
        return 0;
    // Clamping comes before the conversion so that the result fits an int. The upper bound guards
    // that conversion and is not the volume limit, which is 120.
    return int(std::lround(qBound(0.0, doubled, 1.0e6)));
}

void KyCoreHttp::setSoundAnc(const QString &mode)
{
    post(QStringLiteral("/action/setaianc"), KyCoreQuery::make({{"mode", mode}}), QString());
}

void KyCoreHttp::setSoundInMute(bool mute)
{
    // Mute and volume share this path but travel in separate requests, so muting does not restate
    // the volume.
    post(QStringLiteral("/action/setaudioinputvolume"), KyCoreQuery::make({{"mute", KyCoreQuery::flag(mute)}}),
        QString());
}

void KyCoreHttp::setSoundInVolume(const int &volume)
{
    qDebug() << "KyCoreHttp::setSoundInVolume" << volume;
    post(QStringLiteral("/action/setaudioinputvolume"), KyCoreQuery::make({{"volume", inputVolumeToCore(volume)}}),
        QString());
}

void KyCoreHttp::setSoundOutVolume(const int &volume)
{
    qDebug() << "KyCoreHttp::setSoundOutVolume" << volume;
    post(QStringLiteral("/action/setaudiooutputvolume"),
        KyCoreQuery::make({{"name", QStringLiteral("AO_USB")}, {"volume", QString::number(volume)}}), QString());
    // With audio type 3 the processor is told too, in addition to the request above, and gets the
    // volume as a number instead of text.
    if (KyController::instance()->audioType() == 3)
        sendTools(QStringLiteral("set_speaker_volume"), QJsonObject{{QStringLiteral("eYMAudioLineOutVolume"), volume}});
}

void KyCoreHttp::setSoundParamCore(const QStringList &in, const QStringList &out)
{
    qDebug() << "KyCoreHttp::setSoundParamCore"
             << "in:" << in << ",out:" << out;
    post(QStringLiteral("/action/setaudioinputlist"), KyCoreQuery::make({{"list", joinedOrNone(in)}}), QString());
    post(QStringLiteral("/action/setaudiooutputlist"), KyCoreQuery::make({{"list", joinedOrNone(out)}}), QString());
}

void KyCoreHttp::setSoundParamYM(const QJsonObject &in, const QJsonObject &out)
{
    // Works on a copy, so the caller's object stays as it was. Where both objects hold the same
    // key, the output's value replaces the input's.
    QJsonObject data = in;
    for (auto it = out.begin(); it != out.end(); ++it)
        data.insert(it.key(), it.value());
    sendTools(QStringLiteral("set"), data);
}

void KyCoreHttp::soundPair()
{
    sendTools(QStringLiteral("pair"));
}

void KyCoreHttp::stopMusic()
{
    post(QStringLiteral("/action/actplaymusic"), KyCoreQuery::make({{"act", QStringLiteral("stop")}}), QString());
}

void KyCoreHttp::testSoundOut(bool start, const QString &name)
{
    // The test sound lies in a directory named after the software version, so the path is built
    // anew at each call; version 1.2 gives /userdata/kynvr/1.2/static/test.pcm.
    const QString version = KyController::instance()->deviceInfo().value(QStringLiteral("softVersion")).toString();
    post(QStringLiteral("/action/actaudioplaydemo"),
        KyCoreQuery::make({{"name", name}, {"act", start ? QStringLiteral("start") : QStringLiteral("stop")},
            {"url", QStringLiteral("/userdata/kynvr/") + version + QStringLiteral("/static/test.pcm")},
            {"volume", QStringLiteral("100")}}),
        QString());
}

void KyCoreHttp::actCallRing(const bool &start, const int &volume)
{
    post(QStringLiteral("/action/actcallring"),
        KyCoreQuery::make(
            {{"act", start ? QStringLiteral("start") : QStringLiteral("stop")}, {"volume", QString::number(volume)}}),
        QString());
}

void KyCoreHttp::switchAudioPCM(bool on)
{
    KyController::instance()->enableAudioPCM(on);
}

const QJsonObject &KyCoreHttp::soundAnc() const
{
    return m_audio.in;
}

const QJsonObject &KyCoreHttp::soundOutList() const
{
    return m_audio.out;
}

int KyCoreHttp::soundInVolume() const
{
    return m_audio.inVolume;
}

int KyCoreHttp::soundOutVolume() const
{
    return m_audio.outVolume;
}

bool KyCoreHttp::soundInMute() const
{
    return m_audio.inMute;
}

int KyCoreHttp::minInVolume() const
{
    return m_audio.minIn;
}

int KyCoreHttp::maxInVolume() const
{
    return m_audio.maxIn;
}

// Expects the whole report, not a part of it: a config with none of the listed keys empties both
// objects.
void KyCoreHttp::parseSoundParam(const QJsonObject &config)
{
    // An undefined value removes the member: a key the processor no longer reports goes.
    for (const char *key : processorInputs)
        m_audio.in.insert(QLatin1String(key), config.value(QLatin1String(key)));
    for (const char *key : processorOutputs)
        m_audio.out.insert(QLatin1String(key), config.value(QLatin1String(key)));
    qDebug() << "KyCoreHttp::parseSoundParam"
             << "sound in:" << KyLogMask::safe(m_audio.in) << "sound out:" << KyLogMask::safe(m_audio.out);
}

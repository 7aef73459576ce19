/*
 * Posts camera presets, automatic switching, tracking and AI settings, and answers queries from
 * what m_directing and m_sources hold. The switching and voice setters just post, and the stored
 * copy changes when the reply is parsed; the AI number and POE setters and a saved AI change write
 * m_directing at once and then call setCoreParam. A getter called right after a posting setter can
 * therefore still return the old value. Camera commands share sendCamera.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "core/KyCoreNames.h"
#include "core/KyCoreQuery.h"
#include "link/KyController.h"

#include "KyLogMask.h"

#include <QTimer>
#include <cmath>

using namespace KyCoreIPCDef;

// Presets count from 0 here and from 1 in the core, so preset 0 is sent as 1. savePreset must use
// the same shift, or a position would be recalled from the wrong slot.
void KyCoreHttp::applyPreset(int index, int preset)
{
    sendCamera(SourceType(index), QStringLiteral("callpos"), {{QStringLiteral("para1"), QString::number(preset + 1)}},
        QString());
}

void KyCoreHttp::savePreset(int index, int preset)
{
    sendCamera(SourceType(index), QStringLiteral("setpos"), {{QStringLiteral("para1"), QString::number(preset + 1)}},
        QString());
}

void KyCoreHttp::cameraMenuCtrl(int index, int key)
{
    const QString cmd = KyCoreNames::word(KyCoreNames::CameraMenu, key);
    // A key without a command word is ignored.
    if (cmd.isEmpty())
        return;
    sendCamera(SourceType(index), cmd, {}, QString());
    // Keys 4 to 7 set the camera moving and need the delayed stop below; for other keys the one
    // command is enough.
    if (key < 4 || key > 7)
        return;
    // A direction key nudges the camera for a moment.
    const quint64 generation = m_generation;
    QTimer::singleShot(cameraMenuNudgeMs, this, [this, index, generation] {
        if (generation != m_generation)
            return;
        qDebug() << "camera ctrl stop.";
        sendCamera(SourceType(index), QStringLiteral("ptzstop"), {}, appId());
    });
}

void KyCoreHttp::setSourceSceneMode(const SourceType &index, const int &mode)
{
    sendCamera(index, QStringLiteral("scenemode"), {{QStringLiteral("para1"), QString::number(mode)}}, appId());
}

void KyCoreHttp::setWiredStatus(const SourceType &index, bool wired)
{
    sendCamera(index, QStringLiteral("wiredstatus"),
        {{QStringLiteral("para1"), wired ? QStringLiteral("1") : QStringLiteral("0")}}, appId());
}

void KyCoreHttp::changeChannel(const int &chan)
{
    post(QStringLiteral("/action/swchan"), KyCoreQuery::make({{"chan", QString::number(chan)}}), QString());
}

// A mode outside the range Auto_Semi to Auto_Voice is sent as manual.
void KyCoreHttp::setAutoSwitch(AutoType mode)
{
    const QString word = mode >= Auto_Semi && mode <= Auto_Voice ? KyCoreNames::word(KyCoreNames::AutoModes, mode)
                                                                 : QStringLiteral("manual");
    post(QStringLiteral("/action/setautosw"), KyCoreQuery::make({{"swmode", word}}), QString());
}

// Conference and remote pages read the cross mode, and other pages read the recording mode.
AutoType KyCoreHttp::getAutoSwitchMode() const
{
    const bool cross = m_curPageType == Page_ActivityConf || m_curPageType == Page_Remote;
    return m_directing.switchMode[cross ? Cross : Record];
}

// Uses the same path as setAutoSwitch with other keys, so the two can be changed independently. A
// missing pptmaxsecs is sent as 0.
void KyCoreHttp::setAutoFull(const QJsonObject &obj)
{
    qDebug() << "KyCoreHttp::setAutoFull" << KyLogMask::safe(obj);
    post(QStringLiteral("/action/setautosw"),
        KyCoreQuery::make({{"pptmaxsecs", QString::number(obj.value(QStringLiteral("pptmaxsecs")).toInt())},
            {"pptmaxtoview", obj.value(QStringLiteral("pptmaxtoview")).toString()}}),
        QString());
}

const QJsonObject &KyCoreHttp::autoFull() const
{
    return m_directing.autoFull;
}

namespace {

// Entry 1 yields index1, camno1 and campos1; a field missing from the entry is sent as 0.
void addVoiceEntry(QUrlQuery &query, int i, const QJsonObject &entry)
{
    const char *const keys[] = {"index", "camno", "campos"};
    for (const char *key : keys) {
        KyCoreQuery::add(
            query, QLatin1String(key) + QString::number(i), QString::number(entry.value(QLatin1String(key)).toInt()));
    }
}

} // namespace

void KyCoreHttp::setVoiceSwitchList(const QJsonArray &list)
{
    QUrlQuery query;
    for (int i = 0; i < list.size(); ++i)
        addVoiceEntry(query, i, list.at(i).toObject());
    // An empty list posts max=0 and no entries.
    KyCoreQuery::add(query, QStringLiteral("max"), QString::number(list.size()));
    post(QStringLiteral("/action/setvoicesw"), query, appId());
}

// Sends the entry as a list of one, numbered 0 whatever its place in the stored list.
void KyCoreHttp::setVoiceSwitch(const QJsonObject &entry)
{
    QUrlQuery query;
    addVoiceEntry(query, 0, entry);
    KyCoreQuery::add(query, QStringLiteral("max"), QStringLiteral("1"));
    post(QStringLiteral("/action/setvoicesw"), query, appId());
}

const QJsonArray &KyCoreHttp::voiceSwitchList() const
{
    return m_directing.voiceSwitch;
}

// The source's name becomes part of the key: name "view1" with secs 10 is sent as view1secs=10
// next to view1enable.
void KyCoreHttp::setSourceLoop(const QJsonObject &obj)
{
    QUrlQuery query;
    for (const QJsonValue &v : obj.value(QStringLiteral("source")).toArray()) {
        const QJsonObject e = v.toObject();
        const QString name = e.value(QStringLiteral("name")).toString();
        KyCoreQuery::add(
            query, name + QStringLiteral("secs"), QString::number(e.value(QStringLiteral("secs")).toInt()));
        KyCoreQuery::add(
            query, name + QStringLiteral("enable"), KyCoreQuery::flag(e.value(QStringLiteral("enable")).toBool()));
    }
    KyCoreQuery::add(
        query, QStringLiteral("pptenable"), KyCoreQuery::flag(obj.value(QStringLiteral("pptenable")).toBool()));
    KyCoreQuery::add(query, QStringLiteral("pptsecs"), QString::number(obj.value(QStringLiteral("pptsecs")).toInt()));
    post(QStringLiteral("/action/setloopsw"), query, appId());
}

void KyCoreHttp::setSourceTraceEnable(const SourceType &index, bool enable)
{
    qDebug() << "KyCoreHttp::setSourceTraceEnable" << index << enable;
    post(QStringLiteral("/action/settraceenable"),
        KyCoreQuery::make({{"index", QString::number(int(index))}, {"enable", KyCoreQuery::flag(enable)}}), QString());
}

const SourceTraceInfo &KyCoreHttp::sourceTraceInfo(const SourceType &index)
{
    qDebug() << "KyCoreHttp::sourceTraceInfo" << index << m_sources.trace.keys();
    // Asking for an unknown source inserts a default entry, which is why this getter is not const.
    // The reference points into the container, so use it before the trace data is updated.
    return m_sources.trace[index];
}

// The scale runs backwards: 100 percent gives 50 and 0 percent gives 1000000. 99 percent gives 50
// + 9999 = 10049, because trunc drops the half. The bound catches percentages outside 0 to 100.
int KyCoreHttp::mdSensitivityToCore(int percent)
{
    const double value = 50.0 - std::trunc((100.0 - percent) * -9999.5);
    return int(qBound(50.0, value, 1000000.0));
}

int KyCoreHttp::mdSensitivityFromCore(int value)
{
    // 49.5, not 50: the core value of an odd percentage lies half a step lower.
    return 100 - int(std::trunc((double(value) - 49.5) / 9999.5));
}

void KyCoreHttp::setMdSensitivity(int percent)
{
    post(QStringLiteral("/action/setmdsensitivity"),
        KyCoreQuery::make({{"value", QString::number(mdSensitivityToCore(percent))}}), QString());
}

// The page has no influence, and a type that was never stored counts as off.
bool KyCoreHttp::aiEnable(const PageType &, const AIType &type) const
{
    qDebug() << "KyCoreHttp::aiEnable" << type << m_directing.ai.keys();
    return m_directing.ai.value(type, false);
}

// Without save just the AI audio is switched, leaving the stored flags and the core's parameter as
// they were.
void KyCoreHttp::enableAI(const PageType &page, const AIType &type, const bool &enable, const bool &save)
{
    qDebug() << "KyCoreHttp::enableAI"
             << "page:" << page << "type:" << type << "enable:" << enable << "save:" << save;
    if (save) {
        // Must come before the parameter is built: it is read back from m_directing and carries
        // both flags, so the one not being changed goes out with its stored value.
        m_directing.ai.insert(type, enable);
        if (m_curPageType == Page_Live)
            emit KyCoreIPC::instance()->sgnlAIEnableChanged(type, enable);
        KyController::instance()->setASREnable(enable);
        QJsonObject param{{QStringLiteral("param"), QStringLiteral("ai")},
            {QStringLiteral("data"),
                QJsonObject{{QStringLiteral("behavior"), m_directing.ai.value(AI_Behavior, false)},
                    {QStringLiteral("text"), m_directing.ai.value(AI_Text, false)}}}};
        setCoreParam(param);
    }
    KyController::instance()->enableAiAudio(enable);
}

QList<SourceType> KyCoreHttp::getAIStudentList() const
{
    return m_directing.aiSources;
}

bool KyCoreHttp::aiNumberVisible() const
{
    qDebug() << "KyCoreHttp::aiNumberVisible" << m_directing.aiNumber;
    return m_directing.aiNumber;
}

// The setting page is notified from here, without waiting for the core.
void KyCoreHttp::setAINumberVisible(bool on)
{
    m_directing.aiNumber = on;
    QJsonObject param{{QStringLiteral("param"), QStringLiteral("ai_number")}, {QStringLiteral("data"), on}};
    setCoreParam(param);
    emitParam(Page_Setting, Param_AINumber);
}

void KyCoreHttp::enablePOE(const int &mask, bool save)
{
    qDebug() << "KyCoreHttp::enablePOE" << mask << save;
    // An unsaved mask still goes to the core, marked as such, while poeState keeps returning the
    // last stored one.
    if (save)
        m_directing.poe = mask;
    QJsonObject param{{QStringLiteral("param"), QStringLiteral("poe")}, {QStringLiteral("save"), save},
        {QStringLiteral("data"), mask}};
    setCoreParam(param);
}

int KyCoreHttp::poeState() const
{
    qDebug() << "KyCoreHttp::poeState" << m_directing.poe;
    return m_directing.poe;
}

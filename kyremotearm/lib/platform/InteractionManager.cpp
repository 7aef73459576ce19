#include "InteractionManager.h"

#include <QDebug>
#include <QMetaObject>

using IM = InteractionManager;

const IM::Flag IM::Flags[] = {
    {3, "muteAll", &IM::m_muteAll, &IM::muteAll},
    {4, "hideVideo", &IM::m_hideVideo, &IM::hideVideo},
    {5, "loop", &IM::m_autoLoop, &IM::autoLoop},
    {7, "chat", &IM::m_chat, &IM::showChat},
    {9, "roomBan", &IM::m_roomBan, &IM::roomBan},
    {10, "desktop", &IM::m_desktop, &IM::desktopShare},
    {11, "full", &IM::m_full, &IM::fullChanged},
    {12, "hand", &IM::m_hand, &IM::handChanged},
    {16, "visible", &IM::m_userListVisible, &IM::userListVisible},
    {17, "visible", &IM::m_bottomVisible, &IM::mainBottomVisible},
};

InteractionManager::InteractionManager(QObject *parent) : QObject(parent) { }

const IM::Flag *InteractionManager::flag(int type) const
{
    for (const Flag &f : Flags)
        if (f.type == type)
            return &f;
    return nullptr;
}

int InteractionManager::recordeDuration() const
{
    return m_recorde && m_recordeTimer.isValid() ? int(m_recordeTimer.elapsed() / 1000) : m_recordeDuration;
}

int InteractionManager::liveDuration() const
{
    return m_live && m_liveTimer.isValid() ? int(m_liveTimer.elapsed() / 1000) : m_liveDuration;
}

void InteractionManager::controlJson(const QJsonObject &obj, bool isHttp)
{
    const int type = obj.value(QStringLiteral("type")).toInt();
    const QJsonObject keys = isHttp ? obj.value(QStringLiteral("data")).toObject() : obj;
    const auto b = [&keys](const char *key) { return keys.value(QLatin1String(key)).toBool(); };
    const auto n = [&keys](const char *key) { return keys.value(QLatin1String(key)).toInt(); };
    switch (type) {
    case 1:
        m_recorde = b("recorde");
        m_recorde ? Q_EMIT startRecorde() : Q_EMIT stopRecorde();
        return;
    case 2:
        m_live = b("live");
        m_live ? Q_EMIT startLive() : Q_EMIT stopLive();
        return;
    case 5:
        if (keys.contains(QStringLiteral("isLeft"))) {
            m_autoLoop = false;
            Q_EMIT autoLoop(false);
            Q_EMIT loopJump(b("isLeft"));
            return;
        }
        break;
    case 13:
        m_micVolume = n("micVol");
        Q_EMIT micVolumeChanged(m_micVolume);
        return;
    case 14:
        m_speakerVolume = n("speakerVol");
        Q_EMIT soundVolumeChanged(m_speakerVolume);
        return;
    case 15:
        // After the current event, like every departure.
        QMetaObject::invokeMethod(this, isHttp ? "quitRoom" : "kickOut", Qt::QueuedConnection);
        return;
    case 18:
        Q_EMIT videoFull(keys.value(QStringLiteral("userId")).toString());
        return;
    case 19:
        Q_EMIT changeVideoLayout(n("count"));
        return;
    case 20:
        Q_EMIT enterHudong();
        return;
    case 21:
        Q_EMIT enterRecorde();
        return;
    default:
        break;
    }
    if (const Flag *f = flag(type)) {
        this->*(f->value) = b(f->key);
        Q_EMIT(this->*(f->signal))(this->*(f->value));
    }
}

QJsonArray InteractionManager::getControlJson() const
{
    const auto message = [](int type, const QJsonObject &data) {
        return QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("data"), data}};
    };
    const auto flagData = [this](int type) {
        const Flag *f = flag(type);
        return QJsonObject{{QLatin1String(f->key), this->*(f->value)}};
    };
    QJsonArray list;
    list.append(message(1, {{"recorde", m_recorde}, {"duration", recordeDuration()}}));
    list.append(message(2, {{"live", m_live}, {"duration", liveDuration()}}));
    for (int type : {3, 4, 5, 7, 9, 10, 11, 12})
        list.append(message(type, flagData(type)));
    list.append(message(8, {{"random", m_random}}));
    list.append(message(6, {{"isCanLeft", m_canLeft}, {"isCanRight", m_canRight}}));
    list.append(message(13, {{"micVol", m_micVolume}}));
    list.append(message(14, {{"speakerVol", m_speakerVolume}}));
    list.append(message(16, flagData(16)));
    list.append(message(17, flagData(17)));
    list.append(message(19, {{"count", m_layoutCount}}));
    list.append(message(20, {{"isHudong", m_hudong}}));
    list.append(message(21, {{"isRecorde", m_recordeMode}}));
    return list;
}

void InteractionManager::setFlag(int type, bool value, bool always)
{
    const Flag *f = flag(type);
    m_composed = {};
    if (always || this->*(f->value) != value)
        m_composed = {{QStringLiteral("type"), type}, {QLatin1String(f->key), value}};
    this->*(f->value) = value;
}

void InteractionManager::setNumber(int type, const char *key, int &stored, int value)
{
    m_composed = {};
    if (stored != value)
        m_composed = {{QStringLiteral("type"), type}, {QLatin1String(key), value}};
    stored = value;
}

void InteractionManager::setRunning(
    int type, const char *key, bool &stored, bool value, QElapsedTimer &timer, int &duration)
{
    m_composed = {};
    if (stored != value)
        m_composed = {{QStringLiteral("type"), type}, {QLatin1String(key), value}};
    stored = value;
    if (value)
        timer.start();
    else
        timer.invalidate();
    duration = 0;
}

void InteractionManager::onRoomStatus(const QVariantMap &map)
{
    setFlag(3, map.value(QStringLiteral("mute_all")).toBool(), false);
}

void InteractionManager::onCntroleQuit(const QString &sessionId)
{
    m_controllers.removeAll(sessionId);
}

void InteractionManager::setStartRecorde()
{
    setRunning(1, "recorde", m_recorde, true, m_recordeTimer, m_recordeDuration);
}
void InteractionManager::setStopRecorde()
{
    setRunning(1, "recorde", m_recorde, false, m_recordeTimer, m_recordeDuration);
}
void InteractionManager::setStartLive()
{
    setRunning(2, "live", m_live, true, m_liveTimer, m_liveDuration);
}
void InteractionManager::setStopLive()
{
    setRunning(2, "live", m_live, false, m_liveTimer, m_liveDuration);
}
void InteractionManager::setMuteAll(bool value)
{
    setFlag(3, value, false);
}
void InteractionManager::setHideVideo(bool value)
{
    setFlag(4, value, false);
}
void InteractionManager::setAutoLoop(bool value)
{
    setFlag(5, value, false);
}
void InteractionManager::setShowChat(bool value)
{
    setFlag(7, value, true);
}
void InteractionManager::setRoomBan(bool value)
{
    setFlag(9, value, false);
}
void InteractionManager::setDesktopShare(bool value)
{
    setFlag(10, value, false);
}
void InteractionManager::setFullChanged(bool value)
{
    setFlag(11, value, false);
}
void InteractionManager::setHandChanged(bool value)
{
    setFlag(12, value, false);
}
void InteractionManager::setUserListVisible(bool value)
{
    setFlag(16, value, true);
}
void InteractionManager::setMainBottomVisible(bool value)
{
    setFlag(17, value, true);
}
void InteractionManager::setMicVolumeChanged(int value)
{
    setNumber(13, "micVol", m_micVolume, value);
}
void InteractionManager::setSoundVolumeChanged(int value)
{
    setNumber(14, "speakerVol", m_speakerVolume, value);
}

void InteractionManager::setLoopJump(bool isLeft)
{
    m_composed = {{QStringLiteral("type"), 5}, {QStringLiteral("loop"), false}, {QStringLiteral("isLeft"), isLeft}};
}

void InteractionManager::setLoopCan(bool isCanLeft, bool isCanRight)
{
    m_composed = {};
    if (m_autoLoop)
        return;
    m_canLeft = isCanLeft;
    m_canRight = isCanRight;
    m_composed = {{QStringLiteral("type"), 6}, {QStringLiteral("isCanLeft"), isCanLeft},
        {QStringLiteral("isCanRight"), isCanRight}};
}

void InteractionManager::onUploadFinished(bool result, const QString &url)
{
    if (result)
        qDebug() << "InteractionManager upload finished" << url;
}

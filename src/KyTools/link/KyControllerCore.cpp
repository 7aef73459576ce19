#include "link/KyControllerCore.h"

#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "core/KyCoreNames.h"

namespace KyControllerCore {

void init()
{
    KyCoreHttp::instance()->init();
}
void getAll()
{
    KyCoreHttp::instance()->getAll();
}
void resetPageState()
{
    KyCoreIPC::instance()->resetPageState();
}
PageType curPageType()
{
    return KyCoreIPC::instance()->curPageType();
}
void setCurPageType(PageType page)
{
    KyCoreIPC::instance()->setCurPageType(page);
}
void setLastPageType(PageType page)
{
    KyCoreIPC::instance()->setLastPageType(page);
}
void paramChanged(PageType page, KyCoreIPCDef::Param param)
{
    emit KyCoreIPC::instance()->sgnlParamChanged(page, param);
}
void paramTabChanged(PageType page, int index)
{
    emit KyCoreIPC::instance()->sgnlParamTabChanged(page, KyCoreIPCDef::Param(index));
}
void liveModeChanged(int mode)
{
    emit KyCoreIPC::instance()->sgnlLiveModeChanged(mode);
}
void soundPairStateChanged(const QString &state)
{
    emit KyCoreIPC::instance()->sgnlSoundPairStateChanged(state);
}
void parseSoundParam(const QJsonObject &config)
{
    KyCoreHttp::instance()->parseSoundParam(config);
}
void sourceInfoUpdate(KyCoreIPCDef::SourceType type, const KyCoreIPCDef::SourceDeviceInfo &info)
{
    KyCoreHttp::instance()->setSourceDeviceInfo(type, info);
    emit KyCoreIPC::instance()->sourceInfoUpdate(type, info);
}
void enablePOE(int value, bool save)
{
    KyCoreHttp::instance()->enablePOE(value, save);
}
void soundInPCM(const QByteArray &pcm)
{
    emit KyCoreIPC::instance()->sgnlSoundInPCM(pcm);
}
void inVolumeChanged(int db)
{
    emit KyCoreIPC::instance()->sgnlInVolumeChanged(db);
}
void behaviorUpdate(const QJsonObject &json)
{
    emit KyCoreIPC::instance()->sgnlBehaviorUpdate(json);
}

// One table for the core's words: the mirror's.
bool sourceOfViewName(const QString &name, KyCoreIPCDef::SourceType &type)
{
    if (!KyCoreNames::hasWord(KyCoreNames::Views, name))
        return false;
    type = KyCoreIPCDef::SourceType(KyCoreNames::value(KyCoreNames::Views, name));
    return true;
}

bool sourceOfChannelKey(const QString &key, KyCoreIPCDef::SourceType &type)
{
    if (!KyCoreNames::hasWord(KyCoreNames::Channels, key))
        return false;
    type = KyCoreIPCDef::SourceType(KyCoreNames::value(KyCoreNames::Channels, key));
    return true;
}

QString channelKeyOfSource(KyCoreIPCDef::SourceType type)
{
    return KyCoreNames::word(KyCoreNames::Channels, int(type));
}

} // namespace KyControllerCore

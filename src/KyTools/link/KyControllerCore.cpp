#include "link/KyControllerCore.h"

#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"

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

bool sourceOfViewName(const QString &name, KyCoreIPCDef::SourceType &type)
{
    if (name == QLatin1String("viewpvs")) {
        type = KyCoreIPCDef::Src_Pvs;
        return true;
    }
    for (int i = 0; i <= 5; ++i) {
        if (name == QStringLiteral("view%1").arg(i)) {
            type = KyCoreIPCDef::SourceType(i);
            return true;
        }
    }
    return false;
}

bool sourceOfChannelKey(const QString &key, KyCoreIPCDef::SourceType &type)
{
    if (key == QLatin1String("Chpvs")) {
        type = KyCoreIPCDef::Src_Pvs;
        return true;
    }
    for (int i = 0; i <= 5; ++i) {
        if (key == QStringLiteral("Ch%1").arg(i)) {
            type = KyCoreIPCDef::SourceType(i);
            return true;
        }
    }
    return false;
}

QString channelKeyOfSource(KyCoreIPCDef::SourceType type)
{
    if (type == KyCoreIPCDef::Src_Pvs)
        return QStringLiteral("Chpvs");
    if (type >= KyCoreIPCDef::Src_View0 && type <= KyCoreIPCDef::Src_View5)
        return QStringLiteral("Ch%1").arg(int(type));
    return {};
}

} // namespace KyControllerCore

#pragma once

#include "PageType.h"
#include "core/KyCoreIPCDef.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The controller's calls into the media-core mirror and its facade, in one place.
namespace KyControllerCore {

void init();
void getAll();
void resetPageState();
PageType curPageType();
void setCurPageType(PageType page);
void setLastPageType(PageType page);
void paramChanged(PageType page, KyCoreIPCDef::Param param);
void paramTabChanged(PageType page, int index);
void liveModeChanged(int mode);
void soundPairStateChanged(const QString &state);
void parseSoundParam(const QJsonObject &config);
void sourceInfoUpdate(KyCoreIPCDef::SourceType type, const KyCoreIPCDef::SourceDeviceInfo &info);
void enablePOE(int value, bool save);
void soundInPCM(const QByteArray &pcm);
void inVolumeChanged(int db);
void behaviorUpdate(const QJsonObject &json);

// The media core's names: "view0".."view5", "viewpvs" and "Ch0".."Ch5", "Chpvs".
bool sourceOfViewName(const QString &name, KyCoreIPCDef::SourceType &type);
bool sourceOfChannelKey(const QString &key, KyCoreIPCDef::SourceType &type);
QString channelKeyOfSource(KyCoreIPCDef::SourceType type);

} // namespace KyControllerCore

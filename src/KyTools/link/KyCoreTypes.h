#pragma once

// The media-core types the controller speaks in. Until the mirror's own definitions are in
// the tree, the few the controller needs are declared here with the same names and values.
#if __has_include("core/KyCoreIPCDef.h")
#include "core/KyCoreIPCDef.h"
#else
#include <QMetaType>

namespace KyCoreIPCDef {
enum SourceType {
    Src_None = -100,
    Src_Picture = -3,
    Src_Pvs = -1,
    Src_View0 = 0,
    Src_View1 = 1,
    Src_View2 = 2,
    Src_View3 = 3,
    Src_View4 = 4,
    Src_View5 = 5,
};
enum LiveState { Live_Start = 0, Live_Stop = 1, Live_Connect = 2, Live_Disconnect = 3 };
enum RecordState { Record_Start = 0, Record_Pause = 1, Record_Unpause = 2, Record_WillStop = 3, Record_Stop = 4 };
enum Param {
    Param_LiveMode = 15,
    Param_PrivateHost = 16,
    Param_PublicHost = 17,
    Param_MCU = 18,
    Param_YMAudio = 25,
};
struct SourceDeviceInfo
{
    bool online = false;
    int signal = 0;
    int power = 0;
    int imageConf = -1;
    bool wired = false;
};
} // namespace KyCoreIPCDef
Q_DECLARE_METATYPE(KyCoreIPCDef::SourceType)
Q_DECLARE_METATYPE(KyCoreIPCDef::LiveState)
Q_DECLARE_METATYPE(KyCoreIPCDef::RecordState)
#endif

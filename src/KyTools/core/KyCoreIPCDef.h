/*
 * Fixes the vocabulary shared by everything that talks about the media core: numbered enums for
 * choices, and records that travel through calls and signals. The enumerators have explicit
 * numbers, and the debug printer for MixLayout uses them as an array index, so renumbering can
 * change behaviour elsewhere. Default member values give a new record a defined starting state,
 * such as Src_None for a source. Several records define operator==, with which a holder can tell
 * whether an incoming value differs from the one it has.
 */
#pragma once

#include "PageType.h"

#include <QColor>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVariant>

// The value types in which the media-core mirror, its facade, the controller and the pages
// talk about the media core. Plain enums (other layers pass raw integers such as 105, 106
// and 200 as sources) and small copyable records without behaviour.
//
// Some enumerator names (Live_Start, Record_Stop, ...) exist elsewhere with other values, so
// the namespace is always spelled out.
namespace KyCoreIPCDef {

// The fixed underlying type int is what lets any raw integer be held as a source. Without it the
// enumerators from -100 to 5 would give the enum a range of only -128 to 127, and 200 would fall
// outside.
enum SourceType : int {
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

// Used as a selector: KyCoreIPC::sourceState() takes one of these and answers with a bool, so
// several can be true of a source at once.
enum SourceState { State_Enabled = 0, State_Ok = 1, State_Controllable = 2, State_ExtInfo = 3 };

// The values run from 0 to 10 without a gap, and the debug printer relies on that. The numbers do
// not follow the names: Mix_10 is 5 and comes after Mix_22, which is 4.
enum MixLayout {
    Mix_None = 0,
    Mix_1 = 1,
    Mix_11 = 2,
    Mix_12 = 3,
    Mix_22 = 4,
    Mix_10 = 5,
    Mix_13 = 6,
    Mix_User1 = 7,
    Mix_User2 = 8,
    Mix_User3 = 9,
    Mix_User4 = 10,
};

enum VKLayerType { VK_Foreground = 0, VK_Background = 1, VK_Figure = 2 };

// The user layouts start at 10, so VKLayout_User3 is 12. The numbers 6 to 9 name no layout; a loop
// over the values has to skip them.
enum VKMixLayout {
    VKLayout_Compose1 = 0,
    VKLayout_Compose2 = 1,
    VKLayout_Compose3 = 2,
    VKLayout_Compose4 = 3,
    VKLayout_Compose5 = 4,
    VKLayout_Compose6 = 5,
    VKLayout_User1 = 10,
    VKLayout_User2 = 11,
    VKLayout_User3 = 12,
    VKLayout_User4 = 13,
    VKLayout_User5 = 14,
    VKLayout_User6 = 15,
};

enum VKMode { VKMode_Normal = 0, VKMode_Senior = 1, VKMode_KeyRect = 2, VKMode_PPT = 3 };

enum AutoType { Auto_Manual = 0, Auto_Semi = 1, Auto_All = 2, Auto_Loop = 3, Auto_Voice = 4 };

enum AcProtocol { Ac_None = 0, Ac_SIP = 1, Ac_H323 = 2 };

enum AIType { AI_Behavior = 0, AI_Text = 1 };

enum LiveState { Live_Start = 0, Live_Stop = 1, Live_Connect = 2, Live_Disconnect = 3 };

enum RecordState { Record_Start = 0, Record_Pause = 1, Record_Unpause = 2, Record_WillStop = 3, Record_Stop = 4 };

enum DiskState { Disk_None = 0, Disk_FormatBegin = 1, Disk_FormatEnd = 2, Disk_FormatErr = 3 };

// Numbering starts at 1, so a zero matches none of these events.
enum H323Event {
    H323_Register = 1,
    H323_Unregister = 2,
    H323_SendCall = 3,
    H323_CallStop = 4,
    H323_IncomingCall = 5,
    H323_IncomingConnected = 6,
    H323_BfcpSendStart = 7,
    H323_BfcpSendStop = 8,
    H323_BfcpPlayStart = 9,
    H323_BfcpPlayStop = 10,
};

// Zero is taken by Logo_None, which shifts the numbered logos by one: Logo_2 has the value 3, so
// subtract 1 to get the number in the name.
enum LogoIndex {
    Logo_None = 0,
    Logo_0 = 1,
    Logo_1 = 2,
    Logo_2 = 3,
    Logo_3 = 4,
    Logo_Matting = 5,
    Logo_CrossMatting = 6
};

// Tags a group of settings in sgnlParamChanged and sgnlParamTabChanged.
enum Param {
    Param_RecordSource = 0,
    Param_AutoSwitch = 1,
    Param_Layout = 2,
    Param_Logo = 3,
    Param_HeadTail = 4,
    Param_Subtitle = 5,
    Param_Effect = 6,
    Param_AILogo = 7,
    Param_VKLayer = 8,
    Param_Matting = 9,
    Param_Call = 10,
    Param_FTP = 11,
    Param_SoundOut = 12,
    Param_CallProtocol = 13,
    Param_SoundIn = 14,
    Param_LiveMode = 15,
    Param_PrivateHost = 16,
    Param_PublicHost = 17,
    Param_MCU = 18,
    Param_MattingAlpha = 19,
    Param_Trace = 20,
    Param_POE = 21,
    Param_AINumber = 22,
    Param_Channels = 23,
    Param_CustomLayoutImage = 24,
    Param_YMAudio = 25,
};

// Screen rectangle of one video area of the current page.
struct SourceRect
{
    SourceType type = Src_None;
    QRect rect;
    bool operator==(const SourceRect &o) const { return type == o.type && rect == o.rect; }
};

// One movable item of the mix canvas. type: 0 none, 1 video window or keying layer,
// 2 subtitle, 3 logo; data identifies the item within its kind.
struct MixItem
{
    int type = 0;
    QRect rect;
    QVariant data;
    // data takes part in the comparison because two items of the same kind can have the same
    // rectangle and still be different items.
    bool operator==(const MixItem &o) const { return type == o.type && rect == o.rect && data == o.data; }
};

struct UserLayoutItem
{
    SourceType type = Src_None;
    bool visible = false;
    QRect rect;
    bool operator==(const UserLayoutItem &o) const { return type == o.type && visible == o.visible && rect == o.rect; }
};

struct UserLayout
{
    QList<UserLayoutItem> items;
    // QList compares element by element in order, so the same items in another order make an
    // unequal layout.
    bool operator==(const UserLayout &o) const { return items == o.items; }
};

struct LayoutBorder
{
    bool visible = false;
    int width = 0;
    // Invalid until it is set, as a default QColor is; isValid() tells the two cases apart.
    QColor color;
    bool operator==(const LayoutBorder &o) const
    {
        return visible == o.visible && width == o.width && color == o.color;
    }
};

// index: 0 the clock slot "timer", 1 to 8 the text slots "text0" to "text7".
struct Subtitle
{
    int size = 0;
    QColor color;
    // For the text slots the number in the name is index - 1, so index 3 is "text2".
    int index = 0;
    QString text;
    bool visible = false;
    bool backgroundshow = false;
    // Separate from the alpha channel that backgroundcolor itself can hold.
    int backgroundalpha = 0;
    QColor backgroundcolor;
};

// position: 0 "leftup", 1 "rightup", 2 "rightbottom", 3 "leftbottom", 4 "none".
struct Logo
{
    int index = Logo_None;
    // The default is a real corner, "leftup"; a logo without a position needs 4 set explicitly.
    int position = 0;
    bool operator==(const Logo &o) const { return index == o.index && position == o.position; }
};

// source and pixmap sit side by side, so a layer can be described by a video source or by a
// picture; test pixmap.isNull() to see whether a picture is there.
struct VKMixSource
{
    SourceType source = Src_None;
    QPixmap pixmap;
    bool visible = false;
    bool top = false;
};

// Has rectangles for the figure and the foreground only. VK_Background has no counterpart here, so
// code that goes through the layer types must treat it separately.
struct VKLayerRects
{
    bool figureVisible = false;
    QRect figureRect;
    bool foregroundVisible = false;
    QRect foregroundRect;
    bool operator==(const VKLayerRects &o) const
    {
        return figureVisible == o.figureVisible && figureRect == o.figureRect
            && foregroundVisible == o.foregroundVisible && foregroundRect == o.foregroundRect;
    }
};

struct VKMattingParam
{
    bool keyShow = false;
    int noise = 0;
    int blackBorder = 0;
    int colorOverflowp = 0;
    int blackEnhance = 0;
    int foregroundEnhance = 0;
    int edgeSmoothing = 0;
    int saturationCompression = 0;
    // Lists all eight fields by hand. A field added to the struct must be added here too, or a
    // change in it alone would compare as equal.
    bool operator==(const VKMattingParam &o) const
    {
        return keyShow == o.keyShow && noise == o.noise && blackBorder == o.blackBorder
            && colorOverflowp == o.colorOverflowp && blackEnhance == o.blackEnhance
            && foregroundEnhance == o.foregroundEnhance && edgeSmoothing == o.edgeSmoothing
            && saturationCompression == o.saturationCompression;
    }
};

// head: opening clip ("op"); otherwise the ending clip ("ed").
struct HeadTail
{
    // True by default, so a record left untouched describes the opening clip.
    bool head = true;
    double duration = 0;
    bool autoPlay = false;
};

// type: 0 "none", 1 "downerase", 2 "uperase", 3 "righterase", 4 "lefterase", 5 "gradient".
struct EffectData
{
    int type = 0;
    int speed = 1;
};

// A default record describes a device that is offline and not wired, with no known imageConf.
struct SourceDeviceInfo
{
    bool online = false;
    int signal = 0;
    int power = 0;
    int imageConf = -1; // 0, 14, 15 or 16; otherwise -1
    bool wired = false;
};

// sourceTraceInfo() hands this out by const reference, so enable is switched through
// setSourceTraceEnable() and not by writing to the record.
struct SourceTraceInfo
{
    int index = 0;
    bool support = false;
    bool enable = false;
};

// type: 0 "local", 1 "remote", 2 "bfcp".
struct H323Layout
{
    int type = 0;
    QRect rect;
};

} // namespace KyCoreIPCDef

// Declared outside the namespace; argument-dependent lookup still finds them through QDebug, which
// is a global type.
QDebug operator<<(QDebug debug, KyCoreIPCDef::SourceType type);
QDebug operator<<(QDebug debug, KyCoreIPCDef::MixLayout layout);
QDebug operator<<(QDebug debug, const KyCoreIPCDef::MixItem &item);
QDebug operator<<(QDebug debug, const KyCoreIPCDef::UserLayoutItem &item);
QDebug operator<<(QDebug debug, const KyCoreIPCDef::SourceRect &rect);
QDebug operator<<(QDebug debug, const KyCoreIPCDef::LayoutBorder &border);
QDebug operator<<(QDebug debug, const KyCoreIPCDef::Subtitle &subtitle);
QDebug operator<<(QDebug debug, const KyCoreIPCDef::VKMixSource &source);
QDebug operator<<(QDebug debug, const QHash<KyCoreIPCDef::VKMixLayout, KyCoreIPCDef::VKLayerRects> &rects);

// Lets these types be stored in a QVariant. The macro has to stand at global scope after the full
// definitions, and once per type: a second declaration of PageType in another header would not
// compile where both are included.
Q_DECLARE_METATYPE(PageType)
Q_DECLARE_METATYPE(KyCoreIPCDef::SourceType)
Q_DECLARE_METATYPE(KyCoreIPCDef::SourceState)
Q_DECLARE_METATYPE(KyCoreIPCDef::Param)
Q_DECLARE_METATYPE(KyCoreIPCDef::AIType)
Q_DECLARE_METATYPE(KyCoreIPCDef::LiveState)
Q_DECLARE_METATYPE(KyCoreIPCDef::RecordState)
Q_DECLARE_METATYPE(KyCoreIPCDef::DiskState)
Q_DECLARE_METATYPE(KyCoreIPCDef::H323Event)
Q_DECLARE_METATYPE(KyCoreIPCDef::MixItem)
Q_DECLARE_METATYPE(KyCoreIPCDef::SourceRect)
Q_DECLARE_METATYPE(KyCoreIPCDef::SourceDeviceInfo)
Q_DECLARE_METATYPE(KyCoreIPCDef::VKLayerType)
Q_DECLARE_METATYPE(KyCoreIPCDef::MixLayout)
Q_DECLARE_METATYPE(KyCoreIPCDef::AutoType)

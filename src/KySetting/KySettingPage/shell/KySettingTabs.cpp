#include "shell/KySettingTab.h"

#include "base/KyAdvancePasswd.h"
#include "base/KyBaseLiveRecSetting.h"
#include "base/KyBaseSetting.h"
#include "data/KySettingHTTP.h"
#include "network/KyNetworkSetting.h"
#include "shell/KyOtherSetting.h"

namespace KySettingTab {

namespace {
template<typename T> QWidget *make()
{
    return new T;
}
template<typename T> T *as(QWidget *w)
{
    return qobject_cast<T *>(w);
}
} // namespace

// A form still to come: its tab shows an empty page.
Entry pending(const char *objectName)
{
    return {objectName, {}, {}, {}};
}

QWidget *emptyTab()
{
    auto *page = new QWidget;
    page->setStyleSheet(QStringLiteral("background:transparent;"));
    return page;
}

const Entry &entry(Page page)
{
    // One line a form; the comment of a pending one names what its refresh will call.
    static const Entry table[PageCount] = {
        {"pageSBase", make<KyBaseSetting>, [](QWidget *w) { as<KyBaseSetting>(w)->updateAutoTrash(); }, {}},
        {"pageSRecord", make<KyBaseLiveRecSetting>,
            [](QWidget *w) {
                KySettingHTTP::instance()->getRecordGlobal();
                as<KyBaseLiveRecSetting>(w)->updateLocalLive();
            },
            {}},
        {"pageSAdvanced", make<KyAdvancePasswd>, {}, {}}, {"pageANetwork", make<KyNetworkSetting>, {}, {}},
        pending("pageAVideo"),    // KyVideoSettingWidget: updateChannels, then KySettingHTTP::getVideoDeviceList
        pending("pageADirect"),   // KyDirectSetting: updateData
        pending("pageALive"),     // KyLiveRecordSetting: requestSettings, then initPublicLive
        pending("pageAActivity"), // KyAActivitySetting: initData
        {"pageAOther", make<KyOtherSetting>, [](QWidget *w) { as<KyOtherSetting>(w)->initData(); }, {}},
        pending("pageASys"),     // KySysSetting: initData (also on parameter 18)
        pending("pageABind"),    // KyBindSetting: init
        pending("pageAAudio"),   // KyAudioSetting2: initData; stopDetect
        pending("pageAI"),       // KyAISetting: initData
        pending("pageFile"),     // KyFileSetting: initData
        pending("pageSmartPen"), // ShortCutWidget
    };
    return table[page];
}

const BaseHooks &baseHooks()
{
    static const BaseHooks hooks{{}, {}, {}};
    return hooks;
}

} // namespace KySettingTab

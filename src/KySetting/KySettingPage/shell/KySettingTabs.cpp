/*
 * Ties each settings page index to its object name, its factory and its tab callbacks, in one
 * table built on the first call to entry(). A caller makes the widget through a row and later
 * hands that same widget back to the row's callbacks, which cast it to the form's class. A second
 * static object, from baseHooks(), gives the basic form its disk chart and customisation page, so
 * that form needs neither class.
 */
#include "shell/KySettingTab.h"

#include "ai/KyAISetting.h"
#include "audio/KyAudioSetting2.h"
#include "base/KyAdvancePasswd.h"
#include "base/KyBaseLiveRecSetting.h"
#include "base/KyBaseSetting.h"
#include "call/KyAActivitySetting.h"
#include "cloud/KyBindSetting.h"
#include "cloud/KyFileSetting.h"
#include "custom/KyCustomSetting.h"
#include "custom/ShortCutWidget.h"
#include "data/KySettingHTTP.h"
#include "directing/KyDirectSetting.h"
#include "network/KyNetworkSetting.h"
#include "record/KyLiveRecordSetting.h"
#include "shell/KyOtherSetting.h"
#include "system/KyDiskUseInfo.h"
#include "system/KySysSetting.h"

#include "scaling/KyScaling.h"

#include "video/KyVideoSettingWidget.h"
#include <QGuiApplication>
#include <QScreen>

namespace KySettingTab {

namespace {
template<typename T> QWidget *make(QWidget *parent)
{
    return new T(parent);
}
// The cast gives null for a widget of another class and the table's callbacks use the result
// unchecked, so the factory and callbacks of a row must name the same class.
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

// The page has no parent here; the stack it is added to becomes its owner.
QWidget *emptyTab()
{
    auto *page = new QWidget;
    page->setStyleSheet(QStringLiteral("background:transparent;"));
    return page;
}

// Rows are found by position, so they must stay in the order of the Page enum: ANetwork is 3 and
// reads the fourth row. Rows from StackCount (12) on, starting with pageAI, are not built by the
// page's own loop over the stack. The page must be below PageCount, as the index is not checked.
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
        {"pageSAdvanced", make<KyAdvancePasswd>, {}, {}},
        {"pageANetwork", make<KyNetworkSetting>, {}, {}},
        {"pageAVideo", make<KyVideoSettingWidget>,
            [](QWidget *w) {
                as<KyVideoSettingWidget>(w)->updateChannels();
                KySettingHTTP::instance()->getVideoDeviceList();
            },
            {}},
        {"pageADirect", make<KyDirectSetting>, [](QWidget *w) { as<KyDirectSetting>(w)->updateData(); }, {}},
        {"pageALive", make<KyLiveRecordSetting>,
            [](QWidget *w) {
                as<KyLiveRecordSetting>(w)->requestSettings();
                as<KyLiveRecordSetting>(w)->initPublicLive();
            },
            {}},
        {"pageAActivity", make<KyAActivitySetting>, [](QWidget *w) { as<KyAActivitySetting>(w)->initData(); }, {}},
        {"pageAOther", make<KyOtherSetting>, [](QWidget *w) { as<KyOtherSetting>(w)->initData(); }, {}},
        {"pageASys", make<KySysSetting>, [](QWidget *w) { as<KySysSetting>(w)->initData(); }, {}},
        {"pageABind", make<KyBindSetting>, [](QWidget *w) { as<KyBindSetting>(w)->init(); }, {}},
        {"pageAAudio", make<KyAudioSetting2>, [](QWidget *w) { as<KyAudioSetting2>(w)->initData(); },
            [](QWidget *w) { as<KyAudioSetting2>(w)->stopDetect(); }},
        // The Other form asks for the AI reply after this refresh.
        {"pageAI", make<KyAISetting>, [](QWidget *w) { as<KyAISetting>(w)->initData(); }, {}},
        {"pageFile", make<KyFileSetting>, [](QWidget *w) { as<KyFileSetting>(w)->initData(); }, {}},
        {"pageSmartPen", make<ShortCutWidget>, {}, {}},
    };
    return table[page];
}

// The three functions are matched to the fields of BaseHooks by order alone.
const BaseHooks &baseHooks()
{
    static const BaseHooks hooks{[] { return new KyDiskUseInfo; },
        [](QWidget *chart, const QList<int> &values) {
            // A null pointer or a widget of another class is ignored here, unlike in the table's
            // callbacks.
            if (auto *disk = qobject_cast<KyDiskUseInfo *>(chart))
                disk->setValues(values);
        },
        [](KyBaseSetting *form) {
            // A new page on every hold; it deletes itself when closed.
            auto *page = new KyCustomSetting(form);
            // Connected before initData(), so a text change signalled during that call also
            // reaches the form.
            QObject::connect(page, &KyCustomSetting::sgnlTextChanged, form, &KyBaseSetting::setDeviceTexts);
            page->initData();
            // Comes before the frame is measured, so that any change of size it makes counts in
            // the centring.
            KyScaling::apply(page);
            if (QScreen *screen = QGuiApplication::primaryScreen()) {
                // Centring is worked out in global coordinates, then converted if the page has a
                // parent. On a 1920x1080 screen at the origin, an 800x600 frame gets its top left
                // at (560, 240); with the parent's origin at (200, 100) the page moves to (360,
                // 140).
                QRect frame = page->frameGeometry();
                frame.moveCenter(screen->geometry().center());
                page->move(
                    page->parentWidget() ? page->parentWidget()->mapFromGlobal(frame.topLeft()) : frame.topLeft());
            }
            page->show();
            page->raise();
        }};
    return hooks;
}

} // namespace KySettingTab

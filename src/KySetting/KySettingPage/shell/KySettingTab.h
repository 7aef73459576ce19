#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class KyBaseSetting;

// The forms of the settings page and what the page needs of each: how it is made and what a
// click on its tab refreshes. The table lives in KySettingTabs.cpp, one line a form; a form
// that is not built yet is an empty tab there.
namespace KySettingTab {

// In the order of the forms' stack (a tab button's id is its form's index), then the three
// tabs of the advanced "Other" form.
enum Page {
    SBase,
    SRecord,
    SAdvanced,
    ANetwork,
    AVideo,
    ADirect,
    ALive,
    AActivity,
    AOther,
    ASys,
    ABind,
    AAudio,
    StackCount,
    OtherAI = StackCount,
    OtherFile,
    OtherSmartPen,
    PageCount,
};

struct Entry
{
    const char *objectName;
    std::function<QWidget *(QWidget *parent)> make; // made inside its stack: no move repolishes it
    std::function<void(QWidget *)> refresh;         // on a click of its tab; may be empty
    std::function<void(QWidget *)> stopDetect;      // when any advanced tab is chosen; may be empty
};

const Entry &entry(Page page);

// Pieces of the basic form that other forms provide; empty ones leave their place blank.
struct BaseHooks
{
    std::function<QWidget *()> makeDiskChart;                         // the disk usage bar
    std::function<void(QWidget *, const QList<int> &)> setDiskValues; // total, used, recycle bin (GB)
    std::function<void(KyBaseSetting *)> showCustomSetting;           // the device customisation page
};
const BaseHooks &baseHooks();

// A form not built yet: an empty, transparent page.
QWidget *emptyTab();

} // namespace KySettingTab

#include "KyBench.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "settings/KyConfigManager.h"
#include "shell/KyPageSetting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <algorithm>

namespace {

constexpr double buildGoalMs = 300;
constexpr double switchGoalMs = 100;

bool needsDisplay()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    // The program has its settings file, hub and mirror before it builds the pages.
    static QTemporaryDir dir;
    KyConfigManager::instance()->setConfigFile(dir.filePath(QStringLiteral("guiconfig.ini")));
    KyController::instance();
    KyCoreIPC::instance();
    return false;
}

// What the settings page adds to start-up (building it with every form), and its first
// opening (the sheet's polish and the first paint).
BenchResult settingsPageBuild()
{
    if (needsDisplay())
        return {{}, false, QStringLiteral("needs a display")};
    QElapsedTimer clock;
    clock.start();
    KyPageSetting page;
    const double built = clock.nsecsElapsed() / 1e6;
    page.resize(1920, 1000);
    page.show();
    page.repaint();
    const double shown = clock.nsecsElapsed() / 1e6;
    return {
        QStringLiteral("built in %1, first shown after %2 more").arg(KyBench::ms(built), KyBench::ms(shown - built)),
        built < buildGoalMs, {}};
}

// A tab click: the form's refresh, the stack's switch and the repaint of the new form.
BenchResult settingsTabSwitch()
{
    if (needsDisplay())
        return {{}, false, QStringLiteral("needs a display")};
    KyPageSetting page;
    page.resize(1920, 1000);
    page.show();
    QApplication::processEvents();
    const KyPageSettingForm &ui = page.form();
    const QList<QPushButton *> simple{ui.pbSBase, ui.pbSRecord, ui.pbSAdvanced};
    const QList<QPushButton *> advanced{ui.pbANetwork, ui.pbAAudio, ui.pbAVideo, ui.pbADirect, ui.pbALive,
        ui.pbAActivity, ui.pbASys, ui.pbAOther, ui.pbABind};
    std::vector<double> clicks;
    auto measure = [&](QPushButton *button) {
        QElapsedTimer clock;
        clock.start();
        button->click();
        ui.swRight->repaint();
        clicks.push_back(clock.nsecsElapsed() / 1e6);
    };
    for (int pass = 0; pass < 5; ++pass) {
        for (QPushButton *b : simple)
            measure(b);
    }
    // The advanced column, as the PIN would open it.
    ui.swLeft->setCurrentWidget(ui.pageAdvanced);
    for (int pass = 0; pass < 5; ++pass) {
        for (QPushButton *b : advanced)
            measure(b);
    }
    std::sort(clicks.begin(), clicks.end());
    const double worst = clicks.back();
    return {QStringLiteral("median %1, worst %2 over %3 tab clicks")
                .arg(KyBench::ms(clicks[clicks.size() / 2]), KyBench::ms(worst))
                .arg(clicks.size()),
        worst < switchGoalMs, {}};
}

} // namespace

KY_BENCH_SCENARIO(settingsPageBuild, QStringLiteral("settings-page-build"), QStringLiteral("< 300 ms"),
    QStringLiteral("the settings page built with every form and painted once"), settingsPageBuild)
KY_BENCH_SCENARIO(settingsTabSwitch, QStringLiteral("settings-tab-switch"), QStringLiteral("worst < 100 ms"),
    QStringLiteral("every tab of both columns clicked five times, each with its repaint"), settingsTabSwitch)

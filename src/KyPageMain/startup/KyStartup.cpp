#include "startup/KyStartup.h"

#include "KyZizovEdur/KyZizovEdurController.h"
#include "overlays/KyOverlayHost.h"
#include "shell/KyMainWidget.h"

#include <QApplication>

namespace KyStartup {

int run(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setProperty("appScale", 1);
    KyOverlayHost overlays;
    // The device browser is the only top-level window; the main window is one of its pages.
    KyZizovEdurController browser;
    KyMainWidget window;
    browser.setMainWindow(&window);
    browser.showWidget();
    return app.exec();
}

} // namespace KyStartup

#include "startup/KyStartup.h"

#include "overlays/KyOverlayHost.h"
#include "shell/KyMainWidget.h"

#include <QApplication>

namespace KyStartup {

int run(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setProperty("appScale", 1);
    KyOverlayHost overlays;
    KyMainWidget window;
    window.show();
    return app.exec();
}

} // namespace KyStartup

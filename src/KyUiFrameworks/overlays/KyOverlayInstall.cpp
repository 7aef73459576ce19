/*
 * Two directions are joined here: setUi() gives the controller this host as its overlay interface,
 * and the connections carry the popups' requests back to the controller. Every call adds another
 * set of connections, so a second install on the same controller would deliver each request twice.
 */
#include "link/KyController.h"
#include "overlays/KyOverlayHost.h"

void KyOverlayHost::install(KyController *c)
{
    c->setUi(this);
    connect(this, &KyOverlayHost::wifiStateChanged, c, &KyController::wifiStateChanged);
    connect(this, &KyOverlayHost::wifiConnectTo, c, &KyController::wifiConnectTo);
    connect(this, &KyOverlayHost::wifiDisconnectFrom, c, &KyController::wifiDisconnectFrom);
    connect(this, &KyOverlayHost::wifiEnable, c, &KyController::wifiEnable);
    connect(this, &KyOverlayHost::wifiRefreshList, c, &KyController::wifiRefreshList);
    connect(this, &KyOverlayHost::wifiIgnore, c, &KyController::wifiIgnore);
    connect(this, &KyOverlayHost::simOnOff, c, &KyController::simOnOff);
    connect(this, &KyOverlayHost::deleteMaterialFiles, c, &KyController::deleteMaterialFiles);
}

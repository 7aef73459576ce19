#include "link/KyControllerPrivate.h"
#include "link/KyControllerUi.h"

KyController::~KyController() = default;

void KyController::slotShowMaskWidgetDestroyed()
{
    if (d->overlay.ui)
        d->overlay.ui->forgetMaskDialog();
}

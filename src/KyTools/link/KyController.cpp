#include "link/KyControllerPrivate.h"
#include "link/KyControllerUi.h"
#include "qrcode/KyQRCodeWriter.h"

KyController::~KyController() = default;

void KyController::slotShowMaskWidgetDestroyed()
{
    if (d->overlay.ui)
        d->overlay.ui->forgetMaskDialog();
}
// Here, apart from the link, so that a QR code needs nothing else of the controller.
QImage KyController::makeQRCode(const QString &text, const QSize &size, const QColor &color)
{
    return KyQRCodeWriter::makeQRcode(text, size, color, QColor(Qt::white));
}

#include "moc_KyController.cpp"

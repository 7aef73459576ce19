// The QR codes of the shared page: viewers join the running live by its link; without a
// live, a phone opens the platform's page that creates one for this appliance.
#include "KyLiveCloudKeys.h"
#include "KyLiveStudioPage.h"

#include "KyQuery.h"
#include "dialogs/KyPageQRDiaog.h"
#include "link/KyController.h"
#include "live/KyQRCodeWidget.h"
#include "scaling/KyScaling.h"

#include <QApplication>
#include <QPushButton>
#include <QUrl>

// Tries the join link of the live held in m_live first and shows it in a modal dialog. Without
// such a link it falls through to the creation link, shown in a popup over the button.
void KyLiveStudioPage::openQRCode()
{
    using namespace KyLiveCloud;
    KyController *link = KyController::instance();
    // A flag of 1 selects the public link. A missing flag reads as 0 and selects the other one,
    // and an empty m_live gives an empty link.
    const bool open = m_live.value(QLatin1String(LivePublicFlag)).toInt() == 1;
    const QString join = m_live.value(QLatin1String(open ? PublicLiveLink : LiveLink)).toString();
    if (!join.isEmpty()) {
        KyPageQRDiaog dialog(link->mainWidget() ? link->mainWidget() : window());
        dialog.setQRCodePixmap(QPixmap::fromImage(KyController::makeQRCode(join, QSize(512, 512), Qt::black)));
        link->showMaskLayer({}, &dialog, true);
        dialog.exec();
        link->closeMaskLayer(false);
        return;
    }
    const QString create = createLiveLink();
    if (create.isEmpty()) {
        link->showToast(tr("The device is not bound to the platform"), true);
        return;
    }
    auto *popup = new KyQRCodeWidget(this);
    KyScaling::apply(popup);
    popup->setQRCode(QPixmap::fromImage(KyController::makeQRCode(create, QSize(512, 512), Qt::black)));
    // The popup is centred over the button with a gap of 10 pixels: an anchor at (1500, 900) and a
    // popup of 300 by 340 give (1350, 550).
    const QPoint anchor = m_qrButton->mapToGlobal(QPoint(m_qrButton->width() / 2, 0));
    popup->move(anchor.x() - popup->width() / 2, anchor.y() - 10 - popup->height());
    popup->show();
}

// Returns an empty string when the host or the serial is not set; openQRCode() turns that into a
// toast.
QString KyLiveStudioPage::createLiveLink() const
{
    using namespace KyLiveCloud;
    const QString host = qApp->property("api_host").toString();
    const QString serial = qApp->property("api_device_sn").toString();
    if (host.isEmpty() || serial.isEmpty())
        return {};
    QUrl url(host);
    // Appending to the existing path keeps a base path that the host setting may carry.
    url.setPath(url.path() + QLatin1String(CreateLivePath));
    QUrlQuery query;
    KyQuery::addItem(query, QLatin1String(CreateLiveSerial), serial);
    url.setQuery(query);
    return url.toString();
}

// Picture import of the file page: the source chooser and the two import dialogs.
#include "KyPageFile.h"

#include "import/KyDeviceDialog.h"
#include "import/KyImportDlg.h"
#include "import/KyLocalImportDlg.h"
#include "link/KyController.h"

#include <QtDebug>

namespace {

constexpr int margin = 10;

// Bottom-right of the page, `margin` pixels in. The drive button is also tapped on other
// pages: a hidden page has no place on the screen, so the main window's corner is used then.
void placeInCorner(QWidget *dialog, const QWidget *page, const QWidget *main)
{
    const QWidget *area = page->isVisible() || !main ? page : main;
    const QPoint corner = area->mapToGlobal(QPoint(area->width(), area->height()));
    dialog->move(corner.x() - dialog->width() - margin, corner.y() - dialog->height() - margin);
}

} // namespace

void KyPageFile::slotShowUDiskList()
{
    qDebug() << "KyPageFile::slotShowUDiskList";
    importPic();
}

void KyPageFile::importPic()
{
    KyController *controller = KyController::instance();
    if (controller->isMaskLayerVisible()) {
        controller->showToast(tr("USB inserted"), false);
        return;
    }
    QWidget *main = controller->mainWidget() ? controller->mainWidget() : this;
    KyDeviceDialog chooser(main);
    chooser.setObjectName(QStringLiteral("deviceDialog"));
    placeInCorner(&chooser, this, main);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const QString path = chooser.selectedPath();
    const QString type = chooser.selectedType();
    if (type == QLatin1String("device")) {
        qDebug() << "device" << path << type;
        send(
            {{QStringLiteral("type"), QStringLiteral("file")}, {QStringLiteral("cmd"), QStringLiteral("importPicture")},
                {QStringLiteral("data"), QJsonObject{{QStringLiteral("path"), path}}}});
        return;
    }
    qDebug() << "local" << path << type;
    KyLocalImportDlg local(main, path);
    local.setObjectName(QStringLiteral("localImportDialog"));
    placeInCorner(&local, this, main);
    local.exec();
}

void KyPageFile::importPicture(const QJsonObject &message)
{
    qDebug() << "KyPageFile::importPicture";
    KyController *controller = KyController::instance();
    QWidget *main = controller->mainWidget() ? controller->mainWidget() : window();
    if (!m_importDialog) {
        m_importDialog = new KyImportDlg(main, message.value(QLatin1String("path")).toString());
        m_importDialog->setObjectName(QStringLiteral("importDialog"));
        connect(m_importDialog, &QDialog::finished, controller, [controller] { controller->closeMaskLayer(false); });
    }
    controller->showMaskLayer({}, m_importDialog, true);
    // A hidden dialog takes its drive and path bar from this listing.
    m_importDialog->setFile(message);
    const QRect area = main->geometry();
    const QPoint corner = main->mapToGlobal(QPoint(area.width(), area.height()));
    m_importDialog->move(corner.x() - m_importDialog->width() - margin, corner.y() - m_importDialog->height() - margin);
    m_importDialog->show();
}

void KyPageFile::closeImportFor(const QString &mountPath)
{
    if (m_importDialog && m_importDialog->isVisible() && m_importDialog->path() == mountPath) {
        m_importDialog->clear();
        m_importDialog->reject();
    }
}

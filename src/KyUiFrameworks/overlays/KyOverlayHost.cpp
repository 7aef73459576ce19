/*
 * The host owns one mask layer and one toast on the main widget and tracks the dialog that
 * currently stands above the mask. KyMasked::exec drives the usual path: raise the mask, register
 * the dialog, run it modally, then take down the mask if it still belongs to that dialog.
 * closeMask() may come first from elsewhere and end the dialog with ForcedClose. setMainWidget()
 * has to run before the mask or toast can show; until then those calls do nothing.
 */
#include "overlays/KyOverlayHost.h"

#include "material/KyMaterialWidget.h"
#include "overlays/KyMaskLayer.h"
#include "overlays/KyToast.h"
#include "scaling/KyScaling.h"
#include "theme/KyTheme.h"
#include "wifi/KyWifiCtrlWidget.h"

#include <QColor>

#include <QDialog>
#include <QtDebug>

namespace {
QPointer<KyOverlayHost> g_host;
}

KyOverlayHost::KyOverlayHost(QObject *parent) : QObject(parent)
{
    // The host constructed last is the one instance() returns; the QPointer turns null once it is
    // destroyed.
    g_host = this;
}

KyOverlayHost::~KyOverlayHost()
{
    // The Wi-Fi popup is a window without parent.
    delete m_wifi;
}

KyOverlayHost *KyOverlayHost::instance()
{
    return g_host;
}

void KyOverlayHost::setMainWidget(QWidget *widget)
{
    m_mainWidget = widget;
    m_maskLayer = new KyMaskLayer(widget);
    // A child that was not hidden explicitly would appear together with its parent.
    m_maskLayer->hide();
    m_toast = new KyToast(widget);
    m_toast->hide();
}

QWidget *KyOverlayHost::mainWidget() const
{
    return m_mainWidget;
}

KyToast *KyOverlayHost::toast() const
{
    return m_toast;
}

KyMaskLayer *KyOverlayHost::maskLayer() const
{
    return m_maskLayer;
}

void KyOverlayHost::showToast(const QString &text, bool error)
{
    if (text.isEmpty())
        return;
    showToast(text, error, 5000);
}

void KyOverlayHost::showToast(const QString &text, bool error, int durationMs)
{
    if (m_toast)
        m_toast->showMessage(text, QLatin1String(error ? Theme::Color::Error : Theme::Color::Success),
            QLatin1String(Theme::Color::Text), durationMs);
}

void KyOverlayHost::closeToast()
{
    if (m_toast)
        m_toast->closeToast();
}

void KyOverlayHost::showMask(const QList<QWidget *> &widgets, QWidget *dialog, bool transparent)
{
    if (!m_maskLayer)
        return;
    // Passing false detaches the previous dialog from the mask without ending it.
    closeMask(false);
    m_maskDialog = dialog;
    m_maskHeld = false;
    m_maskLayer->showMask(widgets);
    m_maskLayer->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    if (dialog)
        connect(dialog, &QObject::destroyed, this, &KyOverlayHost::forgetMaskDialog);
}

void KyOverlayHost::closeMask(bool closeDialog)
{
    // The main widget may be hidden, so "shown" is the layer's own flag.
    if (!m_maskLayer || m_maskLayer->isHidden())
        return;
    // Only a close that would also end the dialog is refused; closeMask(false) passes, which is
    // how exec() removes the mask of a held dialog.
    if (closeDialog && m_maskHeld && m_maskDialog) {
        qDebug() << "KyOverlayHost::closeMask: kept for its answer" << m_maskDialog->objectName();
        return;
    }
    m_maskHeld = false;
    QPointer<QWidget> dialog = m_maskDialog;
    if (dialog)
        disconnect(dialog, &QObject::destroyed, this, &KyOverlayHost::forgetMaskDialog);
    // Cleared before the dialog is ended, so exec() no longer finds its dialog registered and
    // leaves alone a mask raised in the meantime.
    m_maskDialog = nullptr;
    if (closeDialog && dialog) {
        // ForcedClose is -100, neither Accepted (1) nor Rejected (0), so callers can tell it apart
        // and confirmed() returns false.
        if (auto *d = qobject_cast<QDialog *>(dialog.data()))
            d->done(ForcedClose);
        else
            dialog->close();
    }
    m_maskLayer->hide();
}

bool KyOverlayHost::isMaskVisible() const
{
    return m_maskLayer && !m_maskLayer->isHidden();
}

QWidget *KyOverlayHost::maskDialog() const
{
    return m_maskDialog;
}

void KyOverlayHost::holdMaskDialog()
{
    // Without a registered dialog there is nothing to hold, so call this after showMask().
    m_maskHeld = m_maskDialog != nullptr;
}

void KyOverlayHost::forgetMaskDialog()
{
    m_maskDialog = nullptr;
    m_maskHeld = false;
}

void KyOverlayHost::raiseOverlays()
{
    // The order of the raises gives the stacking: mask, then its dialog, then the toast on top.
    if (isMaskVisible()) {
        m_maskLayer->raise();
        // A widget above the mask that is no window of its own would now lie under it.
        if (m_maskDialog && !m_maskDialog->isWindow())
            m_maskDialog->raise();
    }
    if (m_toast && !m_toast->isHidden())
        m_toast->raise();
}

QString KyOverlayHost::pickMaterial(const QPoint &bottomRight, const QJsonObject &resource)
{
    QWidget *parent = m_mainWidget ? m_mainWidget->window() : nullptr;
    KyMaterialWidget picker(parent);
    picker.setResource(resource);
    // Scaled before the move, because the position depends on the picker's width and height.
    KyScaling::apply(&picker);
    const QPoint corner = parent ? parent->mapToGlobal(bottomRight) : bottomRight;
    // With the corner at (1000, 700) and a 400x300 picker, the top left lands at (600, 400).
    picker.move(corner - QPoint(picker.width(), picker.height()));
    QString picked;
    connect(&picker, &KyMaterialWidget::uploadFile, &picker, [&](const QString &path) {
        picked = path;
        picker.accept();
    });
    connect(&picker, &KyMaterialWidget::sigDeleteFiles, this, &KyOverlayHost::deleteMaterialFiles);
    KyMasked::exec(&picker);
    // Still empty when the picker ended without an upload.
    return picked;
}

namespace KyMasked {

int exec(QDialog *dialog, const QList<QWidget *> &open, EndedBy endedBy)
{
    // The dialog may be deleted while its event loop runs, so it is not touched through the raw
    // pointer afterwards.
    QPointer<QDialog> guard = dialog;
    KyOverlayHost *host = KyOverlayHost::instance();
    if (host) {
        host->showMaskLayer(open, dialog, false);
        if (endedBy == EndedBy::UserOnly)
            host->holdMaskDialog();
    }
    // exec shows the dialog itself: a dialog shown before it would not become modal.
    const int result = dialog->exec();
    // Only our own mask is closed: a forced close already took it down, and another
    // dialog may have raised a new one meanwhile.
    if (host && (!guard || host->maskDialog() == guard.data()))
        host->closeMaskLayer(false);
    return result;
}

bool confirmed(QDialog *dialog, const QList<QWidget *> &open, EndedBy endedBy)
{
    return exec(dialog, open, endedBy) == QDialog::Accepted;
}

} // namespace KyMasked

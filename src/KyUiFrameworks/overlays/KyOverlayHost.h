#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

class KyMaskLayer;
class KyToast;
class QDialog;
class QWidget;

// The one toast and the one input-blocking mask of the program, both children of the main
// widget. The controller forwards its overlay members here; start-up installs the host.
class KyOverlayHost : public QObject
{
    Q_OBJECT
public:
    // The end code of a dialog that the mask closed (page switch, reconnect).
    static constexpr int ForcedClose = -100;

    explicit KyOverlayHost(QObject *parent = nullptr);
    ~KyOverlayHost() override;

    // The installed host, or null before start-up made one.
    static KyOverlayHost *instance();

    void setMainWidget(QWidget *widget);
    QWidget *mainWidget() const;
    KyToast *toast() const;
    KyMaskLayer *maskLayer() const;

    void showToast(const QString &text, bool error);
    void closeToast();
    void showMaskLayer(const QList<QWidget *> &widgets, QWidget *dialog, bool transparent);
    void closeMaskLayer(bool closeDialog);
    bool isMaskLayerVisible() const;
    QWidget *maskDialog() const;

private:
    void slotShowMaskWidgetDestroyed();

    QPointer<QWidget> m_mainWidget;
    QPointer<KyToast> m_toast;
    QPointer<KyMaskLayer> m_maskLayer;
    QPointer<QWidget> m_maskDialog;
};

// A dialog under the mask: shows the mask, runs the dialog, closes the mask. The result is
// the dialog's end code; KyOverlayHost::ForcedClose when the mask was closed over it.
namespace KyMasked {
int exec(QDialog *dialog, const QList<QWidget *> &open = {});
// True only when the user confirmed; a cancel or a forced close is a no.
bool confirmed(QDialog *dialog, const QList<QWidget *> &open = {});
} // namespace KyMasked

#pragma once

#include "KyLiveStudioPage.h"

class KyGuiLib;
class KyPageTVLogoWidget;
class QPushButton;

// The virtual keying page, for both its plain and activity-conference modes: the shared
// studio with the keying layers on the source tiles, the layer pictures and the TV logo.
class KyPageVK : public KyLiveStudioPage
{
    Q_OBJECT
public:
    explicit KyPageVK(QWidget *parent = nullptr);

    void setGuiLib(KyGuiLib *lib) { m_guiLib = lib; }
    KyGuiLib *guiLib() const { return m_guiLib; }
    KyPageTVLogoWidget *tvLogo() const { return m_logo; }
    QPushButton *pictureButton() const { return m_picture; }

Q_SIGNALS:
    void sigSwitchToRemote(QJsonObject data);

protected:
    QString pageTitle() const override;
    bool isKeying() const override { return true; }
    void prepareRecording() override;
    void switchPage() override;
    void onEntered() override;

private:
    void pickBackground();
    void refreshLayers();

    KyGuiLib *m_guiLib = nullptr;
    KyPageTVLogoWidget *m_logo = nullptr;
    QPushButton *m_picture = nullptr;
    QPushButton *m_logoButton = nullptr;
};

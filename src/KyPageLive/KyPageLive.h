#pragma once

#include "KyLiveStudioPage.h"

#include <QList>

class KyGuiLib;
class KyLayoutButton;

// The live page, for both the plain live page and its activity-conference mode: the shared
// studio with the mix layouts to choose from.
class KyPageLive : public KyLiveStudioPage
{
    Q_OBJECT
public:
    explicit KyPageLive(QWidget *parent = nullptr);

    void setGuiLib(KyGuiLib *lib) { m_guiLib = lib; }
    KyGuiLib *guiLib() const { return m_guiLib; }
    const QList<KyLayoutButton *> &layoutButtons() const { return m_layouts; }

Q_SIGNALS:
    void sigSwitchToVirtualVK(QJsonObject info);
    void sigShowRemoteCallUi(KyCoreIPCDef::AutoType type, KyCoreIPCDef::MixLayout layout);

protected:
    QString pageTitle() const override;
    void switchPage() override;
    void onEntered() override;

private:
    void refreshLayouts();

    KyGuiLib *m_guiLib = nullptr;
    QList<KyLayoutButton *> m_layouts;
};

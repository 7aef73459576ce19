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

    // Positions of a standard layout: 1, 2, 3 or 4 windows.
    static int positionsOf(KyCoreIPCDef::MixLayout layout);

public Q_SLOTS:
    void aboutToHide() override;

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
    // A tap on the layout shown sets its sources on the tiles' position badges; a second tap
    // applies them, another layout or leaving the page drops them.
    void onLayoutClicked(KyCoreIPCDef::MixLayout layout);
    void endLayoutEditing();

    KyGuiLib *m_guiLib = nullptr;
    QList<KyLayoutButton *> m_layouts;
};

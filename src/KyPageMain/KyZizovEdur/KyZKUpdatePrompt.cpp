/*
 * Turns update events into modal questions, and an "ok" into a signal for whoever carries out the
 * update. The slots share ask(), which returns once the dialog has closed. A question arriving in
 * the meantime is dropped, not queued, and counts as a refusal.
 */
#include "KyZizovEdur/KyZKUpdatePrompt.h"

#include "dialogs/KyPageBlockDialog.h"
#include "overlays/KyOverlayHost.h"

KyZKUpdatePrompt::KyZKUpdatePrompt(QWidget *dialogParent, QObject *parent) : QObject(parent), m_parent(dialogParent) { }

bool KyZKUpdatePrompt::ask(const QString &text, bool withCancel)
{
    if (m_asking)
        return false;
    // The open dialog keeps events running, so a queued slot can enter ask() again; the flag has
    // to be set before the dialog is shown.
    m_asking = true;
    KyPageBlockDialog dialog(m_parent);
    dialog.setText(text, QString());
    if (withCancel)
        dialog.setButtonText(tr("cancel"), tr("ok"));
    else
        dialog.setButtonText(QString(), tr("ok"));
    // The appliance's own answers at a join (online, its page) end a page's dialogs, not this.
    const bool ok = KyMasked::confirmed(&dialog, {}, KyMasked::EndedBy::UserOnly);
    m_asking = false;
    return ok;
}

void KyZKUpdatePrompt::onChangeVersion()
{
    if (ask(tr("Do you want to switch to the new central control version?"), true))
        Q_EMIT sigSwitchVersion();
}

// A notice with a single button, so the answer is not used.
void KyZKUpdatePrompt::onOldVersion()
{
    ask(tr("The recording version is too old, please upgrade."), false);
}

void KyZKUpdatePrompt::onUsbUpdate()
{
    if (ask(tr("Do you want to update to the new central control version via USB flash drive?"), true))
        Q_EMIT sigInstallFromUsb();
}

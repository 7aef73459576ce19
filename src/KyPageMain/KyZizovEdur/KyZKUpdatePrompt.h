#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// The self-update's questions: switch to the version that is ready, the appliance's software
// is too old, install from a USB drive. One question at a time, under the mask, until the user
// answers it.
class KyZKUpdatePrompt : public QObject
{
    Q_OBJECT
public:
    explicit KyZKUpdatePrompt(QWidget *dialogParent, QObject *parent = nullptr);

    void setDialogParent(QWidget *parent) { m_parent = parent; }

public Q_SLOTS:
    void onChangeVersion();
    void onOldVersion();
    void onUsbUpdate();

Q_SIGNALS:
    // The user agreed.
    void sigSwitchVersion();
    void sigInstallFromUsb();

private:
    // Asks; true for "ok". A second question while one is open is not asked.
    bool ask(const QString &text, bool withCancel);

    QPointer<QWidget> m_parent;
    bool m_asking = false;
};

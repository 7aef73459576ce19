#pragma once

#include "shell/KyMainWidget.h"

#include <QHash>
#include <QPointer>

class KyLoginDlg;
class QPushButton;
class KyProgressDialog;
class QLibrary;
class KyGuiLib;

struct KyMainWidget::Private
{
    QStackedWidget *outer = nullptr;
    QStackedWidget *stack = nullptr;
    QHash<int, int> pages; // page type -> index in the stack
    KyPageMain *home = nullptr;
    KyGuiLib *guiLib = nullptr; // the remote-classroom module; null when not created
    // The last joined room as the module reported it: the information object of the
    // recordings and lives that the room starts.
    QJsonObject roomInfo;
    // The room's video area in the window, as last reported, and whether its page is shown:
    // the room lays itself out while hidden too, and its area is the programme's place only
    // on its own page.
    QRect roomVideoArea;
    bool roomPageShown = false;
    KyScreenLockLayer *lock = nullptr;
    KyUpdateInfoDialog *updateDialog = nullptr;
    KyUpdateTipButton *updateTip = nullptr;
    KyDeviceBatteryTip *batteryTip = nullptr;
    QPushButton *stopMusic = nullptr;
    QPointer<KyLoginDlg> loginDialog;
    bool loginReportsConnected = false;
    QPointer<QDialog> progress;
    // The dialog that reports a disabled device, while it is pending or open.
    QPointer<QDialog> disabledDialog;
    QTimer *disableTimer = nullptr;
    // A restart or shutdown ordered by the platform, while its count runs: it belongs to the
    // appliance, and ends when this program leaves it.
    QPointer<QDialog> remoteCountdown;
    QLibrary *webBrowser = nullptr; // created on first use, loaded only during a call
};

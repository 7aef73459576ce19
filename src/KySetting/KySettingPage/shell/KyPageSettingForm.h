#pragma once

#include "shell/KySettingTab.h"

#include <QCoreApplication>
#include <array>

class KyZkTitleButtonWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

// The settings page: title bar with Back, the two tab columns on the left, the forms' stack.
struct KyPageSettingForm
{
    Q_DECLARE_TR_FUNCTIONS(KyPageSetting)
public:
    QWidget *wdMain = nullptr;
    QWidget *wdTop = nullptr;
    QPushButton *pbBack = nullptr;
    KyZkTitleButtonWidget *zkButtonWidget = nullptr;
    QStackedWidget *swLeft = nullptr;
    QWidget *pageSimple = nullptr;
    QWidget *pageAdvanced = nullptr;
    QStackedWidget *swRight = nullptr;
    // Holds swRight; scrolls a form taller than the page.
    QScrollArea *saRight = nullptr;

    QPushButton *pbSBase = nullptr;
    QPushButton *pbSRecord = nullptr;
    QPushButton *pbSAdvanced = nullptr;
    QPushButton *pbANetwork = nullptr;
    QPushButton *pbAAudio = nullptr;
    QPushButton *pbAVideo = nullptr;
    QPushButton *pbADirect = nullptr;
    QPushButton *pbALive = nullptr;
    QPushButton *pbAActivity = nullptr;
    QPushButton *pbASys = nullptr;
    QPushButton *pbAOther = nullptr;
    QPushButton *pbABind = nullptr;

    // The forms, by their place in swRight.
    std::array<QWidget *, KySettingTab::StackCount> pages{};

    void setupUi(QWidget *page);
    // The page's one sheet. Setting it polishes every form, so the page sets it when it is
    // first shown rather than at start-up.
    static void applyStyleSheet(QWidget *page);
};

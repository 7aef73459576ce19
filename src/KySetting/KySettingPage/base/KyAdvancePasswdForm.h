#pragma once

#include <QCoreApplication>
#include <array>

class QLabel;
class QPushButton;
class QWidget;

// The PIN pad: title, six digit cells, the error line and the keys.
struct KyAdvancePasswdForm
{
    Q_DECLARE_TR_FUNCTIONS(KyAdvancePasswd)
public:
    QWidget *wdBack = nullptr;
    QWidget *wdPasswdBackMain = nullptr;
    QWidget *wdPasswdBack = nullptr;
    QLabel *label_62 = nullptr;
    std::array<QLabel *, 6> cells{}; // lb1 to lb6
    QLabel *passwordTips = nullptr;
    std::array<QPushButton *, 10> digits{}; // pbN0 to pbN9
    QPushButton *pbBackspace = nullptr;

    void setupUi(QWidget *pad);
};

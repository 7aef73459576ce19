#pragma once

#include <QCoreApplication>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

struct KyFileSettingForm
{
    Q_DECLARE_TR_FUNCTIONS(KyFileSetting)
public:
    QWidget *wdBack = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *label_16 = nullptr;
    QLineEdit *addressLe = nullptr;
    QLabel *label_7 = nullptr;
    QLineEdit *nameLe = nullptr;
    QLabel *label_9 = nullptr;
    QLineEdit *passwordLe = nullptr;
    QLabel *label_15 = nullptr;
    QLineEdit *portLe = nullptr;
    QLabel *label_11 = nullptr;
    QLineEdit *dirLe = nullptr;
    QLabel *label_8 = nullptr;
    QRadioButton *openUploadRb = nullptr;
    QRadioButton *closeUploadRb = nullptr;
    QPushButton *saveFtpBtn = nullptr;

    void setupUi(QWidget *page);
};

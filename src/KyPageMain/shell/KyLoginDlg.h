/*
 * Declares the login dialog, whose widgets are null until buildForm has created them. Requests go
 * out from the private slots, answers return through the public ones, and loginResult reports each
 * outcome.
 */
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// Logs this classroom into its cloud account, by account and password or by a QR code.
class KyLoginDlg : public QDialog
{
    Q_OBJECT
public:
    explicit KyLoginDlg(QWidget *parent = nullptr);

    void showQRCode(const QString &qrId);
    int page() const;

Q_SIGNALS:
    void loginResult(bool result);

public Q_SLOTS:
    void checkInputs();
    void slotLoginQRRs(bool result, const QString &id);
    void slotLoginResult(bool result, const QString &err = {}, int code = 0);

private Q_SLOTS:
    // These slots are connected by name: on_, the object name of the widget, then the signal.
    // Renaming either side breaks the link without a compile error.
    void on_accountBtn_clicked();
    void on_scanCodeBtn_clicked();
    void on_visibleBtn_clicked(bool checked);
    void on_cleanBtn_clicked();
    void on_cancelBtn_clicked();
    void on_cancelScanBtn_clicked();
    void on_loginBtn_clicked();

private:
    void buildForm();

    // buildForm fills these pointers; Qt's parent ownership frees the widgets.
    QPushButton *scanCodeBtn = nullptr;
    QPushButton *accountBtn = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QLineEdit *accountLe = nullptr;
    QLabel *accountTip = nullptr;
    QLineEdit *passwordLe = nullptr;
    QPushButton *visibleBtn = nullptr;
    QPushButton *cleanBtn = nullptr;
    QLabel *passwordTip = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *loginBtn = nullptr;
    QLabel *wechatLbl = nullptr;
    QPushButton *cancelScanBtn = nullptr;
};

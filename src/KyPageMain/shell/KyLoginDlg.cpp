/*
 * Runs the login dialog: checks the input, hands requests to KyController and shows the answers
 * that come back through slots. The pages of stackedWidget are used by index: 0 for account and
 * password, 1 for the QR code, 2 after result code 2008. A failed login keeps the dialog open,
 * while success or cancelling ends it.
 */
#include "shell/KyLoginDlg.h"

#include "link/KyController.h"
#include "scaling/KyScaling.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>

KyLoginDlg::KyLoginDlg(QWidget *parent) : QDialog(parent)
{
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Qt deletes the dialog once it is closed, so it has to be created with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    accountTip->hide();
    passwordTip->hide();
    loginBtn->setEnabled(false);
    connect(accountLe, &QLineEdit::textChanged, this, &KyLoginDlg::checkInputs);
    connect(passwordLe, &QLineEdit::textChanged, this, &KyLoginDlg::checkInputs);
    // setChecked does not emit clicked, so the page is set separately.
    accountBtn->setChecked(true);
    scanCodeBtn->setChecked(false);
    stackedWidget->setCurrentIndex(0);
    if (QLocale::system().language() != QLocale::Chinese)
        scanCodeBtn->hide();
    KyController::configLanguage(accountLe, false, false);
    KyController::configLanguage(passwordLe, false, false);
    // The size is in unscaled pixels and is set before scaling is applied to the dialog.
    setFixedSize(462, 499);
    KyScaling::apply(this);
}

int KyLoginDlg::page() const
{
    return stackedWidget->currentIndex();
}

void KyLoginDlg::checkInputs()
{
    // Only an empty account disables the button; a blank one made of spaces is caught after
    // trimming in on_loginBtn_clicked.
    loginBtn->setEnabled(!accountLe->text().isEmpty());
    accountTip->hide();
    passwordTip->hide();
}

void KyLoginDlg::on_accountBtn_clicked()
{
    stackedWidget->setCurrentIndex(0);
}

void KyLoginDlg::on_scanCodeBtn_clicked()
{
    stackedWidget->setCurrentIndex(1);
    KyController::instance()->createLoginQRCode();
}

void KyLoginDlg::on_visibleBtn_clicked(bool checked)
{
    passwordLe->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void KyLoginDlg::on_cleanBtn_clicked()
{
    passwordLe->clear();
}

void KyLoginDlg::on_cancelBtn_clicked()
{
    KyController::instance()->cancelLogin();
    reject();
}

void KyLoginDlg::on_cancelScanBtn_clicked()
{
    on_cancelBtn_clicked();
}

void KyLoginDlg::on_loginBtn_clicked()
{
    const QString account = accountLe->text().trimmed();
    const QString password = passwordLe->text().trimmed();
    if (account.isEmpty()) {
        accountTip->show();
        return;
    }
    if (password.isEmpty()) {
        passwordTip->setText(tr("Password cannot be empty"));
        passwordTip->show();
        return;
    }
    KyController::instance()->login(account, password);
}

void KyLoginDlg::showQRCode(const QString &qrId)
{
    if (qrId.isEmpty())
        return;
    const QImage image = KyController::makeQRCode(qrId, wechatLbl->size(), Qt::black);
    // A failed image keeps the code shown before.
    if (!image.isNull())
        wechatLbl->setPixmap(QPixmap::fromImage(image));
    update();
}

void KyLoginDlg::slotLoginQRRs(bool result, const QString &id)
{
    if (result)
        showQRCode(id);
}

void KyLoginDlg::slotLoginResult(bool result, const QString &, int code)
{
    if (result) {
        // Listeners are told before close, which leads to deletion.
        Q_EMIT loginResult(true);
        close();
        return;
    }
    if (code == 1002) {
        passwordTip->setText(tr("The account number or login password is incorrect"));
        passwordTip->show();
    } else if (code == 2008) {
        stackedWidget->setCurrentIndex(2);
    }
    update();
    // Sent for every failure, including codes that show no message.
    Q_EMIT loginResult(false);
}

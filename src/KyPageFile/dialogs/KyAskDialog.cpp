/*
 * Two frameless questions that answer through the QDialog result: delete or OK accepts, cancel
 * rejects. KyFileAskDlg connects its buttons itself, while KyAskDialog has slots named for Qt's
 * connection by name.
 */
#include "dialogs/KyAskDialog.h"

#include "dialogs/KyFileDialogForms.h"
#include "scaling/KyScaling.h"

#include <QLabel>
#include <QPushButton>

KyAskDialog::KyAskDialog(QWidget *parent) : QDialog(parent), ui(std::make_unique<KyAskDialogForm>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // With the frame gone, this lets whatever the form leaves unpainted show what is behind the
    // window.
    setAttribute(Qt::WA_TranslucentBackground);
    KyScaling::apply(this);
}

KyAskDialog::~KyAskDialog() = default;

void KyAskDialog::setRecycleQuestion()
{
    // The text is looked up in the "QObject" context, so its translation must be stored there.
    ui->label->setText(QCoreApplication::translate("QObject", "Sure to delete and move to Recycle Bin?"));
}

void KyAskDialog::on_cancelBtn_clicked()
{
    reject();
}

void KyAskDialog::on_deleteBtn_clicked()
{
    accept();
}

KyFileAskDlg::KyFileAskDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<KyFileAskDlgForm>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

KyFileAskDlg::~KyFileAskDlg() = default;

void KyFileAskDlg::setMessage(const QString &text)
{
    ui->msgLabel->setText(text);
}

#include "dialogs/KyPageBlockDialog.h"

#include "dialogs/KyPageBlockDialogForm.h"
#include "scaling/KyScaling.h"

#include <QLabel>
#include <QPushButton>

KyPageBlockDialog::KyPageBlockDialog(QWidget *parent) : QDialog(parent), ui(std::make_unique<KyPageBlockDialogForm>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(505, 386);
    KyScaling::apply(this);
}

KyPageBlockDialog::~KyPageBlockDialog() = default;

void KyPageBlockDialog::setText(const QString &text, const QString &subText)
{
    ui->label->setText(text);
    ui->label_2->setText(subText);
    // An empty second text takes no room from a first one that wraps.
    ui->label_2->setVisible(!subText.isEmpty());
}

void KyPageBlockDialog::setButtonText(const QString &cancelText, const QString &okText)
{
    ui->cancelBtn->setVisible(!cancelText.isEmpty());
    if (!cancelText.isEmpty())
        ui->cancelBtn->setText(cancelText);
    ui->okBtn->setVisible(!okText.isEmpty());
    if (!okText.isEmpty())
        ui->okBtn->setText(okText);
}

void KyPageBlockDialog::on_cancelBtn_clicked()
{
    reject();
}

void KyPageBlockDialog::on_okBtn_clicked()
{
    accept();
}

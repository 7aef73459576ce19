#include "KyZizovEdur/KyZKDeviceAddDialog.h"

#include "KyIpv4.h"
#include "KyZizovEdur/KyZKDeviceAddDialogForm.h"
#include "scaling/KyScaling.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

KyZKDeviceAddDialog::KyZKDeviceAddDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<KyZKDeviceAddDialogForm>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->ipEdit->setValidator(new QRegularExpressionValidator(KyIpv4::pattern(), ui->ipEdit));
    ui->ipEdit->setProperty("symbolKeyBoard", true);
    KyScaling::apply(this);
}

KyZKDeviceAddDialog::~KyZKDeviceAddDialog() = default;

QString KyZKDeviceAddDialog::ip() const
{
    return ui->ipEdit->text();
}

void KyZKDeviceAddDialog::on_cancelButton_clicked()
{
    reject();
}

void KyZKDeviceAddDialog::on_okButton_clicked()
{
    QString text = ui->ipEdit->text();
    int pos = 0;
    if (text.isEmpty())
        ui->tipLabel->setText(tr("IP addresses cannot be null"));
    else if (ui->ipEdit->validator()->validate(text, pos) == QValidator::Acceptable)
        accept();
    else
        ui->tipLabel->setText(tr("The IP address is incorrect"));
}

/*
 * Shows a frameless dialog with two check boxes; OK and Cancel just close it with a result, and
 * the caller then reads the choices through getOptions().
 */
#include "system/KyRestoreDefaultDialog.h"

#include "system/KyRestoreDefaultDialogForm.h"

#include <QCheckBox>

KyRestoreDefaultDialog::KyRestoreDefaultDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), ui(std::make_unique<KyRestoreDefaultDialogForm>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Defined here because unique_ptr needs the complete form type to delete it, and the header only
// declares that type.
KyRestoreDefaultDialog::~KyRestoreDefaultDialog() = default;

void KyRestoreDefaultDialog::setUnbindVisible(bool visible)
{
    ui->cbUnbind->setVisible(visible);
}

// Hiding the unbind box does not clear it, so its checked state is reported even when hidden.
void KyRestoreDefaultDialog::getOptions(bool &formatDisk, bool &unbind) const
{
    formatDisk = ui->cbFormatDisk->isChecked();
    unbind = ui->cbUnbind->isChecked();
}

void KyRestoreDefaultDialog::on_pbOk_clicked()
{
    accept();
}

void KyRestoreDefaultDialog::on_pbCancel_clicked()
{
    reject();
}

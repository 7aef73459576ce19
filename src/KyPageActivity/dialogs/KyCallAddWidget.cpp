/*
 * Runs the name and address dialog: the constructor builds the form and hides its error texts, and
 * OK checks the fields in order, emits sigAdd and closes. Closing deletes the widget, so it must
 * live on the heap and not be used afterwards.
 */
#include "dialogs/KyCallAddWidget.h"

#include "dialogs/KyCallAddWidgetForm.h"
#include "dialogs/KyCallDialogStyle.h"
#include "scaling/KyScaling.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
const char *const storedText = "kyText";
// An error label keeps its height while it shows nothing.
void showError(QLabel *label, bool show)
{
    label->setText(show ? label->property(storedText).toString() : QStringLiteral(" "));
}
} // namespace

KyCallAddWidget::KyCallAddWidget(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyCallAddWidgetForm>())
{
    ui->setupUi(this);
    KyCallDialogStyle::makeFrameless(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(480, 503);
    // setupUi puts the translated messages into the labels; they are saved here before being
    // blanked, so showError can bring them back.
    for (QLabel *label : {ui->label_4, ui->label_5}) {
        label->setProperty(storedText, label->text());
        showError(label, false);
    }
    for (QLineEdit *edit : {ui->lineEdit, ui->lineEdit_2}) {
        // textChanged also fires for setText, so setEditData recolours the inputs too.
        connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
            edit->setStyleSheet(KyCallDialogStyle::inputSheet(edit->objectName(), text.isEmpty()));
        });
    }
    KyScaling::apply(this);
}

// Defined here because unique_ptr needs the complete form type, which the header only declares.
KyCallAddWidget::~KyCallAddWidget() = default;

void KyCallAddWidget::setEditData(const QString &name, const QString &address)
{
    ui->lineEdit->setText(name);
    ui->lineEdit_2->setText(address);
}

void KyCallAddWidget::closeEvent(QCloseEvent *event)
{
    // Runs on each close, so after OK receivers get sigAdd first and then sigCancel.
    Q_EMIT sigCancel();
    QWidget::closeEvent(event);
}

void KyCallAddWidget::on_pushButton_clicked()
{
    Q_EMIT sigCancel();
    close();
}

void KyCallAddWidget::on_pushButton_2_clicked()
{
    const QString name = ui->lineEdit->text();
    if (name.isEmpty()) {
        showError(ui->label_4, true);
        return;
    }
    showError(ui->label_4, false);
    const QString address = ui->lineEdit_2->text();
    if (address.isEmpty()) {
        showError(ui->label_5, true);
        return;
    }
    showError(ui->label_5, false);
    Q_EMIT sigAdd(name, address);
    close();
}

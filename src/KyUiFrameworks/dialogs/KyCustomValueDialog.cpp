#include "dialogs/KyCustomValueDialog.h"

#include "dialogs/KyCustomValueDialogForm.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtDebug>

KyCustomValueDialog::KyCustomValueDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<KyCustomValueDialogForm>()), m_validator(new QIntValidator(this))
{
    ui->setupUi(this);
    // The form is its own frame, like every other dialog; a window manager's title bar
    // would only read "Dialog".
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->pbNo, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->pbYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &KyCustomValueDialog::checkRange);
}

KyCustomValueDialog::~KyCustomValueDialog() = default;

void KyCustomValueDialog::setTitle(const QString &title)
{
    ui->lbTitle->setText(title);
}

void KyCustomValueDialog::setRange(int bottom, int top, int value)
{
    qDebug() << "KyCustomValueDialog::setRange" << bottom << top << value;
    m_validator->setRange(bottom, top);
    ui->lineEdit->setValidator(m_validator);
    ui->lineEdit->setText(QString::number(value));
    ui->lbTip->setText(QStringLiteral("%1: %2-%3").arg(tr("effective value")).arg(bottom).arg(top));
}

int KyCustomValueDialog::value() const
{
    return ui->lineEdit->text().toInt();
}

void KyCustomValueDialog::checkRange()
{
    const int v = value();
    ui->pbYes->setEnabled(v >= m_validator->bottom() && v <= m_validator->top());
}

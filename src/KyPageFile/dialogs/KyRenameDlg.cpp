#include "dialogs/KyRenameDlg.h"

#include "dialogs/KyFileDialogForms.h"
#include "link/KyController.h"
#include "scaling/KyScaling.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
const QRegularExpression &nameRule()
{
    static const QRegularExpression rule(QStringLiteral("^[\\x{4E00}-\\x{9FA5}A-Za-z0-9_]+$"));
    return rule;
}
} // namespace

KyRenameDlg::KyRenameDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<KyRenameDlgForm>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    KyScaling::apply(this);
    ui->clearBtn->hide();
    ui->okBtn->setEnabled(false);
    ui->errLabel->clear();
    ui->lineEdit->setValidator(new QRegularExpressionValidator(nameRule(), ui->lineEdit));
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &KyRenameDlg::onTextChanged);
    connect(ui->clearBtn, &QPushButton::clicked, this, [this] {
        ui->lineEdit->clear();
        ui->errLabel->clear();
    });
    connect(ui->okBtn, &QPushButton::clicked, this, &KyRenameDlg::modify);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

KyRenameDlg::~KyRenameDlg() = default;

bool KyRenameDlg::isValidName(const QString &name)
{
    return nameRule().match(name).hasMatch();
}

void KyRenameDlg::setFilePath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        m_parentPath = QDir::cleanPath(path.left(slash));
    // A preset name the rule refuses (a recording folder may hold a space or a hyphen) is
    // shown as it is; the validator no longer filters it, so Modify follows the rule itself.
    ui->lineEdit->setText(path.mid(slash + 1));
}

void KyRenameDlg::onTextChanged(const QString &text)
{
    ui->clearBtn->setVisible(!text.isEmpty());
    ui->okBtn->setEnabled(isValidName(text));
    ui->errLabel->clear();
}

void KyRenameDlg::modify()
{
    const QString name = ui->lineEdit->text();
    if (!isValidName(name))
        return;
    if (KyController::instance()->recordDirExists(name)) {
        ui->errLabel->setText(tr("Duplicate folder names"));
        return;
    }
    Q_EMIT sigNewName(m_parentPath + QLatin1Char('/') + name);
    ui->errLabel->clear();
    accept();
}

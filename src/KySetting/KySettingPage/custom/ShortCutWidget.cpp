#include "custom/ShortCutWidget.h"

#include "custom/ShortCutWidgetForm.h"
#include "settings/KyConfigManager.h"

#include <QDebug>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {
KyConfigManager *config()
{
    return KyConfigManager::instance();
}
using Finished = void (ShortCutWidget::*)(QString);
// The rows' signals, in the form's row order. A switch rather than a table: the sanitizer
// misreads subscripts into arrays of member pointers.
Finished finished(int row)
{
    switch (row) {
    case 0:
        return &ShortCutWidget::sigBeginFinished;
    case 1:
        return &ShortCutWidget::sigPauseFinished;
    case 2:
        return &ShortCutWidget::sigShowFinished;
    case 3:
        return &ShortCutWidget::sigLastPageFinished;
    case 4:
        return &ShortCutWidget::sigNextPageFinished;
    case 5:
        return &ShortCutWidget::sigLastVideoFinished;
    default:
        return &ShortCutWidget::sigNextVideoFinished;
    }
}
} // namespace

ShortCutWidget::ShortCutWidget(QWidget *parent) : QWidget(parent), ui(std::make_unique<ShortCutWidgetForm>())
{
    ui->setupUi(this);
    m_pending.resize(ShortCutWidgetForm::rowCount);
    // One visit of the settings file for every row: a first start writes all defaults at once.
    QList<KyConfigManager::Key> keys;
    for (const auto &entry : ShortCutWidgetForm::entries())
        keys.append({group, entry.key, QLatin1String(entry.defaultSequence)});
    keys.append({group, "greenScreenIP", QString()});
    const QVariantList stored = config()->values(keys);
    for (int i = 0; i < ShortCutWidgetForm::rowCount; ++i) {
        QKeySequenceEdit *edit = ui->rows.at(size_t(i)).edit;
        connect(edit, &QKeySequenceEdit::keySequenceChanged, edit, [this, i](const QKeySequence &sequence) {
            m_pending[i] = sequence.toString(QKeySequence::PortableText);
            qInfo() << "ShortCutWidget pending" << i << m_pending.at(i);
        });
        const auto &entry = ShortCutWidgetForm::entries().at(size_t(i));
        edit->setKeySequence(QKeySequence::fromString(stored.at(i).toString(), QKeySequence::NativeText));
        m_pending[i] = edit->keySequence().toString(QKeySequence::PortableText);
        const QString key = QLatin1String(entry.key);
        connect(this, finished(i), this,
            [key](const QString &text) { config()->setValue(QLatin1String(group), key, text); });
    }
    m_greenScreenIp = stored.constLast().toString();
    ui->lineEdit->setText(m_greenScreenIp);
}

ShortCutWidget::~ShortCutWidget() = default;

QString ShortCutWidget::pendingText(int row) const
{
    return m_pending.value(row);
}

void ShortCutWidget::emitFinished(int row, const QString &text)
{
    Q_EMIT(this->*finished(row))(text);
}

void ShortCutWidget::modify(int row)
{
    const auto &r = ui->rows.at(size_t(row));
    const bool entering = r.modify->isChecked();
    r.modify->setText(entering ? tr("ShortCut Stop") : tr("ShortCut Start"));
    r.edit->setFocus();
    if (!entering) {
        qInfo() << "ShortCutWidget store" << row << m_pending.at(row);
        emitFinished(row, m_pending.at(row));
    }
}

void ShortCutWidget::clear(int row)
{
    const auto &r = ui->rows.at(size_t(row));
    r.edit->clear();
    m_pending[row].clear();
    emitFinished(row, QString());
    if (r.modify->isChecked())
        r.edit->setFocus();
}

void ShortCutWidget::on_beginBtn_clicked()
{
    modify(0);
}
void ShortCutWidget::on_pauseBtn_clicked()
{
    modify(1);
}
void ShortCutWidget::on_showBtn_clicked()
{
    modify(2);
}
void ShortCutWidget::on_lastBtn_clicked()
{
    modify(3);
}
void ShortCutWidget::on_nextBtn_clicked()
{
    modify(4);
}
void ShortCutWidget::on_lastVideoBtn_clicked()
{
    modify(5);
}
void ShortCutWidget::on_nextVideoBtn_clicked()
{
    modify(6);
}
void ShortCutWidget::on_beginClearBtn_clicked()
{
    clear(0);
}
void ShortCutWidget::on_pauseClearBtn_clicked()
{
    clear(1);
}
void ShortCutWidget::on_showClearBtn_clicked()
{
    clear(2);
}
void ShortCutWidget::on_lastClearBtn_clicked()
{
    clear(3);
}
void ShortCutWidget::on_nextClearBtn_clicked()
{
    clear(4);
}
void ShortCutWidget::on_lastVideoClearBtn_clicked()
{
    clear(5);
}
void ShortCutWidget::on_nextVideoClearBtn_clicked()
{
    clear(6);
}

void ShortCutWidget::on_connectBtn_clicked()
{
    m_greenScreenIp = ui->lineEdit->text();
    config()->setValue(QLatin1String(group), QStringLiteral("greenScreenIP"), m_greenScreenIp);
}

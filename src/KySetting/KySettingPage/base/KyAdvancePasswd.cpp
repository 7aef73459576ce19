/*
 * Collects digits in m_passwd, mirrors their count as asterisks, and compares the full entry with
 * the controller's password after a short delay. Both outcomes empty the pad; a match emits
 * correctPassword, a mismatch shows the tip.
 */
#include "base/KyAdvancePasswd.h"

#include "link/KyController.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

KyAdvancePasswd::KyAdvancePasswd(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    // The ids equal the digits, so onDigit receives the value itself.
    auto *group = new QButtonGroup(this);
    for (int d = 0; d < 10; ++d)
        group->addButton(ui.digits[d], d);
    connect(group, &QButtonGroup::idClicked, this, &KyAdvancePasswd::onDigit);
    connect(ui.pbBackspace, &QPushButton::clicked, this, &KyAdvancePasswd::onBackspace);
    ui.passwordTips->hide();
}

void KyAdvancePasswd::clearPasswd()
{
    m_passwd.clear();
    for (QLabel *cell : ui.cells)
        cell->clear();
    ui.passwordTips->hide();
}

void KyAdvancePasswd::onDigit(int digit)
{
    // Ignores further digits while the check is pending.
    if (m_passwd.size() >= length)
        return;
    ui.cells[m_passwd.size()]->setText(QStringLiteral("*"));
    m_passwd.append(QString::number(digit));
    if (m_passwd.size() == length)
        QTimer::singleShot(checkDelayMs, this, &KyAdvancePasswd::check);
    else
        ui.passwordTips->hide();
}

void KyAdvancePasswd::onBackspace()
{
    if (m_passwd.isEmpty())
        return;
    // Shortened first, so the new size is the index of the cell to empty.
    m_passwd.chop(1);
    ui.cells[m_passwd.size()]->clear();
}

void KyAdvancePasswd::check()
{
    // A pad emptied in the meantime (tab change, Back) has nothing to check.
    if (m_passwd.size() != length)
        return;
    const bool correct = m_passwd == KyController::instance()->adminPasswd();
    for (QLabel *cell : ui.cells)
        cell->clear();
    // Emptied before the signal, so receivers find a blank pad.
    m_passwd.clear();
    if (correct) {
        ui.passwordTips->hide();
        Q_EMIT correctPassword();
    } else {
        ui.passwordTips->show();
    }
}

#pragma once

#include "base/KyAdvancePasswdForm.h"

#include <QString>
#include <QWidget>

// The six-digit pad in front of the advanced settings. Touch only: ten digits and a
// backspace; typed digits show as asterisks and never reach the log.
class KyAdvancePasswd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int length = 6;
    // Lets the sixth asterisk paint before the check.
    static constexpr int checkDelayMs = 50;

    explicit KyAdvancePasswd(QWidget *parent = nullptr);

    void clearPasswd();

    const KyAdvancePasswdForm &form() const { return ui; }
    int typed() const { return m_passwd.size(); }

Q_SIGNALS:
    void correctPassword();

private:
    void onDigit(int digit);
    void onBackspace();
    void check();

    KyAdvancePasswdForm ui;
    QString m_passwd;
};

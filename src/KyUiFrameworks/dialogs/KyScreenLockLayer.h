#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

// The lock screen's six-digit PIN pad. It never judges a PIN: every digit reports the PIN
// so far, and the owner answers with clearInput and resetTip.
class KyScreenLockLayer : public QWidget
{
    Q_OBJECT
public:
    explicit KyScreenLockLayer(QWidget *parent = nullptr);

    void clearInput();
    void resetTip();
    void setScreenOffVisible(bool visible);
    QString pin() const { return m_pin; }
    QStringList cells() const;
    QString tip() const;

Q_SIGNALS:
    void sigScreenOff();
    void sigCheckPassword(QString strPwd);

private Q_SLOTS:
    void slotAddPassword(int number);
    void slotShowPassword(bool show);
    void slotSubPasswd();

private:
    void buildForm();
    void evenKeypad();

    QString m_pin;
    QList<QLabel *> m_cells;
    QLabel *m_tip = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_screenOff = nullptr;
    QPushButton *m_backspace = nullptr;
    QList<QPushButton *> m_digits;
};

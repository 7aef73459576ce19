#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The password of one network. Connect sends it; any other way out is a cancel.
class KyWifiConnectDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyWifiConnectDialog(QWidget *parent = nullptr);

    void setSSID(const QString &ssid);
    QString ssid() const;
    QString passwd() const;
    void clearPasswd();
    void setErrVisible(bool visible);
    bool isErrVisible() const;

Q_SIGNALS:
    void sigConnect(QString strSsid, QString strPwd);
    void sigCancel();

protected:
    void done(int result) override;

private:
    void onReturn();

    QLabel *m_ssid = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_connect = nullptr;
    bool m_connected = false;
    bool m_finished = false;
};

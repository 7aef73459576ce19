#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class KyIpv4LineEdit;

// The connection to the directing appliance: the address the program joins, and this
// computer's own network settings for reference. No page shows it yet.
class KyViverSettingWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int saveLockMs = 3000;

    explicit KyViverSettingWidget(QWidget *parent = nullptr);

    // Four decimal octets 0 to 255 joined by dots, the whole text.
    static bool isAddress(const QString &text);
    KyIpv4LineEdit *addressField() const { return m_address; }

private Q_SLOTS:
    void on_leDeviceIP_textChanged(const QString &arg1);
    void on_pbDeviceIPSave_clicked();
    void on_cbEditType_currentIndexChanged(int index);
    void initNetwoks();
    void on_saveNetworkButton_clicked();

private:
    void updateSaveButton();

    QLineEdit *m_deviceIp = nullptr;
    QPushButton *m_save = nullptr;
    QComboBox *m_editType = nullptr;
    KyIpv4LineEdit *m_address = nullptr;
    KyIpv4LineEdit *m_mask = nullptr;
    KyIpv4LineEdit *m_gateway = nullptr;
    KyIpv4LineEdit *m_dns = nullptr;
    QWidget *m_hint = nullptr;
    QWidget *m_wait = nullptr;
};

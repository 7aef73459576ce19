#pragma once

#include <QJsonObject>
#include <QWidget>

class KyIpv4LineEdit;
class QComboBox;
class QLabel;
class QLineEdit;

// One network card's panel: title, automatic or manual, IPv4 and IPv6 addresses, MAC.
class KyIPConfig : public QWidget
{
    Q_OBJECT
public:
    explicit KyIPConfig(QWidget *parent = nullptr);

    void setData(const QJsonObject &card);
    QJsonObject getData() const;
    void setFieldsEditable(bool editable);
    // Back to the look of a new panel, showing no card.
    void reset();

    QLabel *lbIconType = nullptr;
    QLabel *lbName = nullptr;
    QComboBox *cbEditType = nullptr;
    KyIpv4LineEdit *widgetIp = nullptr;
    KyIpv4LineEdit *widgetMask = nullptr;
    KyIpv4LineEdit *widgetGateway = nullptr;
    KyIpv4LineEdit *widgetDns = nullptr;
    QLineEdit *leMAC = nullptr;
    QLineEdit *leIPV6 = nullptr;
    QLineEdit *leIPV6Public = nullptr;

private Q_SLOTS:
    void on_cbEditType_currentIndexChanged(int index);

private:
    void setIcon(const char *picture);
    void setEthRowsVisible(bool visible);

    QList<QWidget *> m_ethRows; // gateway, DNS and IPv6 labels and fields
};

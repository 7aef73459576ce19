#pragma once

#include <QWidget>

class QPushButton;

// The mobile-data switch. It reopens at the state the appliance last confirmed.
class KySimCardPopup : public QWidget
{
    Q_OBJECT
public:
    explicit KySimCardPopup(QWidget *parent = nullptr);

    void setMobileDataEnabled(const bool &on);
    bool isSwitchOn() const;

Q_SIGNALS:
    void sigStateChanged(bool on);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *btnOn = nullptr;
    bool m_enabled = false;
};

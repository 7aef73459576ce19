#pragma once

#include <QJsonObject>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// Adds a network camera to the appliance's video devices, or edits one. The appliance has no
// update: an edit deletes the camera and adds the new record 500 ms later.
class KyAddDlg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int okLockMs = 3000;
    static constexpr int editAddDelayMs = 500;

    explicit KyAddDlg(QWidget *parent = nullptr);

    // After showing: showEvent empties the fields.
    void editVideoDevice(const QJsonObject &device);
    // The request the fields make: every value a text.
    QJsonObject deviceRequest() const;
    // The same request from a device entry as the appliance lists it.
    static QJsonObject requestFrom(const QJsonObject &device);

Q_SIGNALS:
    void sigAddComplete();

public Q_SLOTS:
    void slotAddVideoDevice(const QJsonObject &json);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    void setupUi();

    QLineEdit *m_url = nullptr;
    QLabel *m_tip = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_port = nullptr;
    QComboBox *m_protocol = nullptr;
    QRadioButton *m_on = nullptr;
    QRadioButton *m_off = nullptr;
    QPushButton *m_ok = nullptr;
    QTimer *m_editAdd = nullptr;
    QString m_uuid;
    // The entry an edit deleted, until its replacement is accepted: a Cancel puts it back.
    QJsonObject m_deleted;
    bool m_deleteSent = false;
};

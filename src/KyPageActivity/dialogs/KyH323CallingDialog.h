#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The progress of an outgoing call, with its dots; rejected by Cancel Calling, accepted by the
// dial page when the call connects.
class KyH323CallingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyH323CallingDialog(QWidget *parent = nullptr);

    void setCallInfo(const QString &number, const QString &name);

private Q_SLOTS:
    void on_btnCancel_clicked();

private:
    void tick();

    QWidget *m_panel = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_callee = nullptr;
    QPushButton *m_cancel = nullptr;
    QTimer *m_timer = nullptr;
    int m_ticks = 0;
};

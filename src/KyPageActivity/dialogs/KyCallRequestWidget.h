#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The incoming-call question: accept or refuse the caller shown. A window above all others.
class KyCallRequestWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyCallRequestWidget(QWidget *parent = nullptr);

    void setRemote(const QString &address);

Q_SIGNALS:
    void sigCancel();
    void sigAccept();
    void sigClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    QWidget *m_panel = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_remote = nullptr;
    QLabel *m_tail = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
};

/*
 * Declares the confirmation window, which answers through two signals.
 */
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Confirms the deletion of the checked call-book entries.
class KyDeleteSelectCallBookWidget : public QWidget
{
    Q_OBJECT
public:
    // The widget deletes itself when closed.
    explicit KyDeleteSelectCallBookWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    // Emitted on closing too, whichever button was pressed.
    void sigCancel();
    void sigAccept();

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    QWidget *m_panel = nullptr;
    QLabel *m_label = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
};

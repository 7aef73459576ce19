#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a channel's new name; refuses an empty one and one another channel already has.
class KyChannelEditDlg : public QDialog
{
    Q_OBJECT
public:
    KyChannelEditDlg(QWidget *parent, const QString &name, int index);

    const QString &channelName() const { return m_name; }
    int channelIndex() const { return m_index; }

private Q_SLOTS:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    QLineEdit *m_edit = nullptr;
    QString m_name;
    int m_index;
};

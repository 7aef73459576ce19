#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class KyChannelEditDlg;

// One of the six video input cards: title, current name with rename, the bound device's
// address, on/off, Switch and Unbind, and the channel's default name.
class KyVideoChannel : public QWidget
{
    Q_OBJECT
public:
    explicit KyVideoChannel(QWidget *parent = nullptr);

    void setChannelIndex(int index);
    void setChannelName(int index);
    void setOriginalName(const QString &name);
    int channelIndex() const { return m_index; }
    const QJsonObject &record() const { return m_record; }

public Q_SLOTS:
    void slotGetVideoChanPara(const QJsonObject &record);
    void slotSelectVideoDevice(const QJsonObject &record);

private Q_SLOTS:
    void on_rbOn_toggled(bool checked = false);
    void on_unbindingBtn_clicked();
    void on_pbSwitch_clicked();
    void on_pbEdit_clicked();

private:
    void showRecord(const QJsonObject &record, bool on);

    int m_index = 0;
    QJsonObject m_record;
    QPointer<KyChannelEditDlg> m_editDialog;
    QLabel *m_title = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_path = nullptr;
    QLabel *m_original = nullptr;
    QRadioButton *m_on = nullptr;
    QRadioButton *m_off = nullptr;
};

#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

// The fully automatic options: how long the directing may stay on the computer picture
// (channel 4) and which channel it switches to then.
class KyAutoFullSetting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int minSecs = 5;

    explicit KyAutoFullSetting(QWidget *parent = nullptr);

    void initData();
    void updateChannelNames();

private Q_SLOTS:
    void on_pbSave_clicked();

private:
    void showCustomRows(bool show);

    QWidget *m_back = nullptr;
    QLabel *m_name = nullptr;
    QComboBox *m_time = nullptr;
    QLabel *m_timeTip = nullptr;
    QWidget *m_timeRow = nullptr;
    QLineEdit *m_secs = nullptr;
    QLabel *m_chTip = nullptr;
    QWidget *m_chRow = nullptr;
    QComboBox *m_channel = nullptr;
};

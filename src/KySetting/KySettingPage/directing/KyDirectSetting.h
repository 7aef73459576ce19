#pragma once

#include <QWidget>

class QButtonGroup;
class QPushButton;
class QStackedWidget;
class KyAutoFullSetting;
class KyDirectMeeting;
class KySourceLoop;

// The directing tab: three panels (loop, meeting, fully automatic) under a strip of tabs.
class KyDirectSetting : public QWidget
{
    Q_OBJECT
public:
    explicit KyDirectSetting(QWidget *parent = nullptr);

    // Refreshes the three panels and brings the loop panel to the front.
    void updateData();

    KySourceLoop *loop() const { return m_loop; }
    KyDirectMeeting *meeting() const { return m_meeting; }
    KyAutoFullSetting *autoFull() const { return m_autoFull; }

private:
    QButtonGroup *m_group = nullptr;
    QPushButton *m_loopBtn = nullptr;
    QStackedWidget *m_stack = nullptr;
    KySourceLoop *m_loop = nullptr;
    KyDirectMeeting *m_meeting = nullptr;
    KyAutoFullSetting *m_autoFull = nullptr;
};

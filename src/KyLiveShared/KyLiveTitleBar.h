#pragma once

#include <QWidget>

class KyLiveInfoTopWidget;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The title bar of the live and keying pages: back, the page's name, the live information,
// the recording indicator, the activity-conference entries and the status buttons.
class KyLiveTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit KyLiveTitleBar(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // The live or course on show, for the information popup; course selects the course keys.
    void setLiveInfo(const QJsonObject &info, bool course);
    void setRecording(bool recording, const QString &elapsed);
    // Page types 3 and 4: the switch between the two pages, the call and the remote entries.
    void setActivityMode(bool on, bool callVisible);
    void setSwitchText(const QString &text);
    QWidget *remoteEntries() const { return m_remote; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *switchButton() const { return m_switch; }
    QPushButton *callButton() const { return m_call; }
    QPushButton *infoButton() const { return m_info; }

Q_SIGNALS:
    void backClicked();
    void switchClicked();
    void callClicked();

private:
    void showInfo();

    QPushButton *m_back = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_info = nullptr;
    QLabel *m_record = nullptr;
    QPushButton *m_switch = nullptr;
    QPushButton *m_call = nullptr;
    QWidget *m_remote = nullptr;
    QJsonObject m_liveInfo;
    bool m_course = false;
};

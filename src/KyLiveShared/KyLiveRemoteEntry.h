#pragma once

#include <QJsonObject>
#include <QObject>

class QPushButton;
class QWidget;

// The way into the remote classroom on the activity-conference pages: the course list, Create,
// Join (the join page shown over the page, with a way back) and Enter, which joins the room of
// the class the page was opened with or of the course just created.
class KyLiveRemoteEntry : public QObject
{
    Q_OBJECT
public:
    // Buttons go into `bar`; the join page covers `page` below `top` pixels.
    KyLiveRemoteEntry(QWidget *bar, QWidget *page, int top);

    QPushButton *listButton() const { return m_list; }
    QPushButton *createButton() const { return m_create; }
    QPushButton *joinButton() const { return m_join; }
    QPushButton *enterButton() const { return m_enter; }
    QWidget *joinPane() const { return m_pane; }

    // The room that Enter joins; empty disables Enter.
    void setRoom(const QJsonObject &room);
    QJsonObject room() const { return m_room; }

public Q_SLOTS:
    // Shows the module's join page in the pane; it is re-parented, as both pages share it.
    void showJoinPage(QWidget *join);
    void hideJoinPage();

Q_SIGNALS:
    void listClicked(QWidget *button);
    void createClicked();
    void joinClicked();
    void enterClicked(const QJsonObject &room);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePane();

    QWidget *m_page;
    int m_top;
    QPushButton *m_list = nullptr;
    QPushButton *m_create = nullptr;
    QPushButton *m_join = nullptr;
    QPushButton *m_enter = nullptr;
    QWidget *m_pane = nullptr;
    QWidget *m_slot = nullptr;
    QJsonObject m_room;
};

#pragma once

#include <QWidget>

class KyCourseButton;
class KySuperButton;

// The course page's title strip: back on the left, the course list button on the right.
class KyCourseTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit KyCourseTitleBar(QWidget *mainWidget);

    KyCourseButton *backButton() const { return m_back; }
    KySuperButton *remoteListButton() const { return m_remoteList; }

Q_SIGNALS:
    void signalBack();
    void sigRemoteListButtonClicked(QWidget *pButton, QWidget *pMainWidget);

public Q_SLOTS:
    void slotBack();
    void slotRemoteListButtonClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    KyCourseButton *m_back = nullptr;
    KySuperButton *m_remoteList = nullptr;
    QWidget *m_mainWidget = nullptr;
};

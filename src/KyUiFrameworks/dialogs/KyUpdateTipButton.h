#pragma once

#include <QWidget>

class QPushButton;

// "Update detected" at the top right, with a red dot until the user opened it.
class KyUpdateTipButton : public QWidget
{
    Q_OBJECT
public:
    explicit KyUpdateTipButton(QWidget *parent = nullptr);

    void clearChecked();
    bool isSeen() const { return m_seen; }
    // Another window (a popup, a menu, a dialog) lies over part of the notice, which then
    // draws nothing until it is gone: a fragment of a word beside a popup looks broken.
    bool isCovered() const { return m_covered; }

Q_SIGNALS:
    void check();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void scheduleCoverCheck();
    void checkCovered();

    QWidget *m_back = nullptr;
    QPushButton *pbTip = nullptr;
    QPushButton *pbClose = nullptr;
    bool m_seen = false;
    bool m_pressed = false;
    bool m_covered = false;
    bool m_checkPending = false;
};

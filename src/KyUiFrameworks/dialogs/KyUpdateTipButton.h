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

Q_SIGNALS:
    void check();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *pbTip = nullptr;
    QPushButton *pbClose = nullptr;
    bool m_seen = false;
    bool m_pressed = false;
};

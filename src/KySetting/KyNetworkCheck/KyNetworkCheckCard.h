/*
 * Declares a foldable card for one check; the outside drives it through setChecking(), setInfo(),
 * setStatus() and resetState() and hears of clicks on the check button through sigStartCheck().
 */
#pragma once

#include <QWidget>

class NetworkStatusWidget;
class QLabel;
class QPushButton;

// The network-card panel: fixed title, status, check button and the card text.
class KyNetworkCheckCard : public QWidget
{
    Q_OBJECT
public:
    explicit KyNetworkCheckCard(QWidget *parent = nullptr);

    // Unfolds the card as well, so text given to setInfo() afterwards is seen at once.
    void setChecking();
    void setStatus(int status);
    void resetState();
    void setInfo(const QString &text);

    QString info() const;
    NetworkStatusWidget *statusWidget() const { return m_status; }
    QPushButton *checkButton() const { return m_btnCheck; }
    bool isInfoShown() const;

Q_SIGNALS:
    void sigStartCheck();

private Q_SLOTS:
    void on_btnCheck_clicked();
    void on_btnExpand_clicked();
    void on_btnUnExpand_clicked();

private:
    void updateHeight();
    void showExpanded(bool expanded);

    // The pointers are set once in the constructor; the widgets belong to Qt's parent chain, so
    // none is deleted here.
    QWidget *m_top = nullptr;
    NetworkStatusWidget *m_status = nullptr;
    QPushButton *m_btnCheck = nullptr;
    QWidget *m_bottom = nullptr;
    QLabel *m_tip = nullptr;
    QWidget *m_down = nullptr;
    QPushButton *m_btnExpand = nullptr;
    QWidget *m_up = nullptr;
    QPushButton *m_btnUnExpand = nullptr;
    QLabel *m_info = nullptr;
};

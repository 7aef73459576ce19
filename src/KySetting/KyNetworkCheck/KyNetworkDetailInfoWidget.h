/*
 * Declares an expandable panel that frames one check. The owner installs the content once, listens
 * to sigCheck to start the work, and reports progress back through setChecking(), setStatus(),
 * showDetail() and resetState(). The panel runs no check itself.
 */
#pragma once

#include <QWidget>

class NetworkStatusWidget;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// A check's panel: title row with icon, name, status and check button, and an expandable
// area holding the check's content widget.
class KyNetworkDetailInfoWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int openDelayMs = 500;

    explicit KyNetworkDetailInfoWidget(QWidget *parent = nullptr);

    void setContentWidget(QWidget *content);
    void setIcon(const QString &path);
    void setName(const QString &name);
    void setChecking();
    void setStatus(int status);
    void showDetail();
    void resetState();

    QWidget *content() const { return m_content; }
    NetworkStatusWidget *statusWidget() const { return m_status; }
    QPushButton *checkButton() const { return m_checkButton; }
    bool isDetailOpen() const;
    QString name() const;

Q_SIGNALS:
    // Emitted on a click of the check button; the page also emits it directly to start a check
    // without a click.
    void sigCheck();
    void sizeChanged(int w, int h);

private Q_SLOTS:
    void on_checkButton_clicked();
    void on_downButton_clicked();
    void on_upButton_clicked();

private:
    void updateHeight();
    void openAfterDelay();
    bool holdsChannelList() const;

    QWidget *m_content = nullptr;
    QWidget *m_top = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    NetworkStatusWidget *m_status = nullptr;
    QPushButton *m_checkButton = nullptr;
    QWidget *m_bottom = nullptr;
    // m_bTop and m_bBottom are the folded and the unfolded face of m_bottom; exactly one of them
    // is unhidden at a time.
    QWidget *m_bTop = nullptr;
    QPushButton *m_downButton = nullptr;
    QWidget *m_bBottom = nullptr;
    QToolButton *m_upButton = nullptr;
    QWidget *m_contentArea = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    int m_generation = 0; // a pending open of an earlier check is dropped
};

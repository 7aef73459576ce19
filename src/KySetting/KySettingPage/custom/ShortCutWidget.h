#pragma once

#include <QVector>
#include <QWidget>
#include <memory>

struct ShortCutWidgetForm;

// The smart pen's key sequences and the green-screen address, kept in the ShortCut group of
// the local settings. A row stores only when its modify button is pressed a second time, or
// when it is cleared.
class ShortCutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShortCutWidget(QWidget *parent = nullptr);
    ~ShortCutWidget() override;

    static constexpr const char *group = "ShortCut";

    // The text a confirm of row `row` would store.
    QString pendingText(int row) const;

Q_SIGNALS:
    void sigBeginFinished(QString key);
    void sigPauseFinished(QString key);
    void sigShowFinished(QString key);
    void sigLastPageFinished(QString key);
    void sigNextPageFinished(QString key);
    void sigLastVideoFinished(QString key);
    void sigNextVideoFinished(QString key);

private Q_SLOTS:
    void on_beginBtn_clicked();
    void on_pauseBtn_clicked();
    void on_showBtn_clicked();
    void on_connectBtn_clicked();
    void on_lastBtn_clicked();
    void on_nextBtn_clicked();
    void on_beginClearBtn_clicked();
    void on_pauseClearBtn_clicked();
    void on_showClearBtn_clicked();
    void on_lastClearBtn_clicked();
    void on_nextClearBtn_clicked();
    void on_nextVideoBtn_clicked();
    void on_nextVideoClearBtn_clicked();
    void on_lastVideoBtn_clicked();
    void on_lastVideoClearBtn_clicked();

private:
    void modify(int row);
    void clear(int row);
    void emitFinished(int row, const QString &text);

    std::unique_ptr<ShortCutWidgetForm> ui;
    QVector<QString> m_pending;
    QString m_greenScreenIp;
};

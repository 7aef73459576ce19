#pragma once

#include <QDialog>
#include <QJsonObject>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QTimer;

// The appliance's online update: what can be updated with its release notes, then the
// running update's state, progress and step.
class KyUpdateInfoDialog : public QDialog
{
    Q_OBJECT
public:
    enum Mode { Info = 0, Progress = 1 };
    Q_ENUM(Mode)
    enum State { No = 0, Start, Download, Check, Update, Error, Cancel, Success };
    Q_ENUM(State)

    explicit KyUpdateInfoDialog(QWidget *parent = nullptr);

    void changeMode(Mode mode, bool force);
    void parseUpdateInfo(const QJsonObject &data);
    void resetProgress();
    Mode mode() const { return m_mode; }
    State state() const { return m_state; }
    bool isSpinning() const;
    // A progress in tenths of a percent as the label shows it ("52.3%").
    static QString progressText(int tenths);
    // The release notes of a check result as the text edit's document.
    static QString releaseNotesHtml(const QJsonArray &log);

Q_SIGNALS:
    void start();
    void cancel();

public Q_SLOTS:
    void on_pbClose_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildForm();
    void onCancelClicked();

    QWidget *wdBack = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *lbDoing = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *lbProgress = nullptr;
    QLabel *lbCount = nullptr;
    QLabel *lbProgressTip = nullptr;
    QTextEdit *textEdit = nullptr;
    QWidget *wdForceClose = nullptr;
    QPushButton *pbClose = nullptr;
    QPushButton *pbCancel = nullptr;
    QPushButton *pbOk = nullptr;
    QTimer *m_spinner = nullptr;
    State m_state = No;
    Mode m_mode = Info;
    int m_angle = 0;
};

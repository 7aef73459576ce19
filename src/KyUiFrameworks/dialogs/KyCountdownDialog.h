#pragma once

#include <QDialog>
#include <memory>

struct KyCountdownDialogForm;
class QTimer;

// A question that answers itself: counts seconds down and ends with -1 at zero, or
// Rejected when the user cancels first.
class KyCountdownDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TimedOut = -1;

    explicit KyCountdownDialog(QWidget *parent = nullptr);
    ~KyCountdownDialog() override;

    void setInfo(const QString &title, const QString &tip, int seconds);
    void setCancelText(const QString &text);
    void start();
    int remainingSeconds() const { return m_seconds; }

private:
    void tick();

    std::unique_ptr<KyCountdownDialogForm> ui;
    QTimer *m_timer = nullptr;
    int m_seconds = 0;
};

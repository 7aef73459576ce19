#pragma once

#include <QWidget>

class QTimer;

// Icon and word of a check's state; the icon spins while checking.
class NetworkStatusWidget : public QWidget
{
    Q_OBJECT
    // The word it shows, for anything that reads the screen.
    Q_PROPERTY(QString text READ text)
public:
    static constexpr int spinIntervalMs = 25;
    static constexpr int spinStepDeg = 15;

    explicit NetworkStatusWidget(QWidget *parent = nullptr);

    void setStatus(int status);
    int status() const { return m_status; }
    int angle() const { return m_angle; }
    bool isSpinning() const;
    QString text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateSpin();
    QFont wordFont() const;

    int m_status = 1;
    int m_angle = 0;
    QTimer *m_spin = nullptr;
};

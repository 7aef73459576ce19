#pragma once

#include <QWidget>

class QTimer;

// The large round button: invites a start, shows progress as a rising wave, then the verdict.
class KyNetworkCheckButton : public QWidget
{
    Q_OBJECT
    // What it shows, in words: the invitation, the progress or the verdict.
    Q_PROPERTY(QString text READ shownText)
public:
    static constexpr int animationIntervalMs = 100;
    enum class Look { Start, Checking, Normal, Abnormal };

    explicit KyNetworkCheckButton(QWidget *parent = nullptr);

    void setRate(double fraction);
    void startChecking();
    void resetState();
    void setNetworkNormal(bool normal);

    Look look() const;
    QString shownText() const;
    int rate() const { return m_rate; }
    double phase() const { return m_phase; }
    // The animation runs only while the wave is shown on a visible button.
    bool isAnimating() const;

Q_SIGNALS:
    void sigStartCheck();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void drawCheckingText(QPainter &painter);
    void drawWave(QPainter &painter);
    void updateAnimation();

    bool m_started = false;
    int m_rate = 10;
    int m_maximum = 100;
    int m_minimum = 0;
    int m_margin = 0;
    bool m_normal = true;
    double m_phase = 0.6;
    QTimer *m_animation = nullptr;
};

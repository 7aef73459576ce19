#pragma once

#include <QWidget>

class QTimer;

// A turning loading picture: 30 degrees every 200 ms while started.
class KyDotLoadingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyDotLoadingWidget(QWidget *parent = nullptr);

    void start();
    void stop();
    bool isRunning() const;
    int angle() const { return m_angle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    int m_angle = 0;
};

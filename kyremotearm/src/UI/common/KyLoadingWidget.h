#pragma once

#include "KyBaseStyleWidget.h"

#include <QTimer>
#include <QWidget>

class QLabel;

// A turning ring of seven dots on a dark rounded square; it turns for as long as it exists.
class KyLoadingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyLoadingWidget(QWidget *parent = nullptr);

    void startLoading();
    void setBackgroundOpacity(double opacity);
    int angle() const { return m_angle; }

public Q_SLOTS:
    void slotTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_dotDistance = 30;
    double m_backgroundOpacity = 0.7;
    QTimer m_timer;
};

// The spinner with a line of text under it, for waits of the room and the join flow.
class KyLoadingWithTextDialog : public KyBaseStyleWidget
{
    Q_OBJECT
public:
    explicit KyLoadingWithTextDialog(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

private:
    KyLoadingWidget *m_spinner = nullptr;
    QLabel *m_label = nullptr;
};

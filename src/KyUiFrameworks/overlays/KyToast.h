#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The one message strip of the program: sized to its text, centred near the top of its
// parent, gone after the given time. A new message replaces the one on screen.
class KyToast : public QWidget
{
    Q_OBJECT
public:
    explicit KyToast(QWidget *parent);

    void showMessage(const QString &text, const QString &background, const QString &color, int msec);
    void closeToast();
    QString text() const;

private:
    QLabel *m_label;
    QTimer *m_timer;
};

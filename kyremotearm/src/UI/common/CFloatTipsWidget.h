#pragma once

#include <QTimer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

// A toast: full opacity for half its time, then it fades out and deletes itself.
class CFloatTipsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CFloatTipsWidget(QWidget *parent = nullptr);

    void showTips(const QString &text, int msec);
    QString text() const;
    double opacity() const;

public Q_SLOTS:
    void slotTimeout();
    void slotAnimationFinished();

private:
    QWidget *m_background = nullptr;
    QLabel *m_label = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    QTimer *m_timer = nullptr;
    int m_durationMs = 0;
};

// Free helpers of the module's widgets.
class QDateTime;
class QFont;
bool isBeforeToday(const QDateTime &value);
QString colorToRgba(const QColor &color);
void elideText(QString &text, const QFont &font, int width, Qt::TextElideMode mode);
// A toast over `parent` (or, stayOnTop, a small window above everything) for `msec`.
void showFloatTips(const QString &text, QWidget *parent, bool stayOnTop, int msec);

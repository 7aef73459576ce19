/*
 * Splits the busy indicator into a plain style value, filled in by the caller, and the widget that
 * copies it and draws from the copy. Changing a style afterwards has no effect until it is set
 * again.
 */
#pragma once

#include "theme/KyTheme.h"
#include <QColor>
#include <QString>
#include <QWidget>

class QTimer;

struct KyRingLoadingStyle
{
    // The widget and ring sizes have no usable default and must be given.
    int widgetWidth = 0;
    int widgetHeight = 0;
    // Theme colours are read when the style is created and kept from then on.
    QColor background = Theme::color(Theme::Color::RingBackground);
    int ringWidth = 0;
    int ringHeight = 0;
    int penWidth = 16;
    QColor trackColor = Theme::color(Theme::Color::RingTrack);
    QColor arcColor = Theme::color(Theme::Color::Text);
    // Empty means no caption is drawn.
    QString text;
    QColor textColor = Theme::color(Theme::Color::Text);
    int textPixelSize = 24;
};

// A full-area busy indicator: backdrop, ring, a turning 120-degree arc and a caption.
class KyRingLoadingWgt : public QWidget
{
    Q_OBJECT
public:
    explicit KyRingLoadingWgt(QWidget *parent = nullptr);
    ~KyRingLoadingWgt() override;

    void setLoadingStyle(const KyRingLoadingStyle &style);
    KyRingLoadingStyle loadingStyle() const { return m_style; }
    int angle() const { return m_angle; }
    bool isAnimating() const;

protected Q_SLOTS:
    void updateUI();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    KyRingLoadingStyle m_style;
    QRect m_ring;
    int m_angle = 0;
    QTimer *m_timer;
};

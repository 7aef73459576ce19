#pragma once

#include "theme/KyTheme.h"
#include <QColor>
#include <QList>
#include <QWidget>

class QPropertyAnimation;

// A touch wheel of integers: drag it or turn the mouse wheel until the wanted value sits in
// the band in the middle; it glides into place and reports the settled value.
class RollingUI : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int moveDist READ moveDist WRITE setMoveDist)
public:
    static constexpr int glideMs = 500;

    explicit RollingUI(QWidget *parent = nullptr);

    int moveDist() const { return m_moveDist; }
    void setMoveDist(int distance);
    void setValueList(const QList<int> &values);
    void setCurrentValue(const int value);
    int currentValue() const;
    int currentIndex() const { return m_index; }
    // n + 1 cells along the rolling axis; orientation 1 rolls horizontally.
    void setViewOptions(int n, const QString &suffix, int orientation);
    void setColors(const QColor &band, const QColor &current, const QColor &other);
    void setFontPixelSizes(const int &current, const int &other);
    void setWheelEnabled(const bool &on) { m_wheel = on; }
    QPropertyAnimation *animation() const { return m_animation; }

Q_SIGNALS:
    void sigValueChanged(int iValue);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void ensureAnimation();
    void drawValue(QPainter &painter, int index, int offset);
    int axisSize() const;
    int cell() const;
    int along(const QPoint &p) const;
    void glide(int from);

    QString m_suffix;
    int m_index = 0;
    QList<int> m_values;
    int m_rows = 0;
    bool m_wheel = false;
    int m_orientation = 1;
    bool m_dragging = false;
    int m_pressPos = 0;
    int m_moveDist = 0;
    QPropertyAnimation *m_animation = nullptr;
    QColor m_band{Theme::color(Theme::Color::WheelBand)};
    QColor m_current{Theme::color(Theme::Color::WheelBand)};
    QColor m_other{Theme::color(Theme::Color::WheelOther)};
    int m_currentPx = 12;
    int m_otherPx = 9;
};

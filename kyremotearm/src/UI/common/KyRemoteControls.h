#pragma once

#include "theme/KyTheme.h"

#include <QColor>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QWidget>

class QAbstractScrollArea;
class QPropertyAnimation;

// A thin scroll bar that floats over a scroll area in place of its own, widens under the
// pointer, and lets a finger drag the content; a drag never counts as a tap.
class KyHoverScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    KyHoverScrollBar(Qt::Orientation orientation, QWidget *parent);

    void setScrollArea(QAbstractScrollArea *area);

    int normalWidth = 6;
    int hoverWidth = 13;
    int normalHeight = 6;
    int hoverHeight = 13;
    QSize arrowSize{0, 0};
    int sidePadding = 0;
    int endPadding = 8;
    int borderWidth = 0;
    QColor pageColor = Qt::transparent;
    QColor handleColor{255, 255, 255, 51};
    QColor handleHoverColor{255, 255, 255, 51};

public Q_SLOTS:
    void slt_valueChange_scrollBar(int value);
    void slt_rangeChanged(int min, int max);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restyle(int size);
    Qt::Orientation m_orientation;
    QPointF m_pressPos;
    double m_pressValue = 0;
    bool m_pressed = false;
    bool m_moved = false;
    // Compared by identity only: the area may be half destroyed when its last events arrive.
    QPointer<QObject> m_area;
    QPointer<QWidget> m_viewport;
};
Q_DECLARE_METATYPE(KyHoverScrollBar *)

// Wraps its widgets into rows; the spacing follows the UI scale.
class KyRemoteFlowLayout : public QLayout
{
    Q_OBJECT
public:
    KyRemoteFlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    KyRemoteFlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~KyRemoteFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

Q_SIGNALS:
    void sglHeightChange(int height);
    void sigRectUpdateFinished();

private:
    int place(const QRect &rect, bool move) const;
    int spacing(int own, QStyle::PixelMetric metric, Qt::Orientation orientation) const;
    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
    int m_lastHeight = -1;
};

// A slider that jumps to the touched point.
class KyRemoteSlider : public QSlider
{
    Q_OBJECT
public:
    explicit KyRemoteSlider(QWidget *parent = nullptr);
    // The value under a point of the widget.
    int valueAt(const QPoint &pos) const;

Q_SIGNALS:
    void sigSliderReleased(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// Nine rising bars; `level` of them lit.
class KyRemoteVolumeCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit KyRemoteVolumeCtrl(QWidget *parent = nullptr);
    void setLevel(int level);
    int level() const { return m_level; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_level = 0;
};

// A strip of numbers rolled by dragging (or the wheel) that settles on one.
class KyRemoteRollingUI : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int moveDist READ moveDist WRITE setMoveDist)
public:
    explicit KyRemoteRollingUI(QWidget *parent = nullptr);

    void setValueList(const QList<int> &values);
    void setViewOptions(int n, const QString &suffix, int orientation);
    void setFontPixelSizes(int current, int others);
    void setColors(const QColor &background, const QColor &current, const QColor &others);
    void setWheelEnabled(bool enabled) { m_wheel = enabled; }
    int currentValue() const;
    int currentIndex() const { return m_index; }
    // Shows the value at `index` without animation (a form showing a stored time).
    void setCurrentIndex(int index);
    int moveDist() const { return m_moveDist; }
    void setMoveDist(int distance);

Q_SIGNALS:
    void sigValueChanged(int iValue);

public Q_SLOTS:
    void slotAnimationFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool horizontal() const { return m_orientation == 1; }
    int cell() const;
    void makeAnimation();
    void drawValue(QPainter &painter, int index, double offset, bool current);

    QList<int> m_values;
    QString m_suffix;
    int m_index = 0;
    int m_visible = 0;
    int m_orientation = 1;
    bool m_dragging = false;
    int m_pressCoordinate = 0;
    int m_moveDist = 0;
    QPropertyAnimation *m_animation = nullptr;
    QColor m_background{Theme::color(Theme::Color::CalendarHighlight)};
    QColor m_currentColor{Theme::color(Theme::Color::CalendarHighlight)};
    QColor m_otherColor{Theme::color(Theme::Color::RemoteDisabled)};
    int m_currentFont = 12;
    int m_otherFont = 9;
    bool m_wheel = false;
};

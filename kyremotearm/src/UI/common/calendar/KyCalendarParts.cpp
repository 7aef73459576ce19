/*
 * Supplies the widget day cell and builds the common parts of a calendar form. A cell's setters
 * store the value through CVqCalendarItemI and then call restyle, which each calendar implements;
 * a press goes out as sigMouseClick with the cell's index and month type. The frame's make
 * functions create widgets without a parent, which the form's layout then has to take in. makeDays
 * must run before makeCells, which adds to gridLayoutDays.
 */
#include "KyCalendarParts.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

KyCalendarCell::KyCalendarCell(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Without this attribute Qt sends no hover events, and event() would never see the pointer
    // enter or leave.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void KyCalendarCell::setDate(int y, int m, int d)
{
    CVqCalendarItemI::setDate(y, m, d);
    // m_time stays null until a derived cell creates its label. The day is padded to two digits,
    // so 7 shows as "07".
    if (m_time)
        m_time->setText(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    restyle();
}

void KyCalendarCell::setMonthType(int type)
{
    CVqCalendarItemI::setMonthType(type);
    // Days of the neighbouring months get a disabled label, which a style can tell apart.
    if (m_time)
        m_time->setEnabled(type == 0);
    restyle();
}

void KyCalendarCell::setToday(bool value)
{
    CVqCalendarItemI::setToday(value);
    restyle();
}

void KyCalendarCell::setSelected(bool value)
{
    CVqCalendarItemI::setSelected(value);
    restyle();
}

bool KyCalendarCell::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        setHover(true);
        // setHover is not overridden here and only stores the flag, so the restyle is called
        // separately.
        restyle();
        break;
    case QEvent::HoverLeave:
        setHover(false);
        restyle();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void KyCalendarCell::mousePressEvent(QMouseEvent *event)
{
    // While clicks are off the press ends here, without a signal and without the base handler.
    if (!m_clickEnabled)
        return;
    Q_EMIT sigMouseClick(index, monType);
    QWidget::mousePressEvent(event);
}

void KyCalendarFrame::makeWeekLabels(const std::array<QString, 7> &names, int width, int height)
{
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLabel(names[i]);
        label->setObjectName(QStringLiteral("lab_Day_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        // A width or height of 0 leaves that dimension to the label itself.
        if (width > 0)
            label->setFixedWidth(width);
        if (height > 0)
            label->setMinimumHeight(height);
        lab_Day[i] = label;
    }
}

QWidget *KyCalendarFrame::makeDays(bool centred, int topGap)
{
    widgetDays = new QWidget;
    widgetDays->setObjectName(QStringLiteral("widgetDays"));
    auto *outer = new QGridLayout(widgetDays);
    outer->setObjectName(QStringLiteral("gridLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    gridLayoutDays = new QGridLayout;
    gridLayoutDays->setObjectName(QStringLiteral("gridLayoutDays"));
    gridLayoutDays->setSpacing(0);
    // Without centring the grid fills the whole widget and topGap has no effect.
    if (!centred) {
        outer->addLayout(gridLayoutDays, 0, 0);
        return widgetDays;
    }
    // The grid sits in the middle of a 3 x 3 layout with spacers on its four sides. A positive
    // topGap makes the upper one fixed, so spare height goes below the grid.
    if (topGap > 0)
        outer->addItem(new QSpacerItem(20, topGap, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 1);
    else
        outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    outer->addLayout(gridLayoutDays, 1, 1);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    return widgetDays;
}

void KyCalendarFrame::makeButtons(QSize yearSize, QSize monthSize)
{
    const auto make = [](QPushButton *&button, const char *name, QSize size, bool flat) {
        button = new QPushButton;
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(size);
        button->setCursor(Qt::PointingHandCursor);
        button->setFlat(flat);
        // Clicking a step button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
    };
    make(btn_LastYear, "btn_LastYear", yearSize, false);
    make(btn_LastMonth, "btn_LastMonth", monthSize, true);
    make(btn_NextMonth, "btn_NextMonth", monthSize, true);
    make(btn_NextYear, "btn_NextYear", yearSize, false);
}

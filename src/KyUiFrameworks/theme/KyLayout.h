#pragma once

#include "theme/KyTheme.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <vector>

// A small layout language for forms, so that setupUi reads like the screen:
//
//   Column{Margins{40, 32, 40, 32}, label(tip, "tipLabel", Theme::Title), Stretch{},
//          Row{Spacing{20}, button(no, "noBtn", tr("cancel"), Theme::GreyButton)}}.attachTo(dialog);
//
// Widgets are created without a parent and adopted when the layout is attached.
namespace Layout {

struct Margins
{
    Margins(int all) : left(all), top(all), right(all), bottom(all) { }
    Margins(int horizontal, int vertical) : left(horizontal), top(vertical), right(horizontal), bottom(vertical) { }
    Margins(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) { }
    int left, top, right, bottom;
};
struct Spacing
{
    int value;
};
struct Stretch
{
    int factor = 1;
};
// A fixed gap along the box.
struct Space
{
    int size;
};
// A spacer item with its own size and policies (the default is a fixed-height one).
struct Spacer
{
    int width;
    int height;
    QSizePolicy::Policy horizontal = QSizePolicy::Minimum;
    QSizePolicy::Policy vertical = QSizePolicy::Fixed;
};
struct Name
{
    const char *objectName;
};
// A widget placed with an alignment and/or stretch inside its box.
struct Aligned
{
    QWidget *widget;
    Qt::Alignment alignment;
    int stretch = 0;
};
struct Stretched
{
    QWidget *widget;
    int stretch;
};

class Grid;

// True when a pack is one object of type T (a copy, not a list of items).
template<typename T, typename... Args>
inline constexpr bool isCopyOf = sizeof...(Args) == 1 && (std::is_same_v<std::decay_t<Args>, T> && ...);

class Box
{
public:
    template<typename... Args> explicit Box(QBoxLayout::Direction direction, Args &&...args) : m_direction(direction)
    {
        (add(std::forward<Args>(args)), ...);
    }

    QBoxLayout *create() const;
    QBoxLayout *attachTo(QWidget *widget) const;

private:
    void add(QWidget *widget);
    void add(const Box &box);
    void add(const Grid &grid);
    void add(Margins margins);
    void add(Spacing spacing);
    void add(Stretch stretch);
    void add(Space space);
    void add(Spacer spacer);
    void add(Name name);
    void add(Aligned aligned);
    void add(Stretched stretched);

    QBoxLayout::Direction m_direction;
    std::vector<std::function<void(QBoxLayout *)>> m_steps;
};

struct Row : Box
{
    template<typename... Args>
    requires(!isCopyOf<Row, Args...>) explicit Row(Args &&...args)
        : Box(QBoxLayout::LeftToRight, std::forward<Args>(args)...)
    { }
};

struct Column : Box
{
    template<typename... Args>
    requires(!isCopyOf<Column, Args...>) explicit Column(Args &&...args)
        : Box(QBoxLayout::TopToBottom, std::forward<Args>(args)...)
    { }
};

// One widget (or nested box) at a grid position.
struct Cell
{
    int row;
    int column;
    QWidget *widget = nullptr;
    int rowSpan = 1;
    int columnSpan = 1;
    Qt::Alignment alignment = {};
};
struct GridSpacing
{
    int horizontal;
    int vertical;
};

class Grid
{
public:
    template<typename... Args>
    requires(!isCopyOf<Grid, Args...>) explicit Grid(Args &&...args) { (add(std::forward<Args>(args)), ...); }
    QGridLayout *create() const;
    QGridLayout *attachTo(QWidget *widget) const;

private:
    void add(Margins margins);
    void add(GridSpacing spacing);
    void add(Name name);
    void add(Cell cell);
    std::vector<std::function<void(QGridLayout *)>> m_steps;
};

// Widget makers: create, name, style and return, storing the pointer in the form.
template<typename W> W *make(W *&member, const char *objectName, Theme::Role role = Theme::None)
{
    member = new W;
    member->setObjectName(QString::fromLatin1(objectName));
    Theme::apply(member, role);
    return member;
}

QLabel *label(
    QLabel *&member, const char *objectName, Theme::Role role, const QString &text = {}, Qt::Alignment alignment = {});
QPushButton *button(QPushButton *&member, const char *objectName, const QString &text, Theme::Role role);
// A container widget with its own inner layout.
QWidget *widget(QWidget *&member, const char *objectName, Theme::Role role, const Box &inner);
QWidget *widget(QWidget *&member, const char *objectName, Theme::Role role, const Grid &inner);

template<typename W> W *fixed(W *widget, int width, int height)
{
    widget->setFixedSize(width, height);
    return widget;
}
template<typename W> W *fixedHeight(W *widget, int height)
{
    widget->setFixedHeight(height);
    return widget;
}
template<typename W> W *fixedWidth(W *widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}
QLabel *wrapped(QLabel *label);
// A button of a common width that widens for longer words (a translation), keeping `paddingPx`
// on both sides of them; it follows the font its sheets give it. `laterTexts` are the words it
// shows later: it is as wide as the longest from the start, so that a change moves nothing.
QPushButton *widening(QPushButton *button, int leastWidth, int paddingPx = 16, const QStringList &laterTexts = {});

} // namespace Layout

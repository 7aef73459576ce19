/*
 * Turns a description of a form into Qt layouts. The add overloads only record steps; create makes
 * a new layout and replays the steps in the order they were given, building nested boxes and grids
 * as it reaches them. attachTo then gives the layout to a widget, and that is when the listed
 * widgets get their parent. The functions after the two builders make the named and styled widgets
 * that the steps refer to, and Widening keeps a button wide enough for its words.
 */
#include "theme/KyLayout.h"

#include <QEvent>

namespace Layout {

QBoxLayout *Box::create() const
{
    // The concrete classes, so that code that casts to a vertical or horizontal box is right.
    QBoxLayout *layout = m_direction == QBoxLayout::TopToBottom ? static_cast<QBoxLayout *>(new QVBoxLayout)
                                                                : static_cast<QBoxLayout *>(new QHBoxLayout);
    // Zero replaces the style's default margins and gaps. It is set before the steps run, so that
    // a Margins or Spacing among them wins.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto &step : m_steps)
        step(layout);
    return layout;
}

QBoxLayout *Box::attachTo(QWidget *widget) const
{
    QBoxLayout *layout = create();
    // The widget takes ownership of the layout. It must not have a layout yet, because Qt refuses
    // to install a second one.
    widget->setLayout(layout);
    return layout;
}

void Box::add(QWidget *widget)
{
    // Only the pointer is recorded, so the widget must still exist when create runs.
    m_steps.push_back([widget](QBoxLayout *l) { l->addWidget(widget); });
}

void Box::add(const Box &box)
{
    // The nested box is captured by value, so a temporary written inside the parent's argument
    // list is enough; its own layout is built only when the parent's is.
    m_steps.push_back([box](QBoxLayout *l) { l->addLayout(box.create()); });
}

void Box::add(const Grid &grid)
{
    m_steps.push_back([grid](QBoxLayout *l) { l->addLayout(grid.create()); });
}

void Box::add(Margins m)
{
    m_steps.push_back([m](QBoxLayout *l) { l->setContentsMargins(m.left, m.top, m.right, m.bottom); });
}

void Box::add(Spacing s)
{
    m_steps.push_back([s](QBoxLayout *l) { l->setSpacing(s.value); });
}

void Box::add(Stretch s)
{
    m_steps.push_back([s](QBoxLayout *l) { l->addStretch(s.factor); });
}

void Box::add(Space s)
{
    m_steps.push_back([s](QBoxLayout *l) { l->addSpacing(s.size); });
}

void Box::add(Spacer s)
{
    // The item is made inside the step, so each layout that create returns owns a spacer of its
    // own.
    m_steps.push_back([s](QBoxLayout *l) { l->addItem(new QSpacerItem(s.width, s.height, s.horizontal, s.vertical)); });
}

void Box::add(Name n)
{
    // The characters are not copied until the step runs, so objectName must live that long, as a
    // string literal does.
    m_steps.push_back([n](QBoxLayout *l) { l->setObjectName(QString::fromLatin1(n.objectName)); });
}

void Box::add(Aligned a)
{
    m_steps.push_back([a](QBoxLayout *l) { l->addWidget(a.widget, a.stretch, a.alignment); });
}

void Box::add(Stretched s)
{
    m_steps.push_back([s](QBoxLayout *l) { l->addWidget(s.widget, s.stretch); });
}

QGridLayout *Grid::create() const
{
    auto *layout = new QGridLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto &step : m_steps)
        step(layout);
    return layout;
}

QGridLayout *Grid::attachTo(QWidget *widget) const
{
    QGridLayout *layout = create();
    widget->setLayout(layout);
    return layout;
}

void Grid::add(Margins m)
{
    m_steps.push_back([m](QGridLayout *l) { l->setContentsMargins(m.left, m.top, m.right, m.bottom); });
}

void Grid::add(GridSpacing s)
{
    m_steps.push_back([s](QGridLayout *l) {
        l->setHorizontalSpacing(s.horizontal);
        l->setVerticalSpacing(s.vertical);
    });
}

void Grid::add(Name n)
{
    m_steps.push_back([n](QGridLayout *l) { l->setObjectName(QString::fromLatin1(n.objectName)); });
}

void Grid::add(Cell c)
{
    m_steps.push_back(
        [c](QGridLayout *l) { l->addWidget(c.widget, c.row, c.column, c.rowSpan, c.columnSpan, c.alignment); });
}

QLabel *label(QLabel *&member, const char *objectName, Theme::Role role, const QString &text, Qt::Alignment alignment)
{
    // The name is set before the role's sheet, because that sheet selects the widget by its object
    // name.
    make(member, objectName, role);
    member->setText(text);
    // An empty alignment leaves the label's own default in place.
    if (alignment)
        member->setAlignment(alignment);
    return member;
}

QPushButton *button(QPushButton *&member, const char *objectName, const QString &text, Theme::Role role)
{
    make(member, objectName, role);
    member->setText(text);
    member->setFocusPolicy(Qt::NoFocus);
    return member;
}

QWidget *widget(QWidget *&member, const char *objectName, Theme::Role role, const Box &inner)
{
    make(member, objectName, role);
    inner.attachTo(member);
    return member;
}

QWidget *widget(QWidget *&member, const char *objectName, Theme::Role role, const Grid &inner)
{
    make(member, objectName, role);
    inner.attachTo(member);
    return member;
}

QLabel *wrapped(QLabel *label)
{
    label->setWordWrap(true);
    return label;
}

namespace {
// The font is known once the button is polished, and changes with its sheets.
class Widening : public QObject
{
public:
    // The button is the parent, so this object is deleted together with it and nobody needs to
    // keep a pointer to it.
    Widening(QPushButton *button, int least, int padding, const QStringList &later)
        : QObject(button), m_least(least), m_padding(padding), m_later(later)
    {
        button->installEventFilter(this);
        fit(button);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is installed on a QPushButton only, which makes the cast valid; returning
        // false lets the button handle the event as well.
        if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)
            fit(static_cast<QPushButton *>(watched));
        return false;
    }

private:
    void fit(QPushButton *button) const
    {
        // The current text is read at each fit, but a later setText does not start one. Words
        // shown later therefore have to be passed in at the start.
        int words = button->fontMetrics().horizontalAdvance(button->text());
        for (const QString &text : m_later)
            words = qMax(words, button->fontMetrics().horizontalAdvance(text));
        // With a least width of 120 and a padding of 16, words 80 wide give 112 and the button
        // stays at 120; words 100 wide make it 132.
        button->setFixedWidth(qMax(m_least, words + 2 * m_padding));
    }

    int m_least;
    int m_padding;
    QStringList m_later;
};
} // namespace

QPushButton *widening(QPushButton *button, int leastWidth, int paddingPx, const QStringList &laterTexts)
{
    new Widening(button, leastWidth, paddingPx, laterTexts);
    return button;
}

} // namespace Layout

/*
 * Lets the user move through numbered pages and reports each choice with pageChanged(). setTotal()
 * derives the page count and setCurrentPage() clamps the page, marks the ends and has
 * updatePageButtons() renumber the middle buttons. Input comes in through eventFilter(), which
 * watches the buttons and the edit box instead of using clicked() connections, and leads to go().
 * Only go() emits pageChanged(); the two public setters are silent, so the owner can call them
 * from its handler without a loop.
 */
#include "pager/KyPageControl.h"

#include "theme/KyTheme.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {
QString arrowSheet(const QString &enabled, const QString &disabled)
{
    return QStringLiteral("QPushButton{border-image:url(%1);background:transparent;outline:none;}"
                          "QPushButton:disabled{border-image:url(%2);}")
        .arg(enabled, disabled);
}
} // namespace

KyPageControl::KyPageControl(QWidget *parent) : QWidget(parent)
{
    setStyleSheet(Theme::sheet(QStringLiteral(
        "QPushButton{border:none;background:@Field;color:@Text;border-radius:4px;font-size:20px;outline:none;"
        "font-weight:500;line-height:20px;}"
        "QPushButton:pressed{background:@PagePressed;color:@Text}"
        "QPushButton[currentPage=\"true\"]{background: @PageCurrent;color:@Text;border-radius:4px;}"
        "QLabel{color:@TextDim;font-size:20px;font-weight:400;line-height:20px;}"
        "QLineEdit{color:@Text;background-color:@PageEdit;border-radius:5px;border:none;font-size:20px;}")));

    auto *goBox = new QWidget(this);
    goBox->setObjectName(QStringLiteral("goToWidget"));
    // Its design width at least, wider where a language's words are longer; the texts keep
    // clear of its rounded edges.
    goBox->setMinimumWidth(222);
    goBox->setFixedHeight(60);
    goBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    goBox->setAttribute(Qt::WA_StyledBackground);
    goBox->setStyleSheet(Theme::sheet(QStringLiteral("QWidget#goToWidget{background: @Field;border-radius:4px}")));
    auto *goLayout = new QHBoxLayout(goBox);
    goLayout->setContentsMargins(12, 0, 12, 0);
    goLayout->setSpacing(10);
    m_goLabel = new QLabel(tr("Go to"), goBox);
    m_goLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_goLabel->setFixedHeight(40);
    m_goEdit = new QLineEdit(goBox);
    m_goEdit->setObjectName(QStringLiteral("goToEdit"));
    m_goEdit->setFixedSize(63, 36);
    m_goEdit->setAlignment(Qt::AlignCenter);
    // The upper bound here is fixed and does not follow the page count; eventFilter() compares the
    // number with m_pages before it is used.
    m_goEdit->setValidator(new QIntValidator(1, 10000000, m_goEdit));
    m_goEdit->setStyleSheet(
        Theme::sheet(QStringLiteral("background:@Panel;font-size:20px;font-weight:400;line-height:20px;"
                                    "border-radius:4px;color:@TextBright;")));
    m_countLabel = new QLabel(goBox);
    m_countLabel->setObjectName(QStringLiteral("pageCountLabel"));
    goLayout->addWidget(m_goLabel, 1);
    goLayout->addWidget(m_goEdit);
    goLayout->addWidget(m_countLabel, 1);

    m_prev = makeButton("preButton", {});
    m_prev->setStyleSheet(
        arrowSheet(QStringLiteral(":/icon/res/preButton.svg"), QStringLiteral(":/icon/res/preButton_disabled.svg")));
    m_first = makeButton("firstPageButton", QStringLiteral("1"));
    m_leftDots = makeButton("leftMoreButton", QStringLiteral("..."));
    for (int i = 0; i < 5; ++i) {
        m_numbers[i] = makeButton("pageButton", {});
        // Replaces the shared name from makeButton(), so the five can be told apart as pageButton0
        // to pageButton4.
        m_numbers[i]->setObjectName(QStringLiteral("pageButton%1").arg(i));
        m_numbers[i]->setCursor(Qt::PointingHandCursor);
    }
    m_rightDots = makeButton("rightMoreButton", QStringLiteral("..."));
    m_last = makeButton("lastPageButton", {});
    m_next = makeButton("nextButton", {});
    m_next->setStyleSheet(
        arrowSheet(QStringLiteral(":/icon/res/nextButton.svg"), QStringLiteral(":/icon/res/nextButton_disbaled.svg")));

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    for (QPushButton *b : {m_prev, m_first, m_leftDots})
        buttons->addWidget(b);
    for (QPushButton *b : m_numbers)
        buttons->addWidget(b);
    for (QPushButton *b : {m_rightDots, m_last, m_next})
        buttons->addWidget(b);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addStretch();
    layout->addWidget(goBox);
    layout->addLayout(buttons);

    m_goEdit->installEventFilter(this);
    m_leftDots->hide();
    m_rightDots->hide();
    for (QPushButton *b : m_numbers)
        b->hide();
    // Comes last because it reaches the count label and all the buttons, which must exist by now.
    // With no items it leaves "/0Page", a hidden last-page button and both arrows disabled.
    setTotal(0, 1, m_pageSize);
}

QPushButton *KyPageControl::makeButton(const char *name, const QString &text)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(Theme::px(60), Theme::px(60));
    b->setProperty("currentPage", QStringLiteral("false"));
    // This filter is how a button's release reaches go(); a button made without it would do
    // nothing when tapped.
    b->installEventFilter(this);
    return b;
}

void KyPageControl::setTotal(int totalCount, int page, int pageSize)
{
    m_totalCount = totalCount;
    m_pageSize = qMax(1, pageSize);
    // Rounds up, so a partly filled page counts: 41 items at 10 a page give (41 + 9) / 10 = 5
    // pages. The qMax() above keeps a page size of 0 from dividing by zero.
    m_pages = totalCount > 0 ? (totalCount + m_pageSize - 1) / m_pageSize : 0;
    m_countLabel->setText(tr("/%1Page").arg(m_pages));
    m_last->setVisible(m_pages >= 2);
    if (m_pages >= 2) {
        m_last->setText(QString::number(m_pages));
        sizeForNumber(m_last, m_pages);
    }
    m_current = qMin(m_current, m_pages);
    setCurrentPage(page);
}

void KyPageControl::sizeForNumber(QPushButton *button, int page)
{
    const int digits = int(QString::number(page).size());
    // Up to three digits fit the normal square; each further digit adds 12, so page 1000 is 12
    // wider and page 10000 is 24 wider.
    const int width = Theme::px(60) + (digits >= 3 ? 12 * (digits - 3) : 0);
    button->setFixedSize(width, Theme::px(60));
}

void KyPageControl::markCurrent(QPushButton *button, bool current)
{
    button->setProperty("currentPage", current ? QStringLiteral("true") : QStringLiteral("false"));
    // The style sheet picks its colours by the currentPage property, but a changed property is not
    // looked at again by itself; unpolish and polish make the style apply the rules anew.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

// Accepts a page out of range and clamps it: with 5 pages, 9 becomes 5 and 0 becomes 1. The lower
// bound is applied second, so with no pages at all the current page ends as 1, not 0.
void KyPageControl::setCurrentPage(int page)
{
    m_current = page;
    const bool hasNext = page < m_pages;
    if (!hasNext)
        m_current = m_pages;
    markCurrent(m_last, !hasNext);
    m_next->setEnabled(hasNext);
    // eventFilter() reads the checkable flag of the arrows as its leave to move, so it has to
    // change together with the enabled state.
    m_next->setCheckable(hasNext);
    m_next->setCursor(hasNext ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    const bool hasPrev = page > 1;
    if (!hasPrev)
        m_current = 1;
    markCurrent(m_first, !hasPrev);
    m_prev->setEnabled(hasPrev);
    m_prev->setCheckable(hasPrev);
    m_prev->setCursor(hasPrev ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    updatePageButtons();
}

void KyPageControl::updatePageButtons()
{
    const int t = m_pages;
    const int c = m_current;
    int start = 2;
    m_leftMore = false;
    m_rightMore = false;
    // Up to 7 pages, the first and last buttons and the five between them show everything. Beyond
    // that a window is chosen; with 20 pages, page 3 gives 2 to 5 and right dots, page 10 gives 9
    // to 11 with dots on both sides, and page 18 gives 16 to 19 and left dots.
    if (t >= 8) {
        if (c - 1 < t - c) {
            if (c <= 4) {
                m_rightMore = true;
            } else {
                start = c - 1;
                m_leftMore = m_rightMore = true;
            }
        } else if (t - c <= 3) {
            start = t - 4;
            m_leftMore = true;
        } else {
            start = c - 1;
            m_leftMore = m_rightMore = true;
        }
    }
    m_leftDots->setVisible(m_leftMore);
    m_rightDots->setVisible(m_rightMore);
    // Each visible "..." takes the place of one number, which keeps the row at the same count of
    // buttons while the user pages through a long list.
    const int inUse = 5 - int(m_leftMore) - int(m_rightMore);
    for (int i = 0; i < 5; ++i) {
        QPushButton *b = m_numbers[i];
        const int number = start + i;
        // Stops short of the last page, which has its own button: with 5 pages only 2, 3 and 4 are
        // shown here.
        const bool shown = i < inUse && number < t;
        b->setVisible(shown);
        if (!shown)
            continue;
        b->setText(QString::number(number));
        sizeForNumber(b, number);
        markCurrent(b, number == c);
    }
}

void KyPageControl::go(int page)
{
    // Listeners run before the page is stored, so curPage() still gives the old page inside a
    // directly connected slot; the signal's argument is the new one. A listener may call
    // setTotal() here, and the page is then clamped to the new count below.
    Q_EMIT pageChanged(page);
    setCurrentPage(page);
}

bool KyPageControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_goEdit) {
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Acts on the release alone, so one stroke gives one jump, yet the press is
                // swallowed too: otherwise Enter would travel on to the parent, where a dialog
                // could take it for its default button.
                if (event->type() == QEvent::KeyRelease && !m_goEdit->text().isEmpty()) {
                    const int n = m_goEdit->text().toInt();
                    m_goEdit->clear();
                    // A number outside the pages is dropped without a signal, though the box has
                    // been cleared. Text that does not convert gives 0 and ends the same way.
                    if (n >= 1 && n <= m_pages)
                        go(n);
                }
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto *button = qobject_cast<QPushButton *>(watched);
    // The filter sees events ahead of the button's own handling, so the disabled state has to be
    // checked here.
    if (!button || !button->isEnabled())
        return QWidget::eventFilter(watched, event);
    if (button == m_prev) {
        if (m_prev->isCheckable())
            go(m_current - 1);
    } else if (button == m_next) {
        if (m_next->isCheckable())
            go(m_current + 1);
    } else if (button == m_leftDots) {
        // Dots are shown only with at least three numbers in use, so the buttons read here are up
        // to date. From 9, 10, 11 the left dots go to 8 and the right dots to 13; neither jump can
        // leave the range of pages.
        go(m_numbers[1]->text().toInt() - 2);
    } else if (button == m_rightDots) {
        go(m_numbers[2]->text().toInt() + 2);
    } else if (button == m_first) {
        go(1);
    } else if (button == m_last) {
        go(m_pages);
    } else {
        for (QPushButton *b : m_numbers) {
            if (b == button)
                go(b->text().toInt());
        }
    }
    return QWidget::eventFilter(watched, event);
}

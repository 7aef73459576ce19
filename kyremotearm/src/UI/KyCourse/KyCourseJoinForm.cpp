/*
 * Builds the join dialog's widgets and layouts: on the left a stack with the history and the
 * search result, on the right the number field and its keypad. Small helpers create the repeated
 * parts and hand back, through reference parameters, the widgets that must be reached later.
 * KyCourseJoin switches the stacks by index and the keys by id, so the order in which pages are
 * added and the ids given here are relied on there. The pages start on an empty history and an
 * empty result.
 */
#include "KyCourseJoinForm.h"

#include "Component/KyCourseButton.h"
#include "Component/KyCourseImages.h"
#include "Component/KyCourseLineEdit.h"
#include "KyBaseStyleWidget.h"
#include "KyRemoteButtons.h"
#include "KyRemoteControls.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Appended to the style sheet of the container around the pairs, so it reaches each caption and
// value label inside without styling them one by one.
const QString PairSheet = Theme::sheet(u"QLabel{font-size: 20px;font-weight: 400;color: @Text;}");

// The small coloured bar in front of a panel's heading.
QLabel *titleBar()
{
    auto *bar = new QLabel;
    bar->setFixedSize(4, 24);
    bar->setStyleSheet(Theme::sheet(u"background: @Action;"));
    return bar;
}

QLabel *heading(const QString &text, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    // 24 px text needs room for its descenders.
    label->setFixedHeight(32);
    label->setStyleSheet(Theme::sheet(u"QLabel{font-size: 24px;color: @Text;}"));
    return label;
}

// Creates one half of the dialog, stores it in the given member and returns it for the layout. Two
// panels of 638 and the gap of 40 make up the dialog's width of 1316.
QWidget *panel(QWidget *&member, const char *name)
{
    member = new QWidget;
    member->setObjectName(QLatin1String(name));
    member->setFixedSize(638, 860);
    member->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the background and the rounded corners don't spread
    // to its children. The object name set above must match it.
    member->setStyleSheet(Theme::sheet(u"QWidget#%1{background: @Panel;border-radius: 4px;}").arg(name));
    return member;
}

// The picture and text shown where there is nothing to list.
QWidget *emptyState(QLabel *&text, const QString &caption)
{
    // The stretches above and below keep picture and text in the middle. The label is handed back
    // through text so that the caller can change the wording later.
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(20);
    column->addStretch();
    auto *picture = new KyImageLabel(KyCourseImages::Empty, true);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    text = new QLabel(caption);
    text->setStyleSheet(Theme::sheet(u"font-size: 20px;color: @CourseEmptyText;"));
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

// One caption and its value in the next row of the grid, so the values line up.
void addPair(QGridLayout *grid, QLabel *&caption, const QString &text, QLabel *&value)
{
    // Read before anything is added: both widgets need the same row, and adding the caption would
    // already raise the count.
    const int row = grid->rowCount();
    caption = new QLabel(text);
    value = new QLabel;
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
}
} // namespace

// Must run once on a fresh dialog, before any member of the form is used.
void KyCourseJoinForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("KyCourseJoin"));
    dialog->setWindowTitle(tr("JoinCourse"));
    dialog->setFixedSize(1316, 860);
    auto *outer = new QHBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(40);
    // The panels are created here, inside the call, so this has to come before the layouts that
    // are set on widgetContainer and WidgetInput below.
    outer->addWidget(panel(widgetContainer, "widgetContainer"));
    outer->addWidget(panel(WidgetInput, "WidgetInput"));

    // Right: the number and its keypad.
    auto *right = new QVBoxLayout(WidgetInput);
    right->setContentsMargins(30, 30, 30, 30);
    right->setSpacing(80);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(titleBar());
    labTitle = heading(tr("Enter room number"), "labTitle");
    titleRow->addWidget(labTitle);
    titleRow->addStretch();
    right->addLayout(titleRow);
    right->addSpacing(8);
    leSearch = new KyCourseLineEditIcon;
    leSearch->setObjectName(QStringLiteral("leSearch"));
    leSearch->setEditSize(422, 60);
    leSearch->setPlaceholderText(tr("Enter room number"));
    leSearch->setIconPath(KyCourseImages::Clear);
    // Hidden while the field is empty; KyCourseJoin shows it as soon as there is text to clear.
    leSearch->setIconVisible(false);
    // Digits come from the keypad only.
    leSearch->setReadOnly(true);
    right->addWidget(leSearch, 0, Qt::AlignHCenter);
    auto *keypad = new QWidget;
    auto *flow = new KyRemoteFlowLayout(keypad, -1, 40, 40);
    // The margins force three keys to a row. The panel leaves 638 - 60 = 578, and 578 - 256 = 322
    // remains for the keys: three keys with two gaps take 3 * 80 + 2 * 40 = 320, and a fourth
    // would not fit.
    flow->setContentsMargins(128, 0, 128, 0);
    keys = new QButtonGroup(dialog);
    // Indexed by key id: 0 to 9 for the digits and 10 for the erase key.
    keyButtons.resize(11);
    // The id is the digit itself, so the click handler can append it to the number without a
    // lookup.
    auto digit = [&](int id) {
        auto *key = new KyPushButton;
        key->setObjectName(QStringLiteral("key%1").arg(id));
        key->setText(QString::number(id));
        key->setFixedSize(80, 80);
        // A click on the key doesn't take the keyboard focus from the widget that has it.
        key->setFocusPolicy(Qt::NoFocus);
        key->setFontSize(24);
        key->setColorType(3);
        keys->addButton(key, id);
        keyButtons[id] = key;
        flow->addWidget(key);
    };
    // The flow layout places keys in the order they are added, so 1 to 9 fill three rows and the
    // last row follows below.
    for (int id = 1; id <= 9; ++id)
        digit(id);
    // Takes the first place of the last row, so that 0 stands under 8 and the erase key under 9.
    auto *gap = new QWidget;
    gap->setFixedSize(80, 80);
    flow->addWidget(gap);
    digit(0);
    auto *erase = new KyRemoteIconButton;
    erase->setObjectName(QStringLiteral("keyDelete"));
    erase->setFixedSize(80, 80);
    erase->setFocusPolicy(Qt::NoFocus);
    erase->setIconPath(KyCourseImages::Delete);
    erase->setColorType(3);
    // The id must stay equal to DeleteKey in KyCourseJoin.cpp and outside the digits' range.
    keys->addButton(erase, 10);
    keyButtons[10] = erase;
    flow->addWidget(erase);
    right->addWidget(keypad);
    right->addStretch();

    // Left: the history, or the result of a search.
    auto *left = new QVBoxLayout(widgetContainer);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(30, 30, 30, 20);
    header->setSpacing(0);
    header->addWidget(titleBar());
    header->addSpacing(10);
    m_labTopbarTitle = heading(tr("History"), "m_labTopbarTitle");
    header->addWidget(m_labTopbarTitle);
    labResult = heading(tr("/Result"), "labResult");
    // Shown right behind the history heading once a search is answered, with no spacing between,
    // so that both read as one title.
    labResult->hide();
    header->addWidget(labResult);
    header->addStretch();
    pbClose = new KyCourseButton(nullptr, 1);
    pbClose->setObjectName(QStringLiteral("pbClose"));
    pbClose->setFixedSize(24, 24);
    pbClose->hide();
    header->addWidget(pbClose);
    header->addSpacing(10);
    left->addLayout(header);
    auto *line = new QLabel;
    line->setFixedHeight(1);
    line->setStyleSheet(Theme::sheet(u"background: @CourseDivider;"));
    line->hide();
    left->addWidget(line);
    // Page 0 is the history and page 1 the search result.
    stackedLeft = new QStackedWidget;
    left->addWidget(stackedLeft, 1);

    // KyCourseJoin filters this page's events and loads the history when it is shown, so the list
    // must stay inside this page.
    pageHistory = new QWidget;
    pageHistory->setObjectName(QStringLiteral("pageHistory"));
    auto *historyColumn = new QVBoxLayout(pageHistory);
    historyColumn->setContentsMargins(10, 0, 10, 10);
    stackedHistory = new QStackedWidget;
    historyListView = new QListView;
    historyListView->setObjectName(QStringLiteral("historyListView"));
    historyListView->setStyleSheet(Theme::sheet(u"QListView{background: @Panel;border: 0px;}"));
    historyListView->setSpacing(10);
    historyListView->setFlow(QListView::TopToBottom);
    historyListView->setViewMode(QListView::ListMode);
    historyListView->setResizeMode(QListView::Adjust);
    historyListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are tall cards, and scrolling by whole items would jump a card at a time.
    historyListView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    historyListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    historyListView->setFrameShape(QFrame::NoFrame);
    historyScrollBar = new KyHoverScrollBar(Qt::Vertical, historyListView);
    historyScrollBar->normalWidth = 5;
    historyScrollBar->hoverWidth = 5;
    historyScrollBar->endPadding = 12;
    historyScrollBar->setScrollArea(historyListView);
    // This text doesn't change later, so the label isn't kept in the form, unlike labNotFound.
    QLabel *historyEmpty = nullptr;
    stackedHistory->addWidget(historyListView);
    stackedHistory->addWidget(emptyState(historyEmpty, tr("no content")));
    // Page 0 is the list and page 1 the empty state, which shows until a history answer brings
    // rows.
    stackedHistory->setCurrentIndex(1);
    historyColumn->addWidget(stackedHistory);
    stackedLeft->addWidget(pageHistory);

    pageResult = new QWidget;
    auto *resultColumn = new QVBoxLayout(pageResult);
    resultColumn->setContentsMargins(30, 10, 30, 30);
    pbBack = new KySuperButton(KyCourseImages::BackBase);
    pbBack->setObjectName(QStringLiteral("pbBack"));
    pbBack->setSpacing(16);
    pbBack->setMargins(20);
    pbBack->setFontSize(24);
    pbBack->setText(tr("back"));
    resultColumn->addWidget(pbBack, 0, Qt::AlignLeft);
    // Page 0 holds the found course and page 1 the text for a search without result.
    stackedResult = new QStackedWidget;
    resultColumn->addWidget(stackedResult, 1);

    auto *found = new QWidget;
    auto *foundColumn = new QVBoxLayout(found);
    foundColumn->setContentsMargins(0, 0, 0, 0);
    foundColumn->setSpacing(0);
    foundColumn->addSpacing(60);
    foundColumn->addWidget(new KyImageLabel(KyCourseImages::Poster, true), 0, Qt::AlignHCenter);
    foundColumn->addSpacing(30);
    labCourseName = new QLabel;
    labCourseName->setObjectName(QStringLiteral("labCourseName"));
    labCourseName->setAlignment(Qt::AlignCenter);
    labCourseName->setStyleSheet(Theme::sheet(u"QLabel{font-size: 24px;color: @Text;}"));
    foundColumn->addWidget(labCourseName);
    foundColumn->addSpacing(30);
    widgetSearchDataContainer = new QWidget;
    widgetSearchDataContainer->setObjectName(QStringLiteral("widgetSearchDataContainer"));
    widgetSearchDataContainer->setFixedWidth(420);
    widgetSearchDataContainer->setAttribute(Qt::WA_StyledBackground);
    // The first rule is bound to the container's name, while the label rule joined to it applies
    // to the labels within.
    widgetSearchDataContainer->setStyleSheet(
        Theme::sheet(u"QWidget#widgetSearchDataContainer{background: @Field;border-radius: 4px;}") + PairSheet);
    auto *pairs = new QGridLayout(widgetSearchDataContainer);
    pairs->setContentsMargins(20, 20, 20, 20);
    pairs->setVerticalSpacing(30);
    pairs->setHorizontalSpacing(10);
    // The value column takes the spare width, so the captions stay as narrow as the longest of
    // them.
    pairs->setColumnStretch(1, 1);
    // The captions are kept as members too, because the result of a search rewords or hides them
    // to suit the kind of course.
    addPair(pairs, labLecturerCaption, tr("Lecturer:"), labLecturer);
    addPair(pairs, labNumberCaption, tr("RoomNumber:"), labNumber);
    addPair(pairs, labTimeCaption, tr("Time:"), labTime);
    addPair(pairs, labDurationCaption, tr("Duration:"), labDuration);
    foundColumn->addWidget(widgetSearchDataContainer, 0, Qt::AlignHCenter);
    foundColumn->addSpacing(48);
    // Type 2 is also what each new search sets the button back to.
    pbSubmit = new KyCourseButton(nullptr, 2);
    pbSubmit->setObjectName(QStringLiteral("pbSubmit"));
    pbSubmit->setFixedSize(200, 60);
    // Only a first text; the result of a search replaces it according to the course's state.
    pbSubmit->setText(tr("Apply join"));
    foundColumn->addWidget(pbSubmit, 0, Qt::AlignHCenter);
    foundColumn->addStretch();
    stackedResult->addWidget(found);
    // labNotFound is kept, as the search code sets its text both when a search starts and when it
    // fails.
    stackedResult->addWidget(emptyState(labNotFound, tr("No content")));
    stackedResult->setCurrentIndex(1);
    stackedLeft->addWidget(pageResult);
    stackedLeft->setCurrentIndex(0);
}

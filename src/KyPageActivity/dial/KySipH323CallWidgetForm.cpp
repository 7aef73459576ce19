/*
 * Builds the widget tree of the dial page and its style sheet. setupUi first makes the widgets
 * that need extra settings, then nests them in one layout expression that creates the rest and
 * fills the struct's pointers on the way. Once the tree hangs on the page, two inner layouts are
 * fetched by position, the sheet is set on bgWidget and slots are connected by name. Object names
 * therefore tie the layout, the sheet and the page's slots together.
 */
#include "dial/KySipH323CallWidgetForm.h"
#include "theme/KyTheme.h"

#include "book/KyPageWidget.h"
#include "statusbar/KyStatusTipButtons.h"
#include "theme/KyLayout.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QListView>

namespace {
// Takes the member by reference and returns the same pointer, so a list can be created inside the
// layout expression and still be reached through the struct.
QListView *list(QListView *&member, const char *objectName)
{
    member = Layout::make(member, objectName);
    // Hiding the bars does not stop scrolling: the view still moves by wheel or code, in pixels
    // rather than whole rows because of the modes below.
    member->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    member->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    member->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    member->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    member->setFrameShape(QFrame::NoFrame);
    member->setSelectionMode(QAbstractItemView::NoSelection);
    member->setFocusPolicy(Qt::NoFocus);
    return member;
}

// The selectors match the object names given in setupUi, so renaming a widget there silently drops
// its rule here. The @ names are not Qt syntax; the text has to pass through Theme::sheet before
// Qt can parse it.
const char *const sheet = R"(
#bgWidget{background:@Window;}
#widget{background:@Panel;}
#btnBack{font-size:24px;color:@Text;border:none;background:transparent;padding:0px 10px;}
#btnBack:pressed{color:@BackPressed;}
#widget_8{border:none;border-left:4px solid @Action;}
#label,#labelIp{font-size:24px;color:@Text;}
#label_2{background:@Action;color:@Text;font-size:22px;}
#listView{background:@Panel;border:none;}
#widget_3{background:@Panel;}
#widget_5{background:@Field;border-radius:4px;}
#lineEdit{background:transparent;border:none;font-size:20px;}
#btnClean{border:none;background:transparent;}
#btnCall{background:@Action;color:@Text;font-size:20px;border:none;border-radius:4px;}
#btnCall:pressed{background:@AccentPressed;}
#btnAddCall,#btnDeleteCall{background:@Field;color:@Text;font-size:20px;border:none;border-radius:4px;}
#btnAddCall:pressed,#btnDeleteCall:pressed{background:@FieldPressed;}
#btnDeleteCall:disabled{color:@TextGreyed;}
#widget_10{background:@Field;border-radius:4px;}
#label_6,#label_7,#label_8,#label_9{font-size:20px;color:@Text;border:none;border-left:4px solid @Action;padding-left:10px;}
#listView_2{background:transparent;border:none;}
)";
} // namespace

// Widgets are created without a parent; attaching the layouts puts them under the page, which then
// deletes them. The struct keeps plain pointers only.
void KySipH323CallWidgetForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("KySipH323CallWidget"));
    page->resize(1649, 584);

    btnBack = new QPushButton(tr("Back"));
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setMinimumSize(100, 52);
    btnBack->setIcon(QIcon(QStringLiteral(":/KyPageActivity/images/res/blueLeftArrow.svg")));
    btnBack->setIconSize(QSize(24, 24));
    btnBack->setFocusPolicy(Qt::NoFocus);
    btnDateTime = make(btnDateTime, "btnDateTime");
    btnDateTime->setFixedSize(120, 52);
    make(lineEdit, "lineEdit")->setPlaceholderText(tr("Please enter the Call Address"));
    btnClean = new QPushButton;
    btnClean->setObjectName(QStringLiteral("btnClean"));
    btnClean->setFixedSize(24, 24);
    btnClean->setIcon(QIcon(QStringLiteral(":/KyPageActivity/images/res/close.svg")));
    btnClean->setIconSize(QSize(24, 24));
    btnClean->setFocusPolicy(Qt::NoFocus);
    widgetPage = new KyPageWidget;
    widgetPage->setObjectName(QStringLiteral("widgetPage"));
    widgetPage->setFixedHeight(80);

    make(bgWidget, "bgWidget");
    // In the 423 px input box, margins, gap and btnClean leave 423 - 20 - 14 - 8 - 24 = 357 for
    // lineEdit. The header labels start at 90, 90 + 278 = 368, 368 + 423 = 791 and 791 + 261 =
    // 1052, row spacing not counted.
    Column{fixedHeight(Layout::widget(widget, "widget", Theme::None,
                           Row{Margins{10, 0, 30, 0}, Spacing{20}, btnBack, Stretch{},
                               Layout::widget(widget_8, "widget_8", Theme::None,
                                   Row{Margins{16, 0, 0, 0}, Spacing{8},
                                       Layout::label(label, "label", Theme::None, tr("Local Address:")),
                                       Layout::label(labelIp, "labelIp", Theme::None, QStringLiteral("192.168.1.1"))}),
                               btnDateTime}),
               72),
        Row{Margins{10, 20, 10, 20}, Spacing{10},
            fixedWidth(
                Layout::widget(widget_2, "widget_2", Theme::None,
                    Column{fixedHeight(
                               Layout::label(label_2, "label_2", Theme::None, tr("Recent Call"), Qt::AlignCenter), 60),
                        list(listView, "listView")}),
                466),
            Layout::widget(widget_3, "widget_3", Theme::None,
                Column{Margins{10, 20, 10, 20}, Spacing{20},
                    Row{Spacing{20},
                        fixed(Layout::widget(widget_5, "widget_5", Theme::None,
                                  Row{Margins{20, 0, 14, 0}, Spacing{8}, lineEdit, btnClean}),
                            423, 60),
                        fixed(button(btnCall, "btnCall", tr("Call"), Theme::None), 80, 60), Stretch{},
                        fixed(button(btnAddCall, "btnAddCall", tr("Add New"), Theme::None), 200, 60),
                        fixed(button(btnDeleteCall, "btnDeleteCall", tr("Delete"), Theme::None), 200, 60)},
                    Layout::widget(widget_10, "widget_10", Theme::None,
                        Column{Row{Margins{90, 20, 0, 20},
                                   fixedWidth(Layout::label(label_6, "label_6", Theme::None, tr("S/N")), 278),
                                   fixedWidth(Layout::label(label_7, "label_7", Theme::None, tr("Username")), 423),
                                   fixedWidth(Layout::label(label_8, "label_8", Theme::None, tr("Call Address")), 261),
                                   Layout::label(label_9, "label_9", Theme::None, tr("Controls"))},
                            list(listView_2, "listView_2")}),
                    widgetPage})}}
        .attachTo(bgWidget);
    Column{bgWidget}.attachTo(page);
    // Found by position: item 0 of the outer column is the title bar, item 1 the row of panels.
    // Inserting something before them makes the cast yield null or another layout.
    contentRow = qobject_cast<QBoxLayout *>(bgWidget->layout()->itemAt(1)->layout());
    bookHeader = qobject_cast<QBoxLayout *>(widget_10->layout()->itemAt(0)->layout());
    bgWidget->setAttribute(Qt::WA_StyledBackground);
    bgWidget->setStyleSheet(Theme::sheet(QString::fromLatin1(sheet)));
    for (QWidget *w : {widget, widget_2, widget_3, widget_5, widget_8, widget_10})
        w->setAttribute(Qt::WA_StyledBackground);
    // Without focus, a tap on these buttons leaves the keyboard focus in lineEdit.
    for (QPushButton *b : {btnCall, btnAddCall, btnDeleteCall})
        b->setFocusPolicy(Qt::NoFocus);
    btnDeleteCall->setEnabled(false);
    // Searches the page's descendants for names matching on_<name>_<signal> slots, so it has to
    // run after attachTo(page).
    QMetaObject::connectSlotsByName(page);
}

/*
 * Builds the widget tree of the file page in code. Small helpers each create one kind of control,
 * store it in the form's member and return it, so whole rows and columns can be written as nested
 * expressions. Style sheets are collected on the way and applied once the tree hangs under the
 * root; captions are set after that, and slots are connected by object name last. KyPageFile
 * depends on the order of the pages in both stacks and on several object names, so these are more
 * than labels.
 */
#include "page/KyPageFileForm.h"

#include "controls/KyZkTitleButtonWidget.h"
#include "grid/KyFileTableWidget.h"
#include "page/KyPageFileSheets.h"
#include "pager/KyPageControl.h"
#include "preview/KyPlayerWidget.h"
#include "preview/KyVideoHole.h"
#include "theme/KyFitText.h"
#include "theme/KyLayout.h"
#include "theme/KySheets.h"
#include "transfer/KyResourceListWidget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QStackedWidget>

namespace {

// A side tab on the design canvas is its column's 25/217 share of 1920 less the column's left
// margin, 201 pixels; its caption has that less the left padding, the icon, the gap after it
// and a margin before the right edge.
constexpr int TabTextWidth = 200 - 16 - 24 - 4 - 12;
// The size at which captions are measured. fitTab adds a size rule only when the fitted size
// differs from it, so the tab's own sheet has to use the same value.
constexpr int TabPixelSize = 24;

// A translation longer than its tab shrinks or takes a second line instead of being cut. The
// tab's own sheet sets its type, so a smaller size is a rule after it.
void fitTab(QPushButton *tab, const QString &text)
{
    // Starts from the application font because the width must be measured with the type the tab
    // will really use; a different weight would give a wrong fit against the 144 pixels of
    // TabTextWidth (200 - 16 - 24 - 4 - 12).
    QFont font = QApplication::font();
    font.setPixelSize(TabPixelSize);
    font.setWeight(QFont::DemiBold); // what the sheet's font-weight:500 becomes
    const KyFitText::Caption caption = KyFitText::fitCaption(font, text, TabTextWidth, 16);
    tab->setText(caption.text);
    // Appended to the existing sheet: of two rules with equal weight the later one wins. For a
    // fitted size of 20 this adds QPushButton{font-size:20px;}.
    if (caption.pixelSize != TabPixelSize)
        tab->setStyleSheet(tab->styleSheet() + QStringLiteral("QPushButton{font-size:%1px;}").arg(caption.pixelSize));
    if (caption.text != text)
        tab->setProperty("textScroll", false);
}

// Makes a side tab. The pointer is taken by reference, so the form's member is filled while the
// button itself is returned for use inside a layout expression.
QPushButton *tabButton(
    KySheets &sheets, QPushButton *&member, const char *name, const QString &icon, const QString &checkedIcon)
{
    auto *b = Layout::make(member, name);
    b->setCheckable(true);
    // Checking one tab unchecks its siblings; the button group made in setupUi adds the same rule
    // explicitly.
    b->setAutoExclusive(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(24, 24));
    b->setFixedHeight(80);
    sheets.set(b, KyFileSheet::tabButton(icon, checkedIcon));
    return b;
}

// Makes a tool bar button of fixed height. Callers that need another look or height set it again
// on the result, since the later call counts.
QPushButton *toolButton(KySheets &sheets, QPushButton *&member, const char *name, int width)
{
    auto *b = Layout::make(member, name);
    b->setFocusPolicy(Qt::NoFocus);
    // At least the designed width; a longer translation widens the button instead of
    // running into its neighbour.
    b->setMinimumWidth(width);
    b->setFixedHeight(80);
    sheets.set(b, KyFileSheet::toolButton());
    return b;
}

// Makes a tool bar row. Its object name goes into the sheet text as well as onto the widget, so a
// single argument keeps the two the same.
QWidget *bar(KySheets &sheets, QWidget *&member, const char *name, const Layout::Box &inner)
{
    auto *w = Layout::widget(member, name, Theme::None, inner);
    // Lets a plain widget draw the background that its sheet describes.
    w->setAttribute(Qt::WA_StyledBackground);
    sheets.set(w, KyFileSheet::toolBar().arg(QLatin1String(name)));
    w->setFixedHeight(80);
    return w;
}

// Makes a coloured container around the given layout; Panel is the colour unless another is
// passed.
QWidget *panel(KySheets &sheets, QWidget *&member, const char *name, const Layout::Box &inner,
    const char *colour = Theme::Color::Panel)
{
    auto *w = Layout::widget(member, name, Theme::None, inner);
    w->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, for example QWidget#titleWidget. A rule without the name
    // would pass the background on to the widgets inside.
    sheets.set(w, QStringLiteral("QWidget#%1{background:%2;}").arg(QLatin1String(name), QLatin1String(colour)));
    return w;
}

// Makes a container with neither sheet nor background, so what lies behind it stays visible.
QWidget *stackPage(QWidget *&member, const char *name, const Layout::Box &inner)
{
    return Layout::widget(member, name, Theme::None, inner);
}

} // namespace

// Creates the parts first, nests them into both stacks and then into the page, and finishes with
// sheets, captions and slots. Run it once per root, before any other use of the form's members.
void KyPageFileForm::setupUi(QWidget *root)
{
    // Sheets wait until the tree stands; see KySheets.
    KySheets sheets;
    using namespace Layout;
    // A name already chosen by the owner is kept.
    if (root->objectName().isEmpty())
        root->setObjectName(QStringLiteral("KyPageFile"));
    root->resize(1920, 1122);
    root->setWindowTitle(QStringLiteral("Form"));

    // These widgets are made without a parent because the nested layouts below need their
    // pointers; adding them to a layout that is attached to a widget gives them their owner.
    fileView = new KyFileTableWidget;
    fileView->setObjectName(QStringLiteral("fileView"));
    playerWidget = new KyPlayerWidget;
    playerWidget->setObjectName(QStringLiteral("playerWidget"));
    pageCtrlWidget = new KyPageControl;
    pageCtrlWidget->setObjectName(QStringLiteral("pageCtrlWidget"));
    pageCtrlWidget->setMinimumWidth(200);
    recyclePageWgt = new KyPageControl;
    recyclePageWgt->setObjectName(QStringLiteral("recyclePageWgt"));
    recyclePageWgt->setMinimumWidth(200);
    uploadView = new KyResourceListWidget;
    uploadView->setObjectName(QStringLiteral("uploadView"));
    copyView = new KyResourceListWidget;
    copyView->setObjectName(QStringLiteral("copyView"));
    zkButtonWidget = new KyZkTitleButtonWidget;
    zkButtonWidget->setObjectName(QStringLiteral("zkButtonWidget"));

    auto *closeButton = make(closeBtn, "closeBtn");
    closeButton->setFixedSize(160, 80);
    closeButton->setIconSize(QSize(24, 24));
    closeButton->setIcon(QIcon(QStringLiteral(":/icon/res/back.svg")));
    closeButton->setFocusPolicy(Qt::NoFocus);
    sheets.set(closeButton, KyFileSheet::titleButton());

    auto *levelUp = make(oneLevelUpBtn, "oneLevelUpBtn");
    levelUp->setMinimumSize(182, 80);
    levelUp->setIconSize(QSize(24, 24));
    QIcon back(QStringLiteral(":/icon/res/back.svg"));
    // A picture of its own for the disabled state; without it Qt would derive a greyed version
    // from the normal one.
    back.addFile(QStringLiteral(":/icon/res/backDisabled.svg"), {}, QIcon::Disabled);
    levelUp->setIcon(back);
    sheets.set(levelUp, KyFileSheet::toolButton());

    auto *selectAllFile = make(selectAllFileBtn, "selectAllFileBtn");
    selectAllFile->setCheckable(true);
    selectAllFile->setMinimumSize(182, 80);
    selectAllFile->setMaximumWidth(282);
    selectAllFile->setIconSize(QSize(41, 41));
    // The box is its icon, not a sheet's: a sheet's icon is left out of the size hint, and a
    // longer caption ("Seleziona tutto") then lost its end.
    QIcon box(QStringLiteral(":/icon/res/uncheck.svg"));
    // The first file serves the unchecked state and this one the checked state, so the icon
    // follows setChecked without further code.
    box.addFile(QStringLiteral(":/icon/res/check.svg"), {}, QIcon::Normal, QIcon::On);
    selectAllFile->setIcon(box);
    selectAllFile->setFocusPolicy(Qt::NoFocus);
    sheets.set(selectAllFile, KyFileSheet::selectAllFile());

    auto *autoTrash = make(lbAutoTrash, "lbAutoTrash");
    autoTrash->setFixedHeight(40);
    sheets.set(autoTrash, KyFileSheet::recycleBar());

    // Starts from an ordinary tool button and then replaces its height, 80 by 70, and its sheet,
    // so these lines must come after the toolButton call.
    auto recycleButton = [&sheets](QPushButton *&member, const char *name, int width) {
        auto *b = toolButton(sheets, member, name, width);
        b->setFixedHeight(70);
        sheets.set(b, KyFileSheet::recycleButton());
        return b;
    };

    auto *nothing = make(label_2, "label_2");
    nothing->setFixedSize(150, 114);
    // Rendered at exactly the label's fixed size, so the picture is neither cut nor padded.
    nothing->setPixmap(QIcon(QStringLiteral(":/icon/res/nothing.svg")).pixmap(150, 114));
    nothing->setAlignment(Qt::AlignCenter);
    auto *nothingText = make(label, "label");
    nothingText->setAlignment(Qt::AlignCenter);
    sheets.set(nothingText, KyFileSheet::placeholder());
    sheets.set(make(label_3, "label_3"), KyFileSheet::hint());
    sheets.set(make(label_5, "label_5"), KyFileSheet::hint());

    ctrlStackedWidget = make(ctrlStackedWidget, "ctrlStackedWidget");
    ctrlStackedWidget->setFixedHeight(80);
    // The first page added gets index 0, which KyPageFile uses as RootBar.
    ctrlStackedWidget->addWidget(stackPage(page_7, "page_7",
        Column{Name{"verticalLayout_2"},
            bar(sheets, ctrlWidget, "ctrlWidget",
                Row{Name{"ctrlWidgetLayout"}, levelUp, Stretch{},
                    Row{Name{"horizontalLayout_4"}, toolButton(sheets, renameBtn, "renameBtn", 152),
                        toolButton(sheets, uploadBtn, "uploadBtn", 128), toolButton(sheets, copyBtn, "copyBtn", 128),
                        toolButton(sheets, deleteBtn, "deleteBtn", 128),
                        toolButton(sheets, selectAllBtn, "selectAllBtn", 128)}})}));
    // The helper fills a plain QWidget pointer by reference, so a local takes it and the member is
    // set from it afterwards.
    QWidget *page8Bar = nullptr;
    // Index 1, the bar KyPageFile shows inside a folder.
    ctrlStackedWidget->addWidget(bar(sheets, page8Bar, "page_8",
        Row{Name{"horizontalLayout_9"}, Margins{50, 0, 0, 0}, selectAllFile, Stretch{},
            Row{Name{"horizontalLayout_8"}, toolButton(sheets, pushButton_2, "pushButton_2", 82),
                toolButton(sheets, copyFileBtn, "copyFileBtn", 82),
                toolButton(sheets, uploadFileBtn, "uploadFileBtn", 82),
                toolButton(sheets, deleteFileBtn, "deleteFileBtn", 82)},
            Spacer{20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum}}));
    page_8 = page8Bar;
    // Four captions in 82 pixels each: the smaller size keeps the longer translations whole.
    for (QPushButton *b : {pushButton_2, copyFileBtn, uploadFileBtn, deleteFileBtn})
        sheets.set(b, KyFileSheet::smallToolButton());
    QWidget *recycleBar = nullptr;
    // Index 2, the bar for the recycle bin.
    ctrlStackedWidget->addWidget(bar(sheets, recycleBar, "recycleBinCtr",
        Row{Name{"horizontalLayout_11"},
            Row{Name{"horizontalLayout_10"}, Margins{20, 0, 0, 0}, autoTrash, Stretch{},
                recycleButton(clearAllBtn, "clearAllBtn", 200), recycleButton(restoreBtn, "restoreBtn", 128),
                recycleButton(deleteBtn_2, "deleteBtn_2", 128), recycleButton(allBtn, "allBtn", 128)}}));
    recycleBinCtr = recycleBar;

    // The pages are added as grid, uploads, copies, placeholder and recycle bin, giving indexes 0
    // to 4. ContentPage in KyPageFile.cpp lists the same order, and inserting a page here shifts
    // the ones after it.
    stackedWidget = make(stackedWidget, "stackedWidget");
    sheets.set(stackedWidget, QStringLiteral("QStackedWidget#stackedWidget{background:transparent;}"));
    // Grid and player have equal stretch, so they share the width evenly; a hidden player takes no
    // room and the grid fills the row.
    auto *gridPage = stackPage(page, "page",
        Column{Name{"verticalLayout_5"},
            Row{Name{"horizontalLayout_7"},
                Stretched{panel(sheets, widget_6, "widget_6",
                              Column{Name{"verticalLayout_4"}, Margins{20, 0, 20, 0}, fileView}),
                    1},
                Stretched{playerWidget, 1}},
            Row{Name{"horizontalLayout_5"},
                fixedHeight(panel(sheets, widget_4, "widget_4",
                                Row{Name{"horizontalLayout_3"}, Margins{20, 0, 20, 0}, Spacing{20}, label_3,
                                    Stretched{pageCtrlWidget, 1}},
                                Theme::Color::Backdrop),
                    101)}});
    // layout() returns the general type, which has no setStretch; the cast holds because a column
    // is a box layout. The upper row takes spare height and the bottom strip keeps its 101 pixels.
    static_cast<QBoxLayout *>(gridPage->layout())->setStretch(0, 1);
    stackedWidget->addWidget(gridPage);
    stackedWidget->addWidget(stackPage(page_2, "page_2",
        Column{Name{"verticalLayout_10"},
            panel(
                sheets, widget_3, "widget_3", Column{Name{"verticalLayout_11"}, Margins{40, 0, 40, 0}, uploadView})}));
    stackedWidget->addWidget(stackPage(page_3, "page_3",
        Column{Name{"verticalLayout_13"},
            panel(sheets, widget_7, "widget_7", Column{Name{"verticalLayout_12"}, Margins{40, 0, 40, 0}, copyView})}));
    // Stretches on all four sides keep the picture and its text in the middle at any size.
    stackedWidget->addWidget(panel(sheets, page_4, "page_4",
        Column{Name{"verticalLayout_9"}, Stretch{},
            Row{Name{"horizontalLayout_2"}, Stretch{},
                Column{Name{"verticalLayout_8"}, Spacing{20}, Aligned{nothing, Qt::AlignHCenter}, nothingText},
                Stretch{}},
            Stretch{}}));
    auto *bin = stackPage(recycleBinWgt, "recycleBinWgt",
        Row{Name{"horizontalLayout_12"},
            Column{Name{"verticalLayout_15"},
                Stretched{panel(sheets, recycleFileWgt, "recycleFileWgt", Row{Name{"horizontalLayout_16"}}), 1},
                fixedHeight(panel(sheets, recycleBottomWgt, "recycleBottomWgt",
                                Row{Name{"horizontalLayout_14"},
                                    Row{Name{"horizontalLayout_13"}, Margins{20, 0, 20, 0}, Spacing{20}, label_5,
                                        Stretched{recyclePageWgt, 1}}},
                                Theme::Color::Backdrop),
                    101)}});
    // Left empty here: KyPageFile's constructor creates the recycle bin view and puts it into this
    // layout.
    recycleHLayout = new QHBoxLayout;
    recycleHLayout->setObjectName(QStringLiteral("recycleHLayout"));
    recycleHLayout->setContentsMargins(20, 0, 20, 0);
    // The new layout needs a parent layout that already belongs to a widget, so this follows the
    // creation of recycleFileWgt.
    static_cast<QBoxLayout *>(recycleFileWgt->layout())->addLayout(recycleHLayout);
    stackedWidget->addWidget(bin);

    // Painted by its video hole, which leaves it no sheet.
    auto *centre = Layout::widget(widget_2, "widget_2", Theme::None,
        Column{Name{"verticalLayout_14"}, Margins{20, 20, 20, 0}, ctrlStackedWidget, Stretched{stackedWidget, 1}});
    // Needs the player's inner video widget, and comes after the player has been placed below
    // widget_2 through the stack. The layout name verticalLayout_14 given just above is looked up
    // by KyPageFile::reservedRightChanged, so the two must change together.
    KyVideoHole::cut(widget_2, playerWidget->form()->videoWidget, QColor(Theme::Color::Backdrop));

    // The columns share the width 25 to 192. At 1920 the tabs get 1920 * 25 / 217, about 221
    // pixels, and 201 after the left margin of 20. TabTextWidth is worked out from this, so a new
    // ratio or margin means a new value there.
    Column{Name{"verticalLayout_6"},
        Layout::widget(widget, "widget", Theme::None,
            Column{Name{"verticalLayout"},
                fixedHeight(
                    panel(sheets, titleWidget, "titleWidget",
                        Row{Name{"horizontalLayout"}, Margins{0, 0, 10, 0}, closeButton, Stretch{}, zkButtonWidget}),
                    80),
                Row{Name{"horizontalLayout_6"},
                    Stretched{panel(sheets, buttonWidget, "buttonWidget",
                                  Column{Name{"verticalLayout_7"}, Margins{20, 20, 0, 0}, Spacing{20},
                                      tabButton(sheets, localListBtn, "localListBtn",
                                          QStringLiteral(":/icon/res/localListButton.svg"),
                                          QStringLiteral(":/icon/res/localListButtonChecked.svg")),
                                      tabButton(sheets, uploadingBtn, "uploadingBtn",
                                          QStringLiteral(":/icon/res/uploadingButton.svg"),
                                          QStringLiteral(":/icon/res/uploadingButtonCheck.svg")),
                                      tabButton(sheets, copyingBtn, "copyingBtn",
                                          QStringLiteral(":/icon/res/copyingButton.svg"),
                                          QStringLiteral(":/icon/res/copyingButtonCheck.svg")),
                                      tabButton(sheets, recycleBinTabBtn, "recycleBinTabBtn",
                                          QStringLiteral(":/icon/res/delete.svg"),
                                          QStringLiteral(":/icon/res/deleteCheck.svg")),
                                      Stretch{}},
                                  Theme::Color::Backdrop),
                        25},
                    Stretched{
                        stackPage(centerWidget, "centerWidget", Column{Name{"verticalLayout_3"}, centre}), 192}}})}
        .attachTo(root);
    // Comes after attachTo, when the widgets have their final parents, and before retranslateUi,
    // which extends the sheets of the tabs.
    sheets.apply();
    // The tab buttons are one exclusive group also when the page checks one itself.
    auto *tabs = new QButtonGroup(root);
    for (QPushButton *b : {localListBtn, uploadingBtn, copyingBtn, recycleBinTabBtn})
        tabs->addButton(b);
    // Done once the group is filled, so the group knows the tab as its checked button from the
    // start.
    localListBtn->setChecked(true);
    ctrlStackedWidget->setCurrentIndex(0);
    // KyPageFile's constructor moves on from here to the placeholder page.
    stackedWidget->setCurrentIndex(0);
    // fitTab appends to the sheet a tab already has; run before apply, it would find none to
    // extend.
    retranslateUi();
    // Looks among the root's descendants for object names that match its on_name_signal slots, so
    // the widgets must be named and attached by now.
    QMetaObject::connectSlotsByName(root);
}

// Sets the captions in the current language; the Chinese source texts are the keys for the
// translations. Tabs go through fitTab because their width is fixed, while tool buttons may grow
// with their text.
void KyPageFileForm::retranslateUi()
{
    // This is also the button KyPageFile::setRootMode relabels, so running this method again puts
    // the form's own caption back until the mode is next set.
    closeBtn->setText(tr("返回"));
    fitTab(localListBtn, tr("本地文件"));
    fitTab(uploadingBtn, tr("正在上传"));
    fitTab(copyingBtn, tr("正在拷贝"));
    fitTab(recycleBinTabBtn, tr("回收站"));
    oneLevelUpBtn->setText(tr("上一级"));
    renameBtn->setText(tr("重命名"));
    uploadBtn->setText(tr("上传"));
    uploadFileBtn->setText(tr("上传"));
    copyBtn->setText(tr("拷贝"));
    copyFileBtn->setText(tr("拷贝"));
    deleteBtn->setText(tr("删除"));
    deleteFileBtn->setText(tr("删除"));
    deleteBtn_2->setText(tr("删除"));
    selectAllBtn->setText(tr("全选"));
    selectAllFileBtn->setText(tr("全选"));
    allBtn->setText(tr("全选"));
    pushButton_2->setText(tr("播放"));
    clearAllBtn->setText(tr("清空回收站"));
    restoreBtn->setText(tr("恢复"));
    label_3->setText(tr("网络浏览器输入 http://本机IP地址 即可浏览本机文件"));
    label_5->setText(tr("网络浏览器输入 http://本机IP地址 即可浏览本机文件"));
    label->setText(tr("暂无内容"));
}

#include "page/KyPageFileForm.h"

#include "controls/KyZkTitleButtonWidget.h"
#include "grid/KyFileTableWidget.h"
#include "page/KyPageFileSheets.h"
#include "pager/KyPageControl.h"
#include "preview/KyPlayerWidget.h"
#include "preview/KyVideoHole.h"
#include "theme/KyLayout.h"
#include "transfer/KyResourceListWidget.h"

#include <QButtonGroup>
#include <QStackedWidget>

namespace {

QPushButton *tabButton(QPushButton *&member, const char *name, const QString &icon, const QString &checkedIcon)
{
    auto *b = Layout::make(member, name);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(24, 24));
    b->setFixedHeight(80);
    b->setStyleSheet(KyFileSheet::tabButton(icon, checkedIcon));
    return b;
}

QPushButton *toolButton(QPushButton *&member, const char *name, int width)
{
    auto *b = Layout::make(member, name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(width, 80);
    b->setStyleSheet(KyFileSheet::toolButton());
    return b;
}

QWidget *bar(QWidget *&member, const char *name, const Layout::Box &inner)
{
    auto *w = Layout::widget(member, name, Theme::None, inner);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(KyFileSheet::toolBar().arg(QLatin1String(name)));
    w->setFixedHeight(80);
    return w;
}

QWidget *panel(QWidget *&member, const char *name, const Layout::Box &inner, const char *colour = Theme::Color::Panel)
{
    auto *w = Layout::widget(member, name, Theme::None, inner);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("QWidget#%1{background:%2;}").arg(QLatin1String(name), QLatin1String(colour)));
    return w;
}

QWidget *stackPage(QWidget *&member, const char *name, const Layout::Box &inner)
{
    return Layout::widget(member, name, Theme::None, inner);
}

} // namespace

void KyPageFileForm::setupUi(QWidget *root)
{
    using namespace Layout;
    if (root->objectName().isEmpty())
        root->setObjectName(QStringLiteral("KyPageFile"));
    root->resize(1920, 1122);
    root->setWindowTitle(QStringLiteral("Form"));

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
    closeButton->setStyleSheet(KyFileSheet::titleButton());

    auto *levelUp = make(oneLevelUpBtn, "oneLevelUpBtn");
    levelUp->setMinimumSize(182, 80);
    levelUp->setIconSize(QSize(24, 24));
    QIcon back(QStringLiteral(":/icon/res/back.svg"));
    back.addFile(QStringLiteral(":/icon/res/backDisabled.svg"), {}, QIcon::Disabled);
    levelUp->setIcon(back);
    levelUp->setStyleSheet(KyFileSheet::toolButton());

    auto *selectAllFile = make(selectAllFileBtn, "selectAllFileBtn");
    selectAllFile->setCheckable(true);
    selectAllFile->setMinimumSize(182, 80);
    selectAllFile->setMaximumWidth(282);
    selectAllFile->setIconSize(QSize(41, 41));
    selectAllFile->setFocusPolicy(Qt::NoFocus);
    selectAllFile->setStyleSheet(KyFileSheet::selectAllFile());

    auto *autoTrash = make(lbAutoTrash, "lbAutoTrash");
    autoTrash->setFixedHeight(40);
    autoTrash->setStyleSheet(KyFileSheet::recycleBar());

    auto recycleButton = [](QPushButton *&member, const char *name, int width) {
        auto *b = toolButton(member, name, width);
        b->setFixedHeight(70);
        b->setStyleSheet(KyFileSheet::smallToolButton());
        return b;
    };

    auto *nothing = make(label_2, "label_2");
    nothing->setFixedSize(150, 114);
    nothing->setPixmap(QIcon(QStringLiteral(":/icon/res/nothing.svg")).pixmap(150, 114));
    nothing->setAlignment(Qt::AlignCenter);
    auto *nothingText = make(label, "label");
    nothingText->setAlignment(Qt::AlignCenter);
    nothingText->setStyleSheet(KyFileSheet::placeholder());
    make(label_3, "label_3")->setStyleSheet(KyFileSheet::hint());
    make(label_5, "label_5")->setStyleSheet(KyFileSheet::hint());

    ctrlStackedWidget = make(ctrlStackedWidget, "ctrlStackedWidget");
    ctrlStackedWidget->setFixedHeight(80);
    ctrlStackedWidget->addWidget(stackPage(page_7, "page_7",
        Column{Name{"verticalLayout_2"},
            bar(ctrlWidget, "ctrlWidget",
                Row{Name{"ctrlWidgetLayout"}, levelUp, Stretch{},
                    Row{Name{"horizontalLayout_4"}, toolButton(renameBtn, "renameBtn", 152),
                        toolButton(uploadBtn, "uploadBtn", 128), toolButton(copyBtn, "copyBtn", 128),
                        toolButton(deleteBtn, "deleteBtn", 128), toolButton(selectAllBtn, "selectAllBtn", 128)}})}));
    QWidget *page8Bar = nullptr;
    ctrlStackedWidget->addWidget(bar(page8Bar, "page_8",
        Row{Name{"horizontalLayout_9"}, Margins{50, 0, 0, 0}, selectAllFile, Stretch{},
            Row{Name{"horizontalLayout_8"}, toolButton(pushButton_2, "pushButton_2", 82),
                toolButton(copyFileBtn, "copyFileBtn", 82), toolButton(uploadFileBtn, "uploadFileBtn", 82),
                toolButton(deleteFileBtn, "deleteFileBtn", 82)},
            Spacer{20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum}}));
    page_8 = page8Bar;
    // Four captions in 82 pixels each: the smaller size keeps the longer translations whole.
    for (QPushButton *b : {pushButton_2, copyFileBtn, uploadFileBtn, deleteFileBtn})
        b->setStyleSheet(KyFileSheet::smallToolButton());
    QWidget *recycleBar = nullptr;
    ctrlStackedWidget->addWidget(bar(recycleBar, "recycleBinCtr",
        Row{Name{"horizontalLayout_11"},
            Row{Name{"horizontalLayout_10"}, Margins{20, 0, 0, 0}, autoTrash, Stretch{},
                recycleButton(clearAllBtn, "clearAllBtn", 200), recycleButton(restoreBtn, "restoreBtn", 128),
                recycleButton(deleteBtn_2, "deleteBtn_2", 128), recycleButton(allBtn, "allBtn", 128)}}));
    recycleBinCtr = recycleBar;

    stackedWidget = make(stackedWidget, "stackedWidget");
    stackedWidget->setStyleSheet(QStringLiteral("QStackedWidget#stackedWidget{background:transparent;}"));
    auto *gridPage = stackPage(page, "page",
        Column{Name{"verticalLayout_5"},
            Row{Name{"horizontalLayout_7"},
                Stretched{
                    panel(widget_6, "widget_6", Column{Name{"verticalLayout_4"}, Margins{20, 0, 20, 0}, fileView}), 1},
                Stretched{playerWidget, 1}},
            Row{Name{"horizontalLayout_5"},
                fixedHeight(panel(widget_4, "widget_4",
                                Row{Name{"horizontalLayout_3"}, Margins{20, 0, 20, 0}, Spacing{20}, label_3,
                                    Stretched{pageCtrlWidget, 1}},
                                Theme::Color::Backdrop),
                    101)}});
    static_cast<QBoxLayout *>(gridPage->layout())->setStretch(0, 1);
    stackedWidget->addWidget(gridPage);
    stackedWidget->addWidget(stackPage(page_2, "page_2",
        Column{Name{"verticalLayout_10"},
            panel(widget_3, "widget_3", Column{Name{"verticalLayout_11"}, Margins{40, 0, 40, 0}, uploadView})}));
    stackedWidget->addWidget(stackPage(page_3, "page_3",
        Column{Name{"verticalLayout_13"},
            panel(widget_7, "widget_7", Column{Name{"verticalLayout_12"}, Margins{40, 0, 40, 0}, copyView})}));
    stackedWidget->addWidget(panel(page_4, "page_4",
        Column{Name{"verticalLayout_9"}, Stretch{},
            Row{Name{"horizontalLayout_2"}, Stretch{},
                Column{Name{"verticalLayout_8"}, Spacing{20}, Aligned{nothing, Qt::AlignHCenter}, nothingText},
                Stretch{}},
            Stretch{}}));
    auto *bin = stackPage(recycleBinWgt, "recycleBinWgt",
        Row{Name{"horizontalLayout_12"},
            Column{Name{"verticalLayout_15"},
                Stretched{panel(recycleFileWgt, "recycleFileWgt", Row{Name{"horizontalLayout_16"}}), 1},
                fixedHeight(panel(recycleBottomWgt, "recycleBottomWgt",
                                Row{Name{"horizontalLayout_14"},
                                    Row{Name{"horizontalLayout_13"}, Margins{20, 0, 20, 0}, Spacing{20}, label_5,
                                        Stretched{recyclePageWgt, 1}}},
                                Theme::Color::Backdrop),
                    101)}});
    recycleHLayout = new QHBoxLayout;
    recycleHLayout->setObjectName(QStringLiteral("recycleHLayout"));
    recycleHLayout->setContentsMargins(20, 0, 20, 0);
    static_cast<QBoxLayout *>(recycleFileWgt->layout())->addLayout(recycleHLayout);
    stackedWidget->addWidget(bin);

    auto *centre = panel(widget_2, "widget_2",
        Column{Name{"verticalLayout_14"}, Margins{20, 20, 20, 0}, ctrlStackedWidget, Stretched{stackedWidget, 1}},
        Theme::Color::Backdrop);
    KyVideoHole::cut(widget_2, playerWidget->form()->videoWidget, QColor(Theme::Color::Backdrop));

    Column{Name{"verticalLayout_6"},
        Layout::widget(widget, "widget", Theme::None,
            Column{Name{"verticalLayout"},
                fixedHeight(
                    panel(titleWidget, "titleWidget",
                        Row{Name{"horizontalLayout"}, Margins{0, 0, 10, 0}, closeButton, Stretch{}, zkButtonWidget}),
                    80),
                Row{Name{"horizontalLayout_6"},
                    Stretched{
                        panel(buttonWidget, "buttonWidget",
                            Column{Name{"verticalLayout_7"}, Margins{20, 20, 0, 0}, Spacing{20},
                                tabButton(localListBtn, "localListBtn",
                                    QStringLiteral(":/icon/res/localListButton.svg"),
                                    QStringLiteral(":/icon/res/localListButtonChecked.svg")),
                                tabButton(uploadingBtn, "uploadingBtn",
                                    QStringLiteral(":/icon/res/uploadingButton.svg"),
                                    QStringLiteral(":/icon/res/uploadingButtonCheck.svg")),
                                tabButton(copyingBtn, "copyingBtn", QStringLiteral(":/icon/res/copyingButton.svg"),
                                    QStringLiteral(":/icon/res/copyingButtonCheck.svg")),
                                tabButton(recycleBinTabBtn, "recycleBinTabBtn", QStringLiteral(":/icon/res/delete.svg"),
                                    QStringLiteral(":/icon/res/deleteCheck.svg")),
                                Stretch{}},
                            Theme::Color::Backdrop),
                        25},
                    Stretched{
                        stackPage(centerWidget, "centerWidget", Column{Name{"verticalLayout_3"}, centre}), 192}}})}
        .attachTo(root);
    // The tab buttons are one exclusive group also when the page checks one itself.
    auto *tabs = new QButtonGroup(root);
    for (QPushButton *b : {localListBtn, uploadingBtn, copyingBtn, recycleBinTabBtn})
        tabs->addButton(b);
    localListBtn->setChecked(true);
    ctrlStackedWidget->setCurrentIndex(0);
    stackedWidget->setCurrentIndex(0);
    retranslateUi();
    QMetaObject::connectSlotsByName(root);
}

void KyPageFileForm::retranslateUi()
{
    closeBtn->setText(tr("返回"));
    localListBtn->setText(tr("本地文件"));
    uploadingBtn->setText(tr("正在上传"));
    copyingBtn->setText(tr("正在拷贝"));
    recycleBinTabBtn->setText(tr("回收站"));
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

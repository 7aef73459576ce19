/*
 * Keeps the widget pointers of the file page in one plain struct, which the page's source files
 * reach through a shared `ui` pointer. Every pointer starts as null and the struct declares no
 * destructor, so it deletes no widget itself. setupUi has to run before page code follows any of
 * these pointers.
 */
#pragma once

#include <QCoreApplication>

class QLabel;
class QPushButton;
class QStackedWidget;
class QHBoxLayout;
class QWidget;
class KyFileTableWidget;
class KyPageControl;
class KyPlayerWidget;
class KyResourceListWidget;
class KyZkTitleButtonWidget;

struct KyPageFileForm
{
    /* Gives the struct a tr() whose context is KyPageFile, not the struct's own name. Translations
       are looked up by that context, so changing it would detach the strings from their entries. */
    Q_DECLARE_TR_FUNCTIONS(KyPageFile)

public:
    QWidget *widget = nullptr;
    QWidget *titleWidget = nullptr;
    QPushButton *closeBtn = nullptr;
    KyZkTitleButtonWidget *zkButtonWidget = nullptr;
    QWidget *buttonWidget = nullptr;
    QPushButton *localListBtn = nullptr;
    QPushButton *uploadingBtn = nullptr;
    QPushButton *copyingBtn = nullptr;
    QPushButton *recycleBinTabBtn = nullptr;
    QWidget *centerWidget = nullptr;
    QWidget *widget_2 = nullptr;

    /* Pages are selected by number, for example index 2 when the recycle tab opens, so the order
       in which they are added matters. */
    QStackedWidget *ctrlStackedWidget = nullptr;
    QWidget *page_7 = nullptr;
    QWidget *ctrlWidget = nullptr;
    QPushButton *oneLevelUpBtn = nullptr;
    QPushButton *renameBtn = nullptr;
    QPushButton *uploadBtn = nullptr;
    QPushButton *copyBtn = nullptr;
    QPushButton *deleteBtn = nullptr;
    QPushButton *selectAllBtn = nullptr;
    QWidget *page_8 = nullptr;
    QPushButton *selectAllFileBtn = nullptr;
    QPushButton *pushButton_2 = nullptr;
    QPushButton *copyFileBtn = nullptr;
    QPushButton *uploadFileBtn = nullptr;
    QPushButton *deleteFileBtn = nullptr;
    QWidget *recycleBinCtr = nullptr;
    QLabel *lbAutoTrash = nullptr;
    QPushButton *clearAllBtn = nullptr;
    QPushButton *restoreBtn = nullptr;
    QPushButton *deleteBtn_2 = nullptr;
    QPushButton *allBtn = nullptr;

    /* Indexes 0, 3 and 4 are named by the ContentPage enums in the page's source files. Inserting
       a page before them means changing those enums too. */
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page = nullptr;
    QWidget *widget_6 = nullptr;
    KyFileTableWidget *fileView = nullptr;
    KyPlayerWidget *playerWidget = nullptr;
    QWidget *widget_4 = nullptr;
    QLabel *label_3 = nullptr;
    KyPageControl *pageCtrlWidget = nullptr;
    QWidget *page_2 = nullptr;
    QWidget *widget_3 = nullptr;
    KyResourceListWidget *uploadView = nullptr;
    QWidget *page_3 = nullptr;
    QWidget *widget_7 = nullptr;
    KyResourceListWidget *copyView = nullptr;
    QWidget *page_4 = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label = nullptr;
    QWidget *recycleBinWgt = nullptr;
    QWidget *recycleFileWgt = nullptr;
    QHBoxLayout *recycleHLayout = nullptr;
    QWidget *recycleBottomWgt = nullptr;
    QLabel *label_5 = nullptr;
    KyPageControl *recyclePageWgt = nullptr;

    /* The parameter hides the member of the same name: inside the body, `page` means the argument
       and the member needs `this->page`. */
    void setupUi(QWidget *page);
    void retranslateUi();
};

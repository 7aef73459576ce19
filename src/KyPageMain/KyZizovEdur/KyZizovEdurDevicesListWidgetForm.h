/*
 * Groups the widget pointers of one page in a plain struct, so that page code can reach each part
 * by name. The pointers start as null, so one must be assigned before it is used; setupUi takes
 * the page as its argument.
 */
#pragma once

#include <QCoreApplication>

class KyZKDevicesView;
class KyZkTitleButtonWidget;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

struct KyZizovEdurDevicesListWidgetForm
{
    // Gives this struct, which is no QObject, its own static tr(). Texts are looked up under the
    // context named here, which differs from the struct's name, so changing it loses their
    // translations. The macro ends in a private section, hence the access specifier below.
    Q_DECLARE_TR_FUNCTIONS(KyZizovEdurDevicesListWidget)

public:
    QWidget *backWidget = nullptr;
    KyZkTitleButtonWidget *titleWidget = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QWidget *rbackWidget = nullptr;
    QWidget *titleTopWidget = nullptr;
    QPushButton *deviceButton = nullptr;
    QPushButton *saveDevicesButton = nullptr;
    QButtonGroup *buttonGroup_2 = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *autoSearchButton = nullptr;
    QWidget *widget = nullptr;
    QLineEdit *searchEdit = nullptr;
    QPushButton *searchButton = nullptr;
    QWidget *listBtnWidget = nullptr;
    QPushButton *thumbButton = nullptr;
    QPushButton *listButton = nullptr;
    QButtonGroup *buttonGroup = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *searchPage = nullptr;
    QStackedWidget *searchStackedWidget = nullptr;
    QWidget *noSearchPage = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_11 = nullptr;
    KyZKDevicesView *searchView = nullptr;
    QWidget *savePage = nullptr;
    QStackedWidget *saveStackedWidget = nullptr;
    QWidget *noSavePage = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_10 = nullptr;
    KyZKDevicesView *saveView = nullptr;

    void setupUi(QWidget *page);
    // The program's title, shown on this page and as the window's title.
    static QString programTitle();
};

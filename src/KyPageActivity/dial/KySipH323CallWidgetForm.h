#pragma once

#include <QCoreApplication>

class KyDateTimeTipButton;
class KyPageWidget;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

// The dial page: title bar with the local address and clock, recent calls on the left, the
// address input and the call book on the right.
struct KySipH323CallWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(KySipH323CallWidget)
public:
    QWidget *bgWidget = nullptr;
    QWidget *widget = nullptr;
    QPushButton *btnBack = nullptr;
    KyDateTimeTipButton *btnDateTime = nullptr;
    QWidget *widget_8 = nullptr;
    QLabel *label = nullptr;
    QLabel *labelIp = nullptr;
    QWidget *widget_2 = nullptr;
    QLabel *label_2 = nullptr;
    QListView *listView = nullptr;
    QWidget *widget_3 = nullptr;
    QWidget *widget_5 = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPushButton *btnClean = nullptr;
    QPushButton *btnCall = nullptr;
    QPushButton *btnAddCall = nullptr;
    QPushButton *btnDeleteCall = nullptr;
    QWidget *widget_10 = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_9 = nullptr;
    QListView *listView_2 = nullptr;
    KyPageWidget *widgetPage = nullptr;
    // The row of the two panels, and the call book's column headers.
    QBoxLayout *contentRow = nullptr;
    QBoxLayout *bookHeader = nullptr;

    void setupUi(QWidget *page);
};

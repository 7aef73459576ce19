#include "KyZizovEdur/KyZKDevicesViewForm.h"

#include "theme/KyLayout.h"

#include <QHeaderView>
#include <QListView>
#include <QStackedWidget>
#include <QTableView>

namespace {
const char *const kScrollBars
    = "QScrollBar:vertical{width: 8px;background: transparent;margin: 0px;}"
      "QScrollBar::handle:vertical{background: rgba(234, 237, 255, 50);border-radius: 4px;"
      "min-height: 60px;}"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}";

const char *const kTable
    = "QTableView{background: transparent;gridline-color: transparent;border: 0px;border-radius: 4px;"
      "alternate-background-color: rgba(183, 203, 255, 0.10);selection-background-color: transparent;"
      "color: rgba(255, 255, 255, 0.9);font-size: 16px;}"
      "QHeaderView{background: transparent;}"
      "QHeaderView::section{font-size: 20px;color: #E5FFFFFF;height: 48px;background: #33B7CBFF;border: 0px;}"
      "QHeaderView::up-arrow{image: url(:/zkdevices/imgs/btn_combo_up.svg);subcontrol-position: center right;"
      "right: 8px;width: 16px;height: 16px;}"
      "QHeaderView::down-arrow{image: url(:/zkdevices/imgs/btn_combo_down.svg);subcontrol-position: center right;"
      "right: 8px;width: 16px;height: 16px;}"
      "QTableCornerButton::section{background: transparent;}";
} // namespace

void KyZKDevicesViewForm::setupUi(QWidget *view)
{
    using namespace Layout;
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("KyZKDevicesView"));
    make(iconView, "iconView");
    iconView->setViewMode(QListView::IconMode);
    iconView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    iconView->setStyleSheet(QStringLiteral("QListView{\nbackground:transparent;\nborder:0px;\n}"));
    make(tableView, "tableView");
    tableView->setStyleSheet(QLatin1String(kTable));

    make(stackedWidget, "stackedWidget");
    stackedWidget->setStyleSheet(QLatin1String(kScrollBars));
    Column{Margins{0}, iconView}.attachTo(make(iconPage, "iconPage"));
    Column{Margins{0}, tableView}.attachTo(make(listPage, "listPage"));
    stackedWidget->addWidget(iconPage);
    stackedWidget->addWidget(listPage);
    stackedWidget->setCurrentIndex(0);

    Column{Name{"verticalLayout_3"}, Margins{0}, Spacing{0}, stackedWidget}.attachTo(view);
}

/*
 * Builds a device list's two pages, one with the card view and one with the table, inside a stack
 * that opens on the cards. The scroll bar and table sheets name their colours as @ words, which
 * are not style sheet syntax, so they go through Theme::sheet before being set.
 */
#include "KyZizovEdur/KyZKDevicesViewForm.h"
#include "theme/KyTheme.h"

#include "theme/KyLayout.h"

#include <QHeaderView>
#include <QListView>
#include <QStackedWidget>
#include <QTableView>

namespace {
// The radius of 4 is half the width of 8, which rounds the handle's ends. The minimum height keeps
// the handle large enough to grab in a long list.
const char *const kScrollBars
    = "QScrollBar:vertical{width: 8px;background: transparent;margin: 0px;}"
      "QScrollBar::handle:vertical{background: @DeviceScrollHandle;border-radius: 4px;"
      "min-height: 60px;}"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}";

// The selection background is transparent, so a selected row does not stand out even though the
// view selects whole rows.
const char *const kTable
    = "QTableView{background: transparent;gridline-color: transparent;border: 0px;border-radius: 4px;"
      "alternate-background-color: @DeviceRowAlternate;selection-background-color: transparent;"
      "color: @TextBright;font-size: 16px;}"
      "QHeaderView{background: transparent;}"
      "QHeaderView::section{font-size: 20px;color: @CardText;height: 48px;background: @DeviceHeader;border: 0px;}"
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
    // Icon mode by itself lets items be dragged about; KyZKDevicesView sets static movement to
    // stop that.
    iconView->setViewMode(QListView::IconMode);
    iconView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    iconView->setStyleSheet(QStringLiteral("QListView{\nbackground:transparent;\nborder:0px;\n}"));
    make(tableView, "tableView");
    tableView->setStyleSheet(Theme::sheet(QString::fromLatin1(kTable)));

    make(stackedWidget, "stackedWidget");
    // Set on the stack so that the scroll bars of both views inherit it.
    stackedWidget->setStyleSheet(Theme::sheet(QString::fromLatin1(kScrollBars)));
    Column{Margins{0}, iconView}.attachTo(make(iconPage, "iconPage"));
    Column{Margins{0}, tableView}.attachTo(make(listPage, "listPage"));
    stackedWidget->addWidget(iconPage);
    stackedWidget->addWidget(listPage);
    // Index 0 is the card page because it was added first.
    stackedWidget->setCurrentIndex(0);

    Column{Name{"verticalLayout_3"}, Margins{0}, Spacing{0}, stackedWidget}.attachTo(view);
}

/*
 * Presents one sorted device model as cards or as a table. Both views share the proxy, so a search
 * or a sort order holds for either face. Their delegates' add and join signals are passed on
 * unchanged as this widget's own. The sizes given in the constructor are for scale 1 and are set
 * again on show, and a header click is answered for the address and version columns only.
 */
#include "KyZizovEdur/KyZKDevicesView.h"

#include "KyZizovEdur/KyZKDevicesListDelegate.h"
#include "KyZizovEdur/KyZKDevicesSortModel.h"
#include "KyZizovEdur/KyZKDevicesTableDelegate.h"
#include "KyZizovEdur/KyZKDevicesViewForm.h"
#include "theme/KyTheme.h"

#include <QDebug>
#include <QHeaderView>
#include <QListView>
#include <QScroller>
#include <QStackedWidget>
#include <QTableView>

KyZKDevicesView::KyZKDevicesView(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyZKDevicesViewForm>())
{
    ui->setupUi(this);

    QTableView *table = ui->tableView;
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(64);
    QHeaderView *header = table->horizontalHeader();
    header->setStretchLastSection(true);
    // Columns share the width, so a small screen needs no sideways scrolling.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setMinimumSectionSize(200);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Needed for sectionClicked to be emitted at all. The table's built-in sorting is not switched
    // on, so onSectionClicked does the sorting itself.
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(false);
    header->setSortIndicator(2, Qt::AscendingOrder);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setFocusPolicy(Qt::NoFocus);
    connect(header, &QHeaderView::sectionClicked, this, &KyZKDevicesView::onSectionClicked);

    QListView *cards = ui->iconView;
    // The view does not take ownership of a delegate set on it, so the parent given here is what
    // deletes it.
    auto *cardDelegate = new KyZKDevicesListDelegate(cards);
    cards->setItemDelegate(cardDelegate);
    cards->setSpacing(20);
    // Lets the view measure one card and use that size for the rest, so cards must not differ in
    // size.
    cards->setUniformItemSizes(true);
    cards->setResizeMode(QListView::Adjust);
    cards->setMovement(QListView::Static);
    cards->setFocusPolicy(Qt::NoFocus);
    // Moving by pixels lets the list follow a drag smoothly instead of jumping from row to row.
    cards->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets a drag with the left button, or a finger seen as one, scroll the cards; the scroller
    // works on the viewport, not on the view.
    QScroller::grabGesture(cards->viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties props = QScroller::scroller(cards->viewport())->scrollerProperties();
    // With both factors at 0 the list stops at its ends instead of being pulled past them.
    props.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0);
    props.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0);
    QScroller::scroller(cards->viewport())->setScrollerProperties(props);

    auto *tableDelegate = new KyZKDevicesTableDelegate(table);
    table->setItemDelegate(tableDelegate);

    connect(cardDelegate, &KyZKDevicesListDelegate::sigAddChanged, this, &KyZKDevicesView::sigAddChanged);
    connect(cardDelegate, &KyZKDevicesListDelegate::sigJoinDevice, this, &KyZKDevicesView::sigJoinDevice);
    connect(tableDelegate, &KyZKDevicesTableDelegate::sigAddChanged, this, &KyZKDevicesView::sigAddChanged);
    connect(tableDelegate, &KyZKDevicesTableDelegate::sigJoinDevice, this, &KyZKDevicesView::sigJoinDevice);
}

KyZKDevicesView::~KyZKDevicesView() = default;

void KyZKDevicesView::setModel(KyZKDevicesSortModel *model)
{
    // Kept besides the views' own pointers because onSectionClicked reads and changes the sort
    // state through it; the model is not owned here.
    m_model = model;
    ui->tableView->setModel(model);
    ui->iconView->setModel(model);
}

void KyZKDevicesView::setTableMode(bool table)
{
    ui->stackedWidget->setCurrentWidget(table ? ui->listPage : ui->iconPage);
}

bool KyZKDevicesView::tableMode() const
{
    return ui->stackedWidget->currentWidget() == ui->listPage;
}

void KyZKDevicesView::showEvent(QShowEvent *event)
{
    // Rows and sections follow the scale that the browser set after construction.
    const double s = Theme::scale();
    // At scale 0.5 rows become 32 high, sections at least 100 wide and card gaps 10.
    ui->tableView->verticalHeader()->setDefaultSectionSize(int(64 * s));
    ui->tableView->horizontalHeader()->setMinimumSectionSize(int(200 * s));
    ui->iconView->setSpacing(int(20 * s));
    QWidget::showEvent(event);
}

void KyZKDevicesView::onSectionClicked(int column)
{
    QHeaderView *header = ui->tableView->horizontalHeader();
    qDebug() << "device table sort:" << column << header->sortIndicatorOrder();
    // Other columns are ignored here, although the proxy could also compare models.
    if (!m_model || (column != 2 && column != 5))
        return;
    // Only a click on the column already sorted upwards turns it downwards. As the proxy starts on
    // column 2 ascending, the first click on the address header gives descending order.
    const Qt::SortOrder order = m_model->sortColumn() == column && m_model->sortOrder() == Qt::AscendingOrder
        ? Qt::DescendingOrder
        : Qt::AscendingOrder;
    m_model->sort(column, order);
    // The arrow is set from the order just applied, and stays hidden until the first sort by
    // click.
    header->setSortIndicator(column, order);
    header->setSortIndicatorShown(true);
}

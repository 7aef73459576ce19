/*
 * Sets up the file grid as a table view and joins its model and delegate to the rest of the page.
 * Clicks travel from the delegate to the model, and the widget's own paging and delete signals
 * drive the model's slots. What the model reports comes back out as signals of the widget, so
 * callers need not know the model. Column widths depend on the listing's column order and on the
 * widget's width, so they are set again when either changes.
 */
#include "grid/KyFileTableWidget.h"

#include "grid/FileItemDelegate.h"
#include "grid/FileSystemModel.h"
#include "theme/KyTheme.h"

#include <QHeaderView>

// The model has to exist before the delegate, which stores its pointer.
KyFileTableWidget::KyFileTableWidget(QWidget *parent)
    : QTableView(parent), m_model(new FileSystemModel(this)), m_delegate(new FileItemDelegate(m_model, this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(85);
    // Rows are a fixed 85 pixels, so a full page of nine takes 765 and the delegate's empty size
    // hint has no effect.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // No editor opens, yet mouse releases still reach the delegate's editorEvent(), on which the
    // clicks depend.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setStyleSheet(Theme::sheet(QStringLiteral(
        "QTableView{background-color:@Panel;border:none;selection-color:@Link;selection-background-color:"
        "@RowSelected;color: white;                            "
        "font-size:20px;font-weight:400;line-height:20px;}                             "
        "QTableView::item{border:none;border-bottom:1px solid @RowLine;}")));

    // These four lead into the model; the connections after them relay its signals outward
    // unchanged.
    connect(m_delegate, &FileItemDelegate::itemClicked, m_model, &FileSystemModel::onItemClicked);
    connect(this, &KyFileTableWidget::pageChanged, m_model, &FileSystemModel::slotPageChanged);
    connect(this, &KyFileTableWidget::sigDelete, m_model, &FileSystemModel::slotDelete);
    connect(this, &KyFileTableWidget::sigDeleteByPath, m_model, &FileSystemModel::slotDeleteByPath);
    connect(m_model, &FileSystemModel::pathChanged, this, &KyFileTableWidget::pathChanged);
    connect(m_model, &FileSystemModel::sigButtonStatus, this, &KyFileTableWidget::sigButtonStatus);
    connect(m_model, &FileSystemModel::sigFileTitleBtnStatus, this, &KyFileTableWidget::sigFileTitleBtnStatus);
    connect(m_model, &FileSystemModel::sigVideoPreview, this, &KyFileTableWidget::sigVideoPreview);
    connect(m_model, &FileSystemModel::sigCopyFile, this, &KyFileTableWidget::sigCopyFile);
    connect(m_model, &FileSystemModel::sigUploadFile, this, &KyFileTableWidget::sigUploadFile);
    connect(m_model, &FileSystemModel::sigDeleteFile, this, &KyFileTableWidget::sigDeleteFile);
    connect(m_model, &FileSystemModel::sigChecksChanged, this, &KyFileTableWidget::sigChecksChanged);
}

void KyFileTableWidget::setFileList(const QJsonObject &reply, bool isRoot)
{
    m_model->setFileList(reply, isRoot);
    // The columns move between the root and folder orders; their widths follow at once.
    applyColumnWidths();
}

// The names of the current page, one per line, as the model gives them before any shortening.
// Column 0 will do in both column orders, since the name role ignores the column.
QString KyFileTableWidget::shownText() const
{
    QStringList names;
    for (int row = 0; row < m_model->rowCount(); ++row)
        names.append(m_model->index(row, 0).data(FileSystemModel::NameRole).toString());
    return names.join(QLatin1Char('\n'));
}

void KyFileTableWidget::clearFiles()
{
    m_model->clearFiles();
}

QStringList KyFileTableWidget::checkedPaths() const
{
    return m_model->checkedPaths();
}

QStringList KyFileTableWidget::getCheckFile() const
{
    return m_model->getCheckFile();
}

int KyFileTableWidget::fileCount() const
{
    return m_model->fileCount();
}

// Looks at the page on show, so a page past the end counts as empty even while fileCount() is
// above zero.
bool KyFileTableWidget::isEmpty() const
{
    return m_model->rowCount() == 0;
}

// Marks the current page only; the button status follows the value given, not the number of rows
// marked.
void KyFileTableWidget::setAllChecked(bool value)
{
    m_model->setPageChecked(value);
    Q_EMIT sigButtonStatus(value);
}

void KyFileTableWidget::uncheckAll()
{
    m_model->uncheckAll();
}

// Switches between marking and clearing the page. The flag it reads is set by whole-page calls,
// not by single ticks, so nine rows ticked one by one still lead to marking first.
void KyFileTableWidget::selectAll()
{
    setAllChecked(!m_model->allChecked());
}

void KyFileTableWidget::slotPlayState(QString path, bool isPlay)
{
    m_model->setPlayState(path, isPlay);
}

void KyFileTableWidget::resizeEvent(QResizeEvent *event)
{
    applyColumnWidths();
    QTableView::resizeEvent(event);
}

// The six fixed columns add up to 520 design pixels and the name column takes the rest: 1000 wide
// at scale 1 leaves it 480. A changed fixed width must be carried into the 520 as well.
void KyFileTableWidget::applyColumnWidths()
{
    const FileColumns &c = m_model->columns();
    const double s = Theme::scale();
    setColumnWidth(c.icon, int(100 * s));
    setColumnWidth(c.play, int(80 * s));
    setColumnWidth(c.check, int(100 * s));
    setColumnWidth(c.copy, int(80 * s));
    setColumnWidth(c.upload, int(80 * s));
    setColumnWidth(c.remove, int(80 * s));
    // The lower bound keeps a widget narrower than the fixed columns from asking for a negative
    // width.
    setColumnWidth(c.name, qMax(0, width() - int(520 * s)));
}

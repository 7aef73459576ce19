/*
 * Keeps the recycle bin's entries in two lists, folders and files, and shows them one page at a
 * time in a list view. setFileList() only parses and sorts the reply and empties the view;
 * setPage() must follow to put rows on show. Each row carries its whole record and its tick, so
 * the ticks belong to the current page and are lost when the page is rebuilt. The functions for
 * ticked items therefore work on the shown page, not on the whole bin.
 */
#include "recycle/KyRecycleBinWgt.h"
#include "theme/KyTheme.h"

#include "grid/FileItemDelegate.h"
#include "recycle/KyRecycleItemDelegate.h"

#include <QHBoxLayout>
#include <QListView>
#include <QStandardItemModel>
#include <algorithm>

namespace {
// A field may arrive as a JSON number, for which toString() alone would give an empty string; 42
// becomes "42".
QString text(const QJsonValue &v)
{
    if (v.isDouble())
        return QString::number(qint64(v.toDouble()));
    return v.toString();
}

// Accepts a JSON number or a string of digits; a missing or unreadable value gives 0.
qint64 number(const QJsonValue &v)
{
    return v.isDouble() ? qint64(v.toDouble()) : v.toVariant().toLongLong();
}

// The first matching ending decides, and a name that matches none of them gets the text icon.
QString iconForName(const QString &name)
{
    static const char *const videos[] = {".mp4", ".rmvb", ".wmv", ".avi", ".rm", ".3gp", ".mkv", ".flv", ".mov", ".ts"};
    for (const char *ending : videos) {
        if (name.endsWith(QLatin1String(ending)))
            return QStringLiteral(":/icon/res/video.svg");
    }
    if (name.endsWith(QLatin1String(".srt")))
        return QStringLiteral(":/icon/res/srt.svg");
    if (name.endsWith(QLatin1String(".wav")))
        return QStringLiteral(":/icon/res/musicIcon.svg");
    if (name.endsWith(QLatin1String(".pdf")))
        return QStringLiteral(":/icon/res/pdf.svg");
    return QStringLiteral(":/icon/res/txt.svg");
}
} // namespace

KyRecycleBinWgt::KyRecycleBinWgt(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KyRecycleBinWgt"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *back = new QWidget(this);
    back->setObjectName(QStringLiteral("widget"));
    back->setAttribute(Qt::WA_StyledBackground);
    back->setStyleSheet(Theme::sheet(QStringLiteral("QWidget{border:none; background: @Panel;}")));
    auto *inner = new QHBoxLayout(back);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    m_listView = new QListView(back);
    m_listView->setObjectName(QStringLiteral("listView"));
    inner->addWidget(m_listView);
    outer->addWidget(back);

    // A view does not take ownership of its delegate or model, so both are parented to this
    // widget.
    m_delegate = new KyRecycleItemDelegate(this);
    m_model = new QStandardItemModel(this);
    m_listView->setItemDelegate(m_delegate);
    m_listView->setModel(m_model);
    // Ticks are kept in CheckRole on the rows, so the view's own selection is switched off.
    m_listView->setSelectionMode(QAbstractItemView::NoSelection);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setStyleSheet(Theme::sheet(QStringLiteral(
        "QListView{background-color:@Panel;border:none;selection-color:@Link;selection-background-color:"
        "@RowSelected;color: white;font-size:20px;line-height:20px;}QListView::item{border:none;border-bottom:1px "
        "solid "
        "@RowLine;}")));
    connect(m_delegate, &KyRecycleItemDelegate::sigPressed, this, &KyRecycleBinWgt::sigItemPressed);
}

RecycleFileInfo KyRecycleBinWgt::parseEntry(const QJsonObject &o)
{
    RecycleFileInfo info;
    info.id = text(o.value(QLatin1String("id")));
    info.name = text(o.value(QLatin1String("name")));
    info.suffix = text(o.value(QLatin1String("suffix")));
    info.dirName = text(o.value(QLatin1String("dirName")));
    info.size = number(o.value(QLatin1String("size")));
    info.delTime = number(o.value(QLatin1String("delTime")));
    info.createTime = number(o.value(QLatin1String("createTime")));
    // The suffix "dir" marks a folder and is tested first, so a folder named "a.mp4" still gets
    // the folder icon.
    info.icon = info.suffix == QLatin1String("dir") ? QStringLiteral(":/icon/res/folder.svg") : iconForName(info.name);
    info.sizeText = FileItemDelegate::sizeText(info.size);
    return info;
}

// A reply without a "data" array leaves both lists empty. m_curPage is not touched here; setPage()
// brings it into range.
void KyRecycleBinWgt::setFileList(const QJsonObject &reply)
{
    m_model->clear();
    m_folders.clear();
    m_files.clear();
    for (const QJsonValue &v : reply.value(QLatin1String("data")).toArray()) {
        const RecycleFileInfo info = parseEntry(v.toObject());
        (info.suffix == QLatin1String("dir") ? m_folders : m_files).append(info);
    }
    // Latest deletion first. The sort is stable, so entries deleted at the same time keep the
    // order of the reply.
    auto recentFirst = [](const RecycleFileInfo &a, const RecycleFileInfo &b) { return a.delTime > b.delTime; };
    std::stable_sort(m_folders.begin(), m_folders.end(), recentFirst);
    std::stable_sort(m_files.begin(), m_files.end(), recentFirst);
}

// Forces the page into the valid range before filling the model. If PageSize were 10, 23 entries
// would make (23 + 9) / 10 = 3 pages, a request for page 5 would become page 3, and rows 20 to 22
// would be shown.
void KyRecycleBinWgt::setPage(int page, bool notify)
{
    m_curPage = qMax(1, page);
    const int total = totalCount();
    m_model->clear();
    // An empty bin settles on page 1 and returns before the signal, even when notify is set.
    if (total == 0) {
        m_curPage = 1;
        return;
    }
    const int pages = (total + PageSize - 1) / PageSize;
    m_curPage = qMin(m_curPage, pages);
    // Emitted while the model is still empty, so a directly connected receiver must not read rows
    // yet. The second argument counts entries, not pages.
    if (notify)
        Q_EMIT sigUpdatePageIndex(m_curPage, total);
    const int end = qMin(total, m_curPage * PageSize);
    for (int i = (m_curPage - 1) * PageSize; i < end; ++i) {
        // The two lists are read as one sequence with folders first: with 3 folders, index 5 is
        // m_files.at(2).
        const RecycleFileInfo &info = i < m_folders.size() ? m_folders.at(i) : m_files.at(i - int(m_folders.size()));
        auto *item = new QStandardItem;
        item->setData(QVariant::fromValue(info), InfoRole);
        item->setData(false, CheckRole);
        m_model->appendRow(item);
    }
}

// Names of the current page's rows, one per line, in the order shown.
QString KyRecycleBinWgt::shownText() const
{
    QStringList names;
    for (int row = 0; row < m_model->rowCount(); ++row)
        names.append(m_model->item(row)->data(InfoRole).value<RecycleFileInfo>().name);
    return names.join(QLatin1Char('\n'));
}

void KyRecycleBinWgt::clear()
{
    m_model->clear();
    m_folders.clear();
    m_files.clear();
}

// Builds one object for each ticked row of the shown page, using the same keys that parseEntry()
// reads. Sizes and times go out as doubles, which hold whole numbers exactly up to 2^53.
QJsonArray KyRecycleBinWgt::checkedItems() const
{
    QJsonArray items;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        if (!item->data(CheckRole).toBool())
            continue;
        const auto info = item->data(InfoRole).value<RecycleFileInfo>();
        items.append(QJsonObject{{"id", info.id}, {"name", info.name}, {"suffix", info.suffix},
            {"size", double(info.size)}, {"delTime", double(info.delTime)}, {"createTime", double(info.createTime)}});
    }
    return items;
}

// An empty page counts as fully checked, because no row fails the test; a caller that needs at
// least one tick has to look at checkedItems().
bool KyRecycleBinWgt::isAllChecked() const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->item(row)->data(CheckRole).toBool())
            return false;
    }
    return true;
}

// Setting the role on each item makes the model report a change, so the view repaints the ticks
// without a rebuild.
void KyRecycleBinWgt::setAllChecked(bool on)
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setData(on, CheckRole);
}

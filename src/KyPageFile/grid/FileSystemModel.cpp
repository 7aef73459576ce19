/*
 * Holds one folder listing from a JSON reply, shows it nine entries at a time and turns clicks
 * into requests for the page. setFileList() fills m_allFiles, and m_pageFiles is the slice the
 * view sees as rows. Check and play marks are kept in hashes by path, so they outlive a page
 * change and cover entries not on show. Code that changes the rows does so between
 * beginResetModel() and endResetModel(), and check signals go out after the reset, when receivers
 * can read the new state.
 */
#include "grid/FileSystemModel.h"

#include "KyApplianceTime.h"
#include "theme/KySvg.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QtDebug>

namespace {
bool isDocumentSuffix(const QString &suffix)
{
    return suffix == QLatin1String("srt") || suffix == QLatin1String("txt") || suffix == QLatin1String("pdf");
}

// Accepts a number or a numeric string: 2048 and "2048" both give 2048. A missing or non-numeric
// value gives 0.
qint64 toInt64(const QJsonValue &value)
{
    return value.isDouble() ? qint64(value.toDouble()) : value.toVariant().toLongLong();
}
} // namespace

bool FileEntry::isDocument() const
{
    // A folder is never a document, even when its suffix is "pdf".
    return !isDir && isDocumentSuffix(suffix);
}

// Values follow the field order check, icon, name, play, copy, upload, remove. In the root listing
// the check box is therefore last, in column 6, and the icon first; in a folder the check box
// leads in column 0.
FileColumns FileColumns::forListing(bool isRoot)
{
    if (isRoot)
        return {6, 0, 1, 2, 3, 4, 5};
    return {0, 1, 2, 3, 4, 5, 6};
}

FileSystemModel::FileSystemModel(QObject *parent) : QAbstractTableModel(parent)
{
    m_folderIcon = KySvg::pixmap(QStringLiteral(":/icon/res/folder.svg"), QSize(59, 50), 2.0);
    m_videoIcon = KySvg::pixmap(QStringLiteral(":/icon/res/video.svg"), QSize(50, 61), 2.0);
    m_srtIcon = KySvg::pixmap(QStringLiteral(":/icon/res/srt.svg"), QSize(71, 63), 2.0);
    m_txtIcon = KySvg::pixmap(QStringLiteral(":/icon/res/txt.svg"), QSize(71, 63), 2.0);
    m_pdfIcon = KySvg::pixmap(QStringLiteral(":/icon/res/pdf.svg"), QSize(71, 63), 2.0);
    m_musicIcon = KySvg::pixmap(QStringLiteral(":/icon/res/musicIcon.svg"), QSize(52, 63), 2.0);
}

// The table is flat: a valid parent has no children, and a position outside the current page gives
// an invalid index.
QModelIndex FileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

int FileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pageFiles.size());
}

int FileSystemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 7;
}

// Takes a row of the current page, not of the whole listing. The pointer goes into m_pageFiles and
// must not be kept across a reset or a signal whose slot may load another listing.
const FileEntry *FileSystemModel::entryAt(int row) const
{
    return row >= 0 && row < m_pageFiles.size() ? &m_pageFiles.at(row) : nullptr;
}

QVariant FileSystemModel::data(const QModelIndex &index, int role) const
{
    const FileEntry *e = index.isValid() ? entryAt(index.row()) : nullptr;
    if (!e)
        return {};
    switch (role) {
    case IsFileRole:
        return !e->isDir;
    case IconRole:
        if (e->isDir)
            return m_folderIcon;
        if (e->suffix == QLatin1String("srt"))
            return m_srtIcon;
        if (e->suffix == QLatin1String("txt"))
            return m_txtIcon;
        if (e->suffix == QLatin1String("pdf"))
            return m_pdfIcon;
        if (e->suffix == QLatin1String("wav"))
            return m_musicIcon;
        return m_videoIcon;
    case CheckRole:
        // Check and play marks answer only in their own column; the other roles give the same
        // value in each column of a row.
        return index.column() == m_columns.check ? QVariant(m_checkStates.value(e->absoluteFilePath)) : QVariant();
    case NameRole:
        return e->baseName;
    case SizeRole:
        return e->size;
    case PlayRole:
        return index.column() == m_columns.play ? QVariant(m_playStates.value(e->absoluteFilePath)) : QVariant();
    case SuffixRole:
        return e->suffix;
    case TimeRole:
        return KyApplianceTime::fromSecsSinceEpoch(e->createTime).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    default:
        return {};
    }
}

// Changes one mark and reports just that cell, so the view keeps its selection and the caller's
// index stays valid. Other roles, and marks asked for in another column, are refused with false.
bool FileSystemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const FileEntry *e = index.isValid() ? entryAt(index.row()) : nullptr;
    if (!e)
        return false;
    if (role == CheckRole && index.column() == m_columns.check) {
        m_checkStates.insert(e->absoluteFilePath, value.toBool());
        Q_EMIT dataChanged(index, index);
        // The title buttons are brought up to date before listeners hear that the marks changed.
        updateTitleButtons();
        Q_EMIT sigChecksChanged();
        return true;
    }
    if (role == PlayRole && index.column() == m_columns.play) {
        m_playStates.insert(e->absoluteFilePath, value.toBool());
        Q_EMIT dataChanged(index, index);
        return true;
    }
    return false;
}

void FileSystemModel::setFileList(const QJsonObject &reply, bool isRoot)
{
    beginResetModel();
    m_isRoot = isRoot;
    // The column order changes inside the reset, so the view never pairs the new rows with the old
    // order.
    m_columns = FileColumns::forListing(isRoot);
    m_allFiles.clear();
    m_pageFiles.clear();
    m_checkStates.clear();
    m_playStates.clear();
    m_allChecked = false;
    m_page = 1;
    const QJsonArray data = reply.value(QLatin1String("data")).toArray();
    m_allFiles.reserve(data.size());
    for (const QJsonValue &value : data) {
        const QJsonObject o = value.toObject();
        FileEntry e;
        e.fileName = o.value(QLatin1String("fileName")).toString();
        e.absoluteFilePath = o.value(QLatin1String("absoluteFilePath")).toString();
        e.baseName = o.value(QLatin1String("baseName")).toString();
        e.suffix = o.value(QLatin1String("suffix")).toString();
        e.isDir = o.value(QLatin1String("isDir")).toBool();
        e.size = toInt64(o.value(QLatin1String("size")));
        e.createTime = toInt64(o.value(QLatin1String("createTime")));
        // Documents get a translated kind before the name: with no translation, an srt named "a"
        // is shown as "subtitles_a". Only the shown name changes; the path stays the key.
        if (e.suffix == QLatin1String("srt"))
            e.baseName = tr("subtitles") + QLatin1Char('_') + e.baseName;
        else if (e.suffix == QLatin1String("txt"))
            e.baseName = tr("Doc") + QLatin1Char('_') + e.baseName;
        else if (e.suffix == QLatin1String("pdf"))
            e.baseName = tr("Report") + QLatin1Char('_') + e.baseName;
        if (e.isDir) {
            for (const QJsonValue &f : o.value(QLatin1String("files")).toArray()) {
                if (f.isString())
                    e.files.append(f.toString());
            }
        }
        // Each path gets an entry even while unmarked, because slotDeleteByPath() and
        // setPlayState() use the keys to tell which paths belong to this listing.
        m_checkStates.insert(e.absoluteFilePath, false);
        m_playStates.insert(e.absoluteFilePath, false);
        m_allFiles.append(std::move(e));
    }
    m_pageFiles = m_allFiles.mid(0, FilesPerPage);
    endResetModel();
}

// Empties the listing and its marks; the column order and the root flag stay until the next
// setFileList().
void FileSystemModel::clearFiles()
{
    beginResetModel();
    m_allFiles.clear();
    m_pageFiles.clear();
    m_checkStates.clear();
    m_playStates.clear();
    endResetModel();
}

// Pages count from 1. With 20 entries page 2 starts at entry 9, page 3 holds the last 2, and page
// 4 would start at 27 and comes out empty. Call it only inside a reset, as it replaces the rows.
void FileSystemModel::fillPage()
{
    const int from = (m_page - 1) * FilesPerPage;
    m_pageFiles = from < m_allFiles.size() ? m_allFiles.mid(from, FilesPerPage) : QVector<FileEntry>();
}

void FileSystemModel::slotPageChanged(int currentPage)
{
    beginResetModel();
    // A page number below 1 counts as the first page.
    m_page = qMax(1, currentPage);
    fillPage();
    endResetModel();
}

// Covers all pages of the listing. The order is that of the hash, not that of the rows.
QStringList FileSystemModel::checkedPaths() const
{
    QStringList paths;
    for (auto it = m_checkStates.cbegin(); it != m_checkStates.cend(); ++it) {
        if (it.value())
            paths.append(it.key());
    }
    return paths;
}

// Replaces a checked folder by the files its entry listed, so the result holds file paths only
// from folders and the path itself for a plain file. A folder with no listed files adds nothing.
QStringList FileSystemModel::getCheckFile() const
{
    QStringList files;
    for (const QString &path : checkedPaths()) {
        for (const FileEntry &e : m_allFiles) {
            if (e.absoluteFilePath != path)
                continue;
            if (e.isDir)
                files += e.files;
            else
                files.append(path);
        }
    }
    qDebug() << "FileSystemModel::getCheckFile" << files;
    return files;
}

void FileSystemModel::setPageChecked(bool value)
{
    beginResetModel();
    m_allChecked = value;
    // Only the entries on show are marked; marks on other pages keep their value.
    for (const FileEntry &e : qAsConst(m_pageFiles))
        m_checkStates.insert(e.absoluteFilePath, value);
    endResetModel();
    Q_EMIT sigChecksChanged();
}

void FileSystemModel::uncheckAll()
{
    beginResetModel();
    m_allChecked = false;
    for (auto it = m_checkStates.begin(); it != m_checkStates.end(); ++it)
        it.value() = false;
    endResetModel();
    Q_EMIT sigButtonStatus(false);
    updateTitleButtons();
    Q_EMIT sigChecksChanged();
}

void FileSystemModel::setPlayState(const QString &path, bool isPlay)
{
    // A path outside the current listing is ignored, so a late report for a folder already left
    // adds no stray mark.
    if (!m_playStates.contains(path))
        return;
    beginResetModel();
    m_playStates.insert(path, isPlay);
    endResetModel();
}

// Works out from the marks of all pages what the title buttons may do. One checked pdf gives copy
// and delete but no upload; a pdf and a video together give all three; nothing checked gives none.
// Folders count as media, since they are not documents.
void FileSystemModel::updateTitleButtons()
{
    bool media = false;
    bool document = false;
    QHash<QString, bool> documents;
    for (const FileEntry &e : qAsConst(m_allFiles))
        documents.insert(e.absoluteFilePath, e.isDocument());
    for (auto it = m_checkStates.cbegin(); it != m_checkStates.cend(); ++it) {
        if (!it.value() || it.key().isEmpty())
            continue;
        if (documents.value(it.key()))
            document = true;
        else
            media = true;
    }
    if (media)
        Q_EMIT sigFileTitleBtnStatus(true, true, true);
    else
        Q_EMIT sigFileTitleBtnStatus(document, false, document);
}

// Makes this path the single checked one on all pages, so that checkedPaths() and slotDelete(),
// which work on the marks, then apply to the clicked file alone.
void FileSystemModel::checkOnly(const QString &path)
{
    beginResetModel();
    for (auto it = m_checkStates.begin(); it != m_checkStates.end(); ++it)
        it.value() = false;
    m_checkStates.insert(path, true);
    endResetModel();
    Q_EMIT sigChecksChanged();
}

// Acts on a click that has already passed the delegate. A folder opens from whichever column
// arrives here; a file responds only in its play, copy, upload and remove columns.
void FileSystemModel::onItemClicked(int row, int column)
{
    const FileEntry *e = entryAt(row);
    if (!e)
        return;
    // Copied, because a slot on the signals below may load another listing and free the entry.
    const QString path = e->absoluteFilePath;
    if (e->isDir) {
        qDebug() << "FileSystemModel pathChanged" << path;
        Q_EMIT pathChanged(path);
        return;
    }
    const bool document = e->isDocument();
    if (column == m_columns.play) {
        if (document)
            return;
        const bool isVideo = e->suffix != QLatin1String("wav");
        beginResetModel();
        // The delegate has already flipped this mark, so it is the state wanted now. With A
        // playing, a click on B finds B true, clears A and asks for B to play; a second click on B
        // finds false and asks for it to stop.
        const bool isPlay = m_playStates.value(path);
        for (auto it = m_playStates.begin(); it != m_playStates.end(); ++it)
            it.value() = false;
        m_playStates.insert(path, isPlay);
        endResetModel();
        qDebug() << "FileSystemModel sigVideoPreview" << path << isPlay;
        Q_EMIT sigVideoPreview(path, isPlay, isVideo);
    } else if (column == m_columns.copy) {
        checkOnly(path);
        qDebug() << "FileSystemModel sigCopyFile" << path;
        Q_EMIT sigCopyFile(path);
    } else if (column == m_columns.upload) {
        if (document)
            return;
        checkOnly(path);
        qDebug() << "FileSystemModel sigUploadFile" << path;
        Q_EMIT sigUploadFile(path);
    } else if (column == m_columns.remove) {
        checkOnly(path);
        qDebug() << "FileSystemModel sigDeleteFile" << path;
        Q_EMIT sigDeleteFile(path);
    }
}

// Takes the entries out of the listing and the page but does not refill the page: nine rows less
// two leave seven until the page is set again. The caller must hold the model reset open.
void FileSystemModel::removePaths(const QStringList &paths)
{
    const QSet<QString> gone(paths.cbegin(), paths.cend());
    auto drop = [&gone](QVector<FileEntry> &list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                       [&gone](const FileEntry &e) { return gone.contains(e.absoluteFilePath); }),
            list.end());
    };
    drop(m_allFiles);
    drop(m_pageFiles);
    for (const QString &path : paths)
        m_checkStates.remove(path);
}

void FileSystemModel::slotDelete()
{
    beginResetModel();
    // checkedPaths() returns a list of its own, so removing marks from the hash does not disturb
    // the loop over it.
    removePaths(checkedPaths());
    m_allChecked = false;
    endResetModel();
    Q_EMIT sigButtonStatus(false);
    Q_EMIT sigChecksChanged();
}

// Expects the shape of a listing reply, a "data" array of objects with "absoluteFilePath". Paths
// not in this listing are skipped, and the reset and signals follow even when none is left.
void FileSystemModel::slotDeleteByPath(QJsonObject json)
{
    qDebug() << "FileSystemModel::slotDeleteByPath" << json;
    QStringList paths;
    for (const QJsonValue &v : json.value(QLatin1String("data")).toArray()) {
        const QString path = v.toObject().value(QLatin1String("absoluteFilePath")).toString();
        if (m_checkStates.contains(path))
            paths.append(path);
    }
    beginResetModel();
    removePaths(paths);
    m_allChecked = false;
    endResetModel();
    Q_EMIT sigButtonStatus(false);
    Q_EMIT sigChecksChanged();
}

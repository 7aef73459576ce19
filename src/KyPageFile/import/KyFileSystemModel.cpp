/*
 * Holds the rows of one folder and a map of check states keyed by full path, and paints the rows.
 * setFileList replaces the rows but leaves the map, while clear drops both. A toggle goes from
 * setSelect to setData, which stores the state, reports it through selctedFile and has the row
 * repainted. The delegate lets Qt draw background and check box, then adds icon and name from the
 * model's own roles.
 */
#include "import/KyFileSystemModel.h"

#include "import/KyImportDlgForm.h"
#include "theme/KySvg.h"

#include <QApplication>
#include <QDebug>
#include <QJsonArray>
#include <QPainter>
#include <QPixmap>

KyFileSystemModel::KyFileSystemModel(QObject *parent) : QAbstractListModel(parent)
{
    qRegisterMetaType<ImFileInfo>("ImFileInfo");
}

int KyFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_files.size();
}

QVariant KyFileSystemModel::data(const QModelIndex &index, int role) const
{
    // The display text is withheld on purpose: the base delegate would otherwise draw the name a
    // second time under the one from paintEntry. The row test covers indexes that outlive a
    // shorter listing.
    if (!index.isValid() || index.row() >= m_files.size() || role == Qt::DisplayRole)
        return {};
    const ImFileInfo &f = m_files[index.row()];
    switch (role) {
    case KyImport::ImportFileInfoRole:
        return QVariant::fromValue(f);
    case KyImport::ImportIconRole:
        return KyImport::icon(f.isDir);
    case Qt::AccessibleTextRole: // the painted name, for screen readers
        return f.fileName;
    case Qt::CheckStateRole:
        // An invalid value means that no check box is drawn, as for folders and files that cannot
        // be imported.
        if (f.isDir || !KyImport::isPicture(f.fileName))
            return {};
        // operator[] inserts false for an unknown path, which is why the map is mutable in this
        // const method.
        return m_checkMap[f.absoluteFilePath] ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool KyFileSystemModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (!index.isValid() || index.row() >= m_files.size())
        return false;
    const QString path = m_files[index.row()].absoluteFilePath;
    const int v = value.toInt();
    // Only 0 (unchecked) and 2 (checked) pass; 1, partially checked, is refused.
    if (v != Qt::Unchecked && v != Qt::Checked)
        return false;
    // The state is stored before the signals go out, so a slot that asks the model back sees the
    // new value. The role is not looked at, and neither is the file type; callers test isPicture
    // first.
    m_checkMap[path] = v == Qt::Checked;
    emit selctedFile(path, v == Qt::Checked);
    emit dataChanged(index, index);
    return false;
}

bool KyFileSystemModel::isPicture(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_files.size())
        return false;
    const ImFileInfo &f = m_files[index.row()];
    return !f.isDir && KyImport::isPicture(f.fileName);
}

void KyFileSystemModel::setSelect(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= m_files.size())
        return;
    const bool checked = m_checkMap[m_files[index.row()].absoluteFilePath];
    qDebug() << "KyFileSystemModel::setSelect" << checked;
    // flags() is not overridden, so rows are not user-checkable and Qt does not toggle the box
    // itself. A click on the box therefore flips the state once, through here.
    setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::EditRole);
}

void KyFileSystemModel::setFileList(const QJsonObject &reply)
{
    beginResetModel();
    m_files.clear();
    // A reply without a "data" array leaves the list empty, and an entry without "isDir" counts as
    // a file.
    for (const QJsonValue &v : reply.value(QStringLiteral("data")).toArray()) {
        const QJsonObject o = v.toObject();
        m_files.append(
            {o.value(QStringLiteral("fileName")).toString(), o.value(QStringLiteral("absoluteFilePath")).toString(),
                o.value(QStringLiteral("baseName")).toString(), o.value(QStringLiteral("isDir")).toBool(false)});
    }
    endResetModel();
    for (const ImFileInfo &f : qAsConst(m_files)) {
        // Only new paths are added. A picture checked earlier keeps its true when its folder is
        // listed again; a plain insert would reset it.
        if (!m_checkMap.contains(f.absoluteFilePath))
            m_checkMap.insert(f.absoluteFilePath, false);
    }
}

void KyFileSystemModel::clear()
{
    beginResetModel();
    m_files.clear();
    // No selctedFile is emitted for the dropped checks, so a list that mirrors them has to be
    // emptied by the caller, as KyImportDlg::clear does.
    m_checkMap.clear();
    endResetModel();
}

QString KyFileSystemModel::filePath(const QModelIndex &index) const
{
    return index.isValid() && index.row() < m_files.size() ? m_files[index.row()].absoluteFilePath : QString();
}

bool KyFileSystemModel::isDir(const QModelIndex &index) const
{
    return index.isValid() && index.row() < m_files.size() && m_files[index.row()].isDir;
}

void KyFileItemDelegate::paintEntry(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index, const QString &name, bool isDir)
{
    painter->save();
    QFont font = QApplication::font();
    font.setPixelSize(18);
    painter->setFont(font);
    painter->setPen(QColor(Qt::white));
    // A folder's icon spans 20 to 74 and its name starts at 104. A picture's icon is shifted to 70
    // to 124, leaving room for the check box, and its name starts at 144.
    painter->drawText(option.rect.adjusted(isDir ? 104 : 144, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->restore();
    const QVariant icon = index.data(KyImport::ImportIconRole);
    if (icon.isValid()) {
        const QPixmap pixmap = icon.value<QPixmap>();
        painter->save();
        painter->drawPixmap(option.rect.left() + (isDir ? 20 : 70), option.rect.top() + 10, pixmap);
        painter->restore();
    }
}

void KyFileItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_HasFocus;
    // The base class paints first, because its background would cover the icon and name. The focus
    // flag is cleared above so that no focus frame is drawn.
    QStyledItemDelegate::paint(painter, opt, index);
    const QVariant entry = index.data(KyImport::ImportFileInfoRole);
    if (index.column() == 0 && entry.isValid()) {
        const ImFileInfo f = entry.value<ImFileInfo>();
        paintEntry(painter, opt, index, f.fileName, f.isDir);
    }
}

namespace KyImport {

QPixmap icon(bool isDir)
{
    return KySvg::pixmap(isDir ? QStringLiteral(":/UiFrameworks/images/resources/DirPicture.svg")
                               : QStringLiteral(":/UiFrameworks/images/resources/picture.svg"),
        QSize(54, 54));
}

} // namespace KyImport

#include "transfer/KySelectedListModel.h"

#include "KyLogMask.h"
#include "transfer/KySelectedListDelegate.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {

qint64 toInt64(const QJsonValue &v)
{
    return v.isDouble() ? qint64(v.toDouble()) : 0;
}

} // namespace

KySelectedListModel::KySelectedListModel(QObject *parent) : QAbstractListModel(parent) { }

int KySelectedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_tasks.size();
}

QJsonObject KySelectedListModel::rowObject(const TransferFileInfo &t)
{
    return {
        {QStringLiteral("path"), t.path},
        {QStringLiteral("type"), t.type},
        {QStringLiteral("name"), t.name},
        {QStringLiteral("state"), KyTransfer::stateText(t.state)},
        {QStringLiteral("stateCode"), int(t.state)},
        {QStringLiteral("dVal"), t.dVal},
        {QStringLiteral("byte_count"), double(t.byte_count)},
        {QStringLiteral("byte_uploaded"), double(t.byte_uploaded)},
        {QStringLiteral("index"), t.index},
        {QStringLiteral("md5"), t.md5},
        {QStringLiteral("uploadId"), t.uploadId},
        {QStringLiteral("ctrlType"), t.ctrlType},
        {QStringLiteral("data"), t.data},
    };
}

double KySelectedListModel::fraction(const QJsonObject &row)
{
    const double total = row.value(QStringLiteral("byte_count")).toDouble();
    // A download of unknown length reports -1: fall back to the task's own fraction.
    const double f = total > 0 ? std::fabs(row.value(QStringLiteral("byte_uploaded")).toDouble()) / total
                               : row.value(QStringLiteral("dVal")).toDouble();
    return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0;
}

QVariant KySelectedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tasks.size())
        return {};
    const QJsonObject row = rowObject(m_tasks[index.row()]);
    // What the painted row reads, for screen readers.
    if (role == Qt::AccessibleTextRole) {
        QStringList words{row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("state")).toString(),
            KySelectedListDelegate::percentText(row), KySelectedListDelegate::sizeText(row)};
        words.removeAll(QString());
        return words.join(QStringLiteral(" | "));
    }
    return row;
}

bool KySelectedListModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (index.row() >= m_tasks.size())
        return false;
    const QJsonObject o = value.toJsonObject();
    TransferFileInfo t;
    t.path = o.value(QStringLiteral("path")).toString();
    t.type = o.value(QStringLiteral("type")).toString();
    t.name = o.value(QStringLiteral("name")).toString();
    t.byte_count = toInt64(o.value(QStringLiteral("byte_count")));
    t.byte_uploaded = toInt64(o.value(QStringLiteral("byte_uploaded")));
    t.index = o.value(QStringLiteral("index")).toInt(1);
    t.md5 = o.value(QStringLiteral("md5")).toString();
    t.uploadId = o.value(QStringLiteral("uploadId")).toString();
    t.ctrlType = o.value(QStringLiteral("ctrlType")).toString();
    t.data = o.value(QStringLiteral("data")).toObject();
    m_tasks.append(t);
    return true;
}

bool KySelectedListModel::contains(const QString &path) const
{
    return std::any_of(m_tasks.begin(), m_tasks.end(), [&](const TransferFileInfo &t) { return t.path == path; });
}

void KySelectedListModel::clearTasks()
{
    beginResetModel();
    m_tasks.clear();
    endResetModel();
}

void KySelectedListModel::removeAt(int row)
{
    beginResetModel();
    m_tasks.removeAt(row);
    endResetModel();
    emit sigAllFileSuccess(m_tasks.isEmpty());
}

void KySelectedListModel::removeByPath(const QString &path)
{
    for (int i = 0; i < m_tasks.size(); ++i) {
        if (m_tasks[i].path == path) {
            removeAt(i);
            return;
        }
    }
}

void KySelectedListModel::removeFinished(const QString &path)
{
    for (int i = m_tasks.size() - 1; i >= 0; --i) {
        if (m_tasks[i].path == path) {
            removeAt(i);
            return;
        }
    }
}

void KySelectedListModel::setState(int row, KyTransferState state)
{
    m_tasks[row].state = state;
    emit dataChanged(index(row), index(row));
}

void KySelectedListModel::markFailed(const QString &path)
{
    for (int i = 0; i < m_tasks.size(); ++i) {
        if (m_tasks[i].path == path)
            setState(i, KyTransferState::Failed);
    }
}

void KySelectedListModel::uploadFailed(const QString &path)
{
    qInfo() << "KySelectedListModel::uploadFailed" << path;
    markFailed(path);
}

void KySelectedListModel::copyFileFailed(const QJsonObject &disk)
{
    qInfo() << "KySelectedListModel::copyFileFailed" << KyLogMask::safe(disk);
    const QString mount = disk.value(QStringLiteral("mountpath")).toString();
    // No mount path names no drive; otherwise the target must lie on the drive itself,
    // so /media/usb1 does not claim /media/usb10.
    if (mount.isEmpty())
        return;
    const QString prefix = mount.endsWith(QLatin1Char('/')) ? mount : mount + QLatin1Char('/');
    for (int i = 0; i < m_tasks.size(); ++i) {
        const QString &to = m_tasks[i].toPath;
        if (to == mount || to.startsWith(prefix))
            setState(i, KyTransferState::Failed);
    }
}

void KySelectedListModel::setPauseState(const QString &path, bool isPause)
{
    for (int i = 0; i < m_tasks.size(); ++i) {
        if (m_tasks[i].path == path) {
            setState(i, isPause ? KyTransferState::Waiting : KyTransferState::Uploading);
            return;
        }
    }
}

void KySelectedListModel::setAllPaused(bool bPause)
{
    for (int i = 0; i < m_tasks.size(); ++i)
        setState(i, bPause ? KyTransferState::Paused : KyTransferState::Waiting);
}

void KySelectedListModel::addOrUpdate(const TransferFileInfo &record, bool byToPath)
{
    emit sigAllFileSuccess(false);
    auto it = std::find_if(m_tasks.begin(), m_tasks.end(),
        [&](const TransferFileInfo &t) { return byToPath ? t.toPath == record.toPath : t.path == record.path; });
    beginResetModel();
    if (it == m_tasks.end()) {
        m_tasks.append(record);
    } else {
        it->type = record.type;
        it->name = record.name;
        it->byte_count = record.byte_count;
        it->index = record.index;
        it->md5 = record.md5;
        it->uploadId = record.uploadId;
        it->state = record.state;
        it->ctrlType = record.ctrlType;
        it->data = record.data;
        if (byToPath || record.byte_uploaded >= it->byte_uploaded)
            it->byte_uploaded = record.byte_uploaded;
    }
    endResetModel();
    emit sigAllFileSuccess(m_tasks.isEmpty());
}

void KySelectedListModel::addOrUpdateByPath(const TransferFileInfo &record)
{
    addOrUpdate(record, false);
}

void KySelectedListModel::addOrUpdateByToPath(const TransferFileInfo &record)
{
    addOrUpdate(record, true);
}

void KySelectedListModel::updateTask(const QJsonObject &o)
{
    const QString path = o.value(QStringLiteral("path")).toString();
    for (int i = 0; i < m_tasks.size(); ++i) {
        TransferFileInfo &t = m_tasks[i];
        // A disc task waiting for its cancel takes no more progress.
        if (t.path != path || t.state == KyTransferState::WaitCancel)
            continue;
        t.state = KyTransferState(o.value(QStringLiteral("stateCode")).toInt());
        t.dVal = o.value(QStringLiteral("dVal")).toDouble();
        t.byte_count = toInt64(o.value(QStringLiteral("byte_count")));
        t.byte_uploaded = toInt64(o.value(QStringLiteral("byte_uploaded")));
        t.ctrlType = o.value(QStringLiteral("ctrlType")).toString();
        t.data = o.value(QStringLiteral("data")).toObject();
        emit dataChanged(index(i), index(i));
        return;
    }
}

#pragma once

#include "transfer/TransferFileInfo.h"

#include <QAbstractListModel>
#include <QJsonObject>
#include <QVector>

// The tasks of one transfer list, each handed to the view as one JSON object (any role).
// Rows are appended and never reordered; additions and removals reset the model.
class KySelectedListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit KySelectedListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    static QJsonObject rowObject(const TransferFileInfo &task);
    // Share of the task that is done, 0..1: bytes when the total is known, else "dVal".
    static double fraction(const QJsonObject &row);

    bool contains(const QString &path) const;
    void clearTasks();
    void removeByPath(const QString &path);
    void removeFinished(const QString &path);
    void markFailed(const QString &path);
    void uploadFailed(const QString &path);
    void copyFileFailed(const QJsonObject &disk);
    void setPauseState(const QString &path, bool isPause);
    void setAllPaused(bool bPause);
    void addOrUpdateByPath(const TransferFileInfo &record);
    void addOrUpdateByToPath(const TransferFileInfo &record);
    // object: "path", "stateCode", "dVal", "byte_count", "byte_uploaded", "ctrlType", "data".
    void updateTask(const QJsonObject &object);

    const QVector<TransferFileInfo> &tasks() const { return m_tasks; }

Q_SIGNALS:
    void sigAllFileSuccess(bool bTrue);

private:
    void setState(int row, KyTransferState state);
    void addOrUpdate(const TransferFileInfo &record, bool byToPath);
    void removeAt(int row);

    QVector<TransferFileInfo> m_tasks;
};

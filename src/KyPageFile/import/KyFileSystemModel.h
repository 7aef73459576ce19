#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QStyledItemDelegate>

// One entry of an appliance drive's listing.
struct ImFileInfo
{
    QString fileName;
    QString absoluteFilePath;
    QString baseName;
    bool isDir = true;
};
Q_DECLARE_METATYPE(ImFileInfo)

// One folder listing of an appliance drive, and the check state of every picture seen since
// the last clear (so a picture stays checked when the user comes back to its folder).
class KyFileSystemModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit KyFileSystemModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void setSelect(const QModelIndex &index);
    void setFileList(const QJsonObject &reply);
    void clear();
    QString filePath(const QModelIndex &index) const;
    bool isDir(const QModelIndex &index) const;
    // Only pictures can be chosen.
    bool isPicture(const QModelIndex &index) const;

Q_SIGNALS:
    void selctedFile(QString file, bool isSelected);

private:
    QList<ImFileInfo> m_files;
    mutable QMap<QString, bool> m_checkMap;
};

// Paints a row's icon and name over the standard item (background, check box).
class KyFileItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The row's name and whether it is a folder, from either dialog's entry record.
    static void paintEntry(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
        const QString &name, bool isDir);
};

#pragma once

#include <QStyledItemDelegate>

class FileSystemModel;
struct FileEntry;

// Paints every cell of the file grid and turns a release on a cell into a click.
class FileItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FileItemDelegate(FileSystemModel *model, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // "%1 KB", "%1 MB" or "%1 GB" with two decimals.
    static QString sizeText(qint64 bytes);

Q_SIGNALS:
    void itemClicked(int row, int column);

private:
    void paintName(QPainter *painter, const QRect &r, const QModelIndex &index) const;
    // Where a row's name is drawn in its cell; a folder's time follows right of it.
    static QRect nameArea(const QRect &cell, const FileEntry &e);
    void paintTime(QPainter *painter, const QRect &nameRect, const QModelIndex &index) const;

    FileSystemModel *m_model;
};

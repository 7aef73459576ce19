#pragma once

#include "home/KyClassInfo.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QMap>
#include <QStyledItemDelegate>

// The day's classes (not ended, a separator with the ended count, ended) or the permanent ones.
class ItemModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setTodayList(const QList<YYInfo> &list, bool ended);
    void setForeverList(const QList<YJInfo> &list);
    void setMode(int mode);
    int mode() const { return m_mode; }
    bool isEmpty() const;

private:
    QList<YYInfo> m_noEnd;
    QList<YYInfo> m_end;
    QList<YJInfo> m_forever;
    int m_mode = 0;
};

class ItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setMode(int mode) { m_mode = mode; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QRect buttonRect(int row) const { return m_buttonRects.value(row); }
    QRect qrRect(int row) const { return m_qrRects.value(row); }

Q_SIGNALS:
    void infoClicked(QModelIndex index);
    void qrcodeClicked(QModelIndex index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    void paintTodayCard(QPainter *painter, const QRect &r, const QModelIndex &index) const;
    void paintForeverCard(QPainter *painter, const QRect &r, const QModelIndex &index) const;

    int m_mode = 0;
    QPersistentModelIndex m_pressedIndex;
    QRect m_pressedRect; // the rectangle the press landed in
    bool m_pressedOnQr = false;
    mutable QMap<int, QRect> m_buttonRects;
    mutable QMap<int, QRect> m_qrRects;
};

class InfoListView : public QListView
{
    Q_OBJECT
public:
    explicit InfoListView(QWidget *parent = nullptr);

    void setTodayList(const QList<YYInfo> &list, bool ended);
    void setForeverList(const QList<YJInfo> &list);
    void setListMode(int mode);
    ItemModel *itemModel() const { return m_model; }
    ItemDelegate *itemDelegate() const { return m_delegate; }

Q_SIGNALS:
    void infoClickedYY(YYInfo::InfoType type, QString id);
    void showQRCodeYY(YYInfo::InfoType type, QString id);
    void infoClickedYJ(YJInfo::InfoType type, QString id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ItemModel *m_model;
    ItemDelegate *m_delegate;
};

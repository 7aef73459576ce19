#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStyledItemDelegate>
#include <memory>
#include <vector>

class QSvgRenderer;

// One row of a zone list.
struct KyPageZoneInfo
{
    QString name;
    bool selected = false;
    bool hasSub = false; // a region with cities: an arrow is drawn
};
Q_DECLARE_METATYPE(const KyPageZoneInfo *)

// The rows of one zone list; every change is published as a model change.
class KyPageZoneInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void appendItem(const KyPageZoneInfo &item);
    void clear();
    int indexOf(const QString &name) const;
    void setSelected(const QString &name);
    const KyPageZoneInfo *item(int row) const;

private:
    std::vector<std::unique_ptr<KyPageZoneInfo>> m_items;
};

// Paints a zone row and turns a tap (not a drag) into sigSelect.
class KyPageZoneInfoDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KyPageZoneInfoDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    struct Rects
    {
        QRect background, text, arrow;
    };
    Rects itemRects(const QRect &option) const;
    // The text a row draws in its rect: the name, broken after its last slash where it does
    // not fit on one line, and elided only where a line still does not fit.
    QString shownText(const KyPageZoneInfo &item, const QRect &option) const;
    QRect shownRect(const KyPageZoneInfo &item, const QRect &option) const;
    QFont font() const;

Q_SIGNALS:
    void sigSelect(QString zoneId);

private:
    bool m_moved = false;
    double m_scale = 1.0;
    QSvgRenderer *m_arrow = nullptr;
    QSvgRenderer *m_arrowSelect = nullptr;
};

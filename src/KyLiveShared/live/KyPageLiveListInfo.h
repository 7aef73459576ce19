#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QStyledItemDelegate>
#include <QVector>

// One card of the live list.
struct KyLiveListItem
{
    QString picturePath;
    QString teacher;
    QString timeText;
    QString liveName;
    QString subjectName;
    QJsonObject live;
};

// The cards of one day; each row's display data is the address of its record.
class KyPageLiveListInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit KyPageLiveListInfoModel(QObject *parent = nullptr);
    ~KyPageLiveListInfoModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void appendItem(KyLiveListItem *item);
    void clear();

private:
    QVector<KyLiveListItem *> m_items;
};

// Paints a card and turns a tap (never a scrolling drag) into the start of its live.
class KyPageLiveListInfoDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Rects
    {
        QRect card, picture, title, teacher, subject, time, button;
    };

    explicit KyPageLiveListInfoDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
    void setItemSize(const QSize &wanted);
    Rects itemRects(const QRect &r) const;
    // "--" for no subject; else the name, elided only where the subject column ends.
    static QString subjectText(const QFontMetrics &metrics, const QString &name, int width);

Q_SIGNALS:
    void sigBeginLive(bool isStart, QJsonObject data);

private:
    static KyLiveListItem *item(const QModelIndex &index);

    QSize m_base{526, 144};
    double m_scale = 1.0;
    bool m_moved = false;
};

#pragma once

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QListView;
class QPushButton;

// The segments of a path, split on the native separator with empty parts kept.
class StringListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void setPath(const QString &path);
    const QStringList &segments() const { return m_segments; }

public Q_SLOTS:
    // Keeps the segments up to index and reports the path they make, ending in a separator.
    void indexChanged(int index);

Q_SIGNALS:
    void pathChanged(QString path);
    void sizeHintChanged(QList<QSize> sizes);

private:
    void announceSizes();
    QStringList m_segments;
};

// Paints the segments, collapses the leading ones that do not fit, and reports taps.
class PathItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit PathItemDelegate(QListView *view, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
    int firstFitted() const { return m_firstFitted; }

public Q_SLOTS:
    void onSizeHintChanged(QList<QSize> lsSize);

Q_SIGNALS:
    void itemClicked(int index);

private:
    QList<QSize> m_sizes;
    QListView *m_view;
    int m_firstFitted = 0;
};

// The path bar of the picture import dialogs: a level-up button and the trail of segments.
class BreadcrumbsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BreadcrumbsWidget(QWidget *parent = nullptr);

    void setPath(const QString &path, bool showTrail);
    void setMinLevel(int level);
    QPushButton *levelUpButton() const { return m_levelUp; }
    StringListModel *model() const { return m_model; }

Q_SIGNALS:
    void pathChanged(QString path);

private:
    QPushButton *m_levelUp;
    QListView *m_view;
    StringListModel *m_model;
    PathItemDelegate *m_delegate;
    int m_minLevel = 1;
    quint64 m_pathGeneration = 0;
};

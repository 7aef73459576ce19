#pragma once

#include <QJsonObject>
#include <QStyledItemDelegate>

// Paints a transfer row (icon, name, progress, size or burn speed, state, pause/start and
// cancel) and turns presses on the two buttons into signals.
class KySelectedListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KySelectedListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // The texts a row shows, for painting and for tests.
    static QString kindOfType(const QString &type);
    static QString iconOf(const QString &type);
    static QString sizeText(const QJsonObject &row);
    static QString percentText(const QJsonObject &row);
    static bool hasPauseButton(const QJsonObject &row);

Q_SIGNALS:
    void btnClicked(int index, QJsonObject data);
    void sigReset(int index, QJsonObject data);

private:
    void paintRow(QPainter *painter, const QRect &r, const QJsonObject &row) const;
};

#pragma once

#include <QCache>
#include <QPixmap>
#include <QRect>
#include <QStyledItemDelegate>
#include <QVariantMap>

class QListView;

// Paints a participant's row (avatar, terminal, name, tag, stage, microphone and camera, or
// the remove action in manage mode) and turns taps on those icons into status requests.
// The lecturer may act on every other row; a member only on its own microphone and camera.
class KyUserListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KyUserListDelegate(QListView *parent);

    void setCurrentUserInfo(const QVariantMap &map);
    void setManageMode(bool manage);
    bool manageMode() const { return m_manageMode; }
    void setScale(double scale) { m_scale = scale; }
    double scale() const { return m_scale; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // The tap areas of a row, at fixed design offsets from its right edge.
    enum class Area {
        Stage,
        Mic,
        Camera,
        Remove,
    };
    QRect hitArea(Area area, const QRect &row) const;
    // The tip a position in a row would show; empty for none.
    QString tipAt(const QPoint &pos, const QStyleOptionViewItem &option, const QModelIndex &index) const;

Q_SIGNALS:
    void updateUserStatus(int type, bool enabled, QString userId, QString streamId);
    void updateUserStatus(int type, bool enabled, QString userId);

private:
    bool isMe(const QString &userId) const { return !m_currentUserId.isEmpty() && m_currentUserId == userId; }
    QPixmap avatar(const QByteArray &picture, const QSize &size, qreal ratio) const;
    // Where the row's icons (or its remove action) begin: the name and tag end short of it.
    int iconsLeft(const QRect &row, bool me, int role) const;

    double m_scale = 1.0;
    int m_mouseX = 0;
    int m_mouseY = 0;
    QRect m_stageRect;
    QRect m_micRect;
    QRect m_cameraRect;
    bool m_mayManage = true;
    bool m_manageMode = false;
    QVariantMap m_currentUser;
    QString m_currentUserId;
    // Round avatars as painted, by picture and size: a scroll repaints only from here.
    mutable QCache<QString, QPixmap> m_avatars{400};
};

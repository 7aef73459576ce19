#pragma once

#include <QAbstractListModel>
#include <QMetaType>
#include <QStyledItemDelegate>
#include <QVariantMap>
#include <memory>
#include <vector>

// One interactive room of a room list.
struct RoomItem
{
    QString roomName;
    QString roomId; // the platform's textual id
    quint32 number = 0;
    int mode = 1;
    int role = 2; // 1 lecturer
    bool needPassword = false;
    bool owner = false;

    // From a room-list entry of the platform.
    static RoomItem fromEntry(const QVariantMap &entry);
};

// The rows of one of the platform's room lists, one per room id.
class RoomModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles {
        RoomNameRole = Qt::UserRole + 1,
        RoomIdRole,
        NumberRole,
        ModeRole,
        RoleRole,
        NeedPasswordRole,
        OwnerRole,
    };
    using QAbstractListModel::QAbstractListModel;

    // A room already listed by its id is not added again.
    void addRoom(const RoomItem &item);
    void clear();
    int count() const { return int(m_rows.size()); }
    const RoomItem &at(int row) const { return *m_rows.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<std::unique_ptr<RoomItem>> m_rows;
};

// A room item as it travels in queued signals.
struct ClassRoomStruct
{
    QString roomName;
    QString roomId;
    QString number;
    bool needPassword = false;
    QString lecturer;
    bool owner = false;
    QString mode;
    QString role;
};
Q_DECLARE_METATYPE(ClassRoomStruct)

// The delegate a room list's front end would use to offer entering and deleting a room.
class KyClassroomDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

Q_SIGNALS:
    void sigEnterRoom(ClassRoomStruct item);
    void sigDeleteRoom(ClassRoomStruct item);
};

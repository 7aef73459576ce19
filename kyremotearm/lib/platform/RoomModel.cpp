/*
 * Turns the platform's room entries into rows that Qt views can show. fromEntry() converts one
 * entry, addRoom() appends it, and data() hands out its fields by role. Each change emits
 * countChanged after the model's own notifications, when the rows are final.
 */
#include "RoomModel.h"

namespace {
// The variable exists only to run the registration at start-up, which queued signals need to carry
// this type.
[[maybe_unused]] const int registered = qRegisterMetaType<ClassRoomStruct>("ClassRoomStruct");
}

RoomItem RoomItem::fromEntry(const QVariantMap &entry)
{
    RoomItem item;
    item.roomName = entry.value(QStringLiteral("roomName")).toString();
    item.roomId = entry.value(QStringLiteral("roomId")).toString();
    item.number = entry.value(QStringLiteral("id")).toUInt();
    // The default of 1 applies only to a missing key; a value that is not a number gives 0.
    item.mode = entry.value(QStringLiteral("rooMode"), 1).toInt();
    const QString role = entry.value(QStringLiteral("role")).toString();
    // The role text may list several roles: "owner,lecture" gives role 1 and sets owner as well.
    item.role = role.contains(QLatin1String("lecture")) ? 1 : 2;
    item.owner = role.contains(QLatin1String("owner"));
    item.needPassword = entry.value(QStringLiteral("isNeedPass")).toString() == QLatin1String("needPass");
    return item;
}

void RoomModel::addRoom(const RoomItem &item)
{
    for (const auto &row : m_rows)
        if (row->roomId == item.roomId)
            return;
    // Views must be told before the row exists. With 3 rows, the new one is first and last at
    // index 3.
    beginInsertRows({}, count(), count());
    m_rows.push_back(std::make_unique<RoomItem>(item));
    endInsertRows();
    Q_EMIT countChanged();
}

void RoomModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    Q_EMIT countChanged();
}

int RoomModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RoomModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const RoomItem &item = at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case RoomNameRole:
        return item.roomName;
    case RoomIdRole:
        return item.roomId;
    case NumberRole:
        return item.number;
    case ModeRole:
        return item.mode;
    case RoleRole:
        return item.role;
    case NeedPasswordRole:
        return item.needPassword;
    case OwnerRole:
        return item.owner;
    default:
        return {};
    }
}

QHash<int, QByteArray> RoomModel::roleNames() const
{
    return {{RoomNameRole, "roomName"}, {RoomIdRole, "roomId"}, {NumberRole, "number"}, {ModeRole, "mode"},
        {RoleRole, "role"}, {NeedPasswordRole, "needPassword"}, {OwnerRole, "owner"}};
}

/*
 * Keeps the participants as a list of key-value records and serves them to views by role, with a
 * hash from user id to row for quick lookup. The list and the hash must change together, because
 * every update, removal and picture delivery finds its row through the hash. Adding a user also
 * asks for the avatar; the answer comes back through onDownloadPic, which stores the bytes in the
 * record of each user who waited for that address and is still present.
 */
#include "OnlineUser/KyUserBaseModel.h"

#include "HttpSession/KyClassRecordHttpSession.h"

namespace {
const QString UserId = QStringLiteral("userId");
const QString HeadImg = QStringLiteral("headImg");
// Holds the downloaded picture bytes, while headImg holds the address they came from. The spelling
// is the actual key, so readers and writers go through this constant.
const QString LocalHeadImg = QStringLiteral("loaclHeadImg");

// The user-map key behind each role; empty for the roles that always read invalid.
QString keyOf(int role)
{
    switch (role) {
    case KyUserBaseModel::NameRole:
        return QStringLiteral("name");
    case KyUserBaseModel::UserIdRole:
        return UserId;
    case KyUserBaseModel::PlatformRole:
        return QStringLiteral("platform");
    case KyUserBaseModel::HandRole:
        return QStringLiteral("hand");
    case KyUserBaseModel::MicRole:
        return QStringLiteral("audio");
    case KyUserBaseModel::VideoRole:
        return QStringLiteral("video");
    case KyUserBaseModel::PrivilegeRole:
        return QStringLiteral("privilege");
    case KyUserBaseModel::UserRoleRole:
        return QStringLiteral("role");
    case KyUserBaseModel::StageRole:
        return QStringLiteral("stage");
    case KyUserBaseModel::MuteVideoRole:
        return QStringLiteral("muteVideo");
    case KyUserBaseModel::MuteAudioRole:
        return QStringLiteral("muteAudio");
    case KyUserBaseModel::HeadImgRole:
        return LocalHeadImg;
    case KyUserBaseModel::DeviceTypeRole:
        return QStringLiteral("deviceType");
    // GagRole and KickRole end here, as do Qt's own roles such as the display role.
    default:
        return {};
    }
}
} // namespace

KyUserBaseModel::KyUserBaseModel(QObject *parent) : QAbstractListModel(parent) { }

int KyUserBaseModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent must report 0 rows.
    return parent.isValid() ? 0 : m_users.size();
}

QVariant KyUserBaseModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_users.size())
        return {};
    if (role == Qt::AccessibleTextRole)
        return spoken(m_users.at(index.row()).toMap());
    const QString key = keyOf(role);
    if (key.isEmpty())
        return {};
    return m_users.at(index.row()).toMap().value(key);
}

QString KyUserBaseModel::spoken(const QVariantMap &user)
{
    QStringList words{user.value(QStringLiteral("name")).toString()};
    if (user.value(QStringLiteral("role")).toInt() == 1)
        words << tr("teacher");
    if (user.value(QStringLiteral("stage")).toBool())
        words << tr("on stage");
    // The mute flag wins over the device state: with muteAudio and audio both true the row reads
    // "microphone muted".
    words << (user.value(QStringLiteral("muteAudio")).toBool()
            ? tr("microphone muted")
            : (user.value(QStringLiteral("audio")).toBool() ? tr("microphone on") : tr("microphone off")));
    words << (user.value(QStringLiteral("muteVideo")).toBool()
            ? tr("camera disabled")
            : (user.value(QStringLiteral("video")).toBool() ? tr("camera on") : tr("camera off")));
    return words.join(QStringLiteral(", "));
}

int KyUserBaseModel::find(const QString &userId) const
{
    // -1 stands for an unknown user; callers test for it before they index the list.
    return m_rows.value(userId, -1);
}

void KyUserBaseModel::requestAvatar(const QVariantMap &user)
{
    const QString url = user.value(HeadImg).toString();
    if (url.isEmpty())
        return;
    QSet<QString> &waiting = m_pending[url];
    // Must be read before the insert below, after which the set is never empty and no download
    // would ever start.
    const bool asked = !waiting.isEmpty();
    waiting.insert(user.value(UserId).toString());
    // One download serves everybody who shows this picture.
    if (!asked)
        KyClassRecordHttpSession::getInstance()->downloadPic(url);
}

void KyUserBaseModel::addUser(QVariantMap map)
{
    const QString userId = map.value(UserId).toString();
    // A user who is already listed keeps the old record; changes go through updateUser.
    if (find(userId) >= 0)
        return;
    beginInsertRows({}, m_users.size(), m_users.size());
    requestAvatar(map);
    // The size is taken before the append, so it is the new user's row: with three users present,
    // rows 0 to 2, the fourth is stored as 3.
    m_rows.insert(userId, m_users.size());
    m_users.append(map);
    endInsertRows();
}

void KyUserBaseModel::userList(QVariantList list)
{
    // One reset covers the whole batch instead of a signal per row. The list adds to the rows
    // already held, and ids already known, including repeats within the list, are skipped.
    beginResetModel();
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        const QString userId = map.value(UserId).toString();
        if (find(userId) >= 0)
            continue;
        requestAvatar(map);
        m_rows.insert(userId, m_users.size());
        m_users.append(map);
    }
    endResetModel();
}

void KyUserBaseModel::removeUser(QString userId)
{
    const int row = find(userId);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_users.removeAt(row);
    m_rows.remove(userId);
    // Rows behind the gap move up by one. Removing row 1 of four turns 2 into 1 and 3 into 2;
    // without this the hash would point at the wrong users.
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it)
        if (it.value() > row)
            --it.value();
    endRemoveRows();
}

void KyUserBaseModel::updateUser(QVariantMap map)
{
    const int row = find(map.value(UserId).toString());
    if (row < 0)
        return;
    // The picture is kept from the stored record, since it is added here after a download. If none
    // is stored yet, one in the incoming record is dropped.
    const QVariant picture = m_users.at(row).toMap().value(LocalHeadImg);
    if (picture.isValid())
        map.insert(LocalHeadImg, picture);
    else
        map.remove(LocalHeadImg);
    m_users[row] = map;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed);
}

void KyUserBaseModel::userClear()
{
    beginResetModel();
    // Forgetting the waiting addresses makes onDownloadPic ignore pictures that arrive after the
    // clear.
    m_pending.clear();
    m_users.clear();
    m_rows.clear();
    endResetModel();
}

void KyUserBaseModel::onDownloadPic(const QString &url, const QByteArray &data)
{
    const auto waiting = m_pending.find(url);
    if (waiting == m_pending.end())
        return;
    // Copied out because the erase below invalidates the iterator. With the entry gone, the same
    // address can be requested again later.
    const QSet<QString> users = waiting.value();
    m_pending.erase(waiting);
    for (const QString &userId : users) {
        const int row = find(userId);
        // The user left while the picture was on its way.
        if (row < 0)
            continue;
        // toMap returns a copy, so the changed record has to be written back to the list.
        QVariantMap map = m_users.at(row).toMap();
        map.insert(LocalHeadImg, data);
        m_users[row] = map;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    }
}

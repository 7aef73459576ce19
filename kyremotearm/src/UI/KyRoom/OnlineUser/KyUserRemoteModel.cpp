/*
 * Orders and filters the room's participants for display, while a source model it owns holds them.
 * The bridge's signals go straight to that source model, and this proxy reads it back through its
 * roles. lessThan settles the order and filterAcceptsRow the visible names; both work on source
 * rows, not on the rows shown.
 */
#include "OnlineUser/KyUserRemoteModel.h"

#include "HttpSession/KyClassRecordHttpSession.h"
#include "OnlineUser/KyUserBaseModel.h"
#include "kybridgesocket.h"

KyUserRemoteModel::KyUserRemoteModel(QObject *parent) : QSortFilterProxyModel(parent), m_base(new KyUserBaseModel(this))
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    // Queued, so user changes run later from the receiver's event loop instead of inside the
    // bridge's emit, in the order they were sent.
    connect(bridge, &KyBridgeSocket::userAdd, m_base, &KyUserBaseModel::addUser, Qt::QueuedConnection);
    connect(bridge, &KyBridgeSocket::userRemove, m_base, &KyUserBaseModel::removeUser, Qt::QueuedConnection);
    connect(bridge, &KyBridgeSocket::userUpdate, m_base, &KyUserBaseModel::updateUser, Qt::QueuedConnection);
    connect(bridge, &KyBridgeSocket::userClear, m_base, &KyUserBaseModel::userClear, Qt::QueuedConnection);
    connect(bridge, &KyBridgeSocket::userList, m_base, &KyUserBaseModel::userList, Qt::QueuedConnection);
    connect(KyClassRecordHttpSession::getInstance(), &KyClassRecordHttpSession::signalDownloadPic, m_base,
        &KyUserBaseModel::onDownloadPic);
    // A live order needs both calls: sort() picks the column and turns sorting on, and the dynamic
    // flag sorts and filters again when source data changes.
    setDynamicSortFilter(true);
    setSourceModel(m_base);
    sort(0, Qt::AscendingOrder);
}

QHash<int, QByteArray> KyUserRemoteModel::roleNames() const
{
    return {
        {KyUserBaseModel::NameRole, "name"},
        {KyUserBaseModel::UserIdRole, "userid"},
        {KyUserBaseModel::PlatformRole, "platform"},
        {KyUserBaseModel::HandRole, "hand"},
        {KyUserBaseModel::MicRole, "mic"},
        {KyUserBaseModel::VideoRole, "video"},
        {KyUserBaseModel::PrivilegeRole, "privilege"},
        {KyUserBaseModel::GagRole, "gag"},
        {KyUserBaseModel::KickRole, "kick"},
        {KyUserBaseModel::UserRoleRole, "userRole"},
        {KyUserBaseModel::HeadImgRole, "headImg"},
        {KyUserBaseModel::DeviceTypeRole, "deviceType"},
    };
}

QVariant KyUserRemoteModel::data(const QModelIndex &index, int role) const
{
    return m_base->data(mapToSource(index), role);
}

void KyUserRemoteModel::setFilterText(const QString &text)
{
    m_filterText = text;
    // The text is not part of the source data, so a change to it must trigger the filtering by
    // hand.
    invalidateFilter();
}

void KyUserRemoteModel::clearUsers()
{
    m_base->userClear();
}

bool KyUserRemoteModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!left.isValid() || !right.isValid())
        return false;
    const int leftRole = m_base->data(left, KyUserBaseModel::UserRoleRole).toInt();
    const int rightRole = m_base->data(right, KyUserBaseModel::UserRoleRole).toInt();
    // Only role 1 goes ahead of other roles; two different roles without a 1 fall through to the
    // stage test. Left role 2 against right role 1 gives false, so the right row comes first.
    if (leftRole != rightRole) {
        if (leftRole == 1)
            return true;
        if (rightRole == 1)
            return false;
    }
    const bool leftStage = m_base->data(left, KyUserBaseModel::StageRole).toBool();
    const bool rightStage = m_base->data(right, KyUserBaseModel::StageRole).toBool();
    // Rows with equal stage states keep their source order.
    if (leftStage == rightStage)
        return left.row() < right.row();
    return leftStage;
}

bool KyUserRemoteModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterText.isEmpty())
        return true;
    return m_base->data(m_base->index(sourceRow, 0, sourceParent), KyUserBaseModel::NameRole)
        .toString()
        .contains(m_filterText, Qt::CaseInsensitive);
}

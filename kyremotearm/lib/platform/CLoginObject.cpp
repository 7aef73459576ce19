#include "CLoginObject.h"

#include "COption.h"
#include "KyCredentialStore.h"
#include "NetworkBase.h"
#include "kybridgesocket.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>

namespace {
const QString Group = QStringLiteral("UserInfo");
NetworkBase *net()
{
    return NetworkBase::instance();
}
} // namespace

CLoginObject *CLoginObject::instance()
{
    static CLoginObject object;
    return &object;
}

CLoginObject::CLoginObject() : m_credentials(KyCredentialStore::system())
{
    connect(net(), &NetworkBase::loginResult, this, &CLoginObject::onLoginResult);
    connect(net(), &NetworkBase::resgisterResult, this, &CLoginObject::onResgisterResult);
    connect(net(), &NetworkBase::getReCodeResult, this, &CLoginObject::onGetReCodeResult);
    connect(net(), &NetworkBase::getFCodeResult, this, &CLoginObject::onGetFCodeResult);
    // As the platform's client has it: a password change answers through the info slot, and a
    // nickname change has no result of its own.
    connect(net(), &NetworkBase::changePassResult, this, &CLoginObject::onChangeInfoResult);
    connect(net(), &NetworkBase::createRoomResult, this, &CLoginObject::onCreateRoomResult);
    connect(net(), &NetworkBase::deleteRoomResult, this, &CLoginObject::onDeleteRoomResult);
    connect(net(), &NetworkBase::deleteRoomFollowResult, this, &CLoginObject::onDeleteRoomFollowResult);
    connect(net(), &NetworkBase::roomListResult, this, &CLoginObject::onRoomListResult);
    connect(net(), &NetworkBase::roomListSResult, this, &CLoginObject::onRoomListSResult);
    connect(net(), &NetworkBase::joinRoomResult, this, &CLoginObject::onJoinRoomResult);
    reload(COption::settingsFilePath(QString()));
    connect(KyBridgeSocket::getInstance(), &KyBridgeSocket::serverInfo, this, &CLoginObject::onServerInfo,
        Qt::QueuedConnection);
}

CLoginObject::~CLoginObject() = default;

void CLoginObject::setCredentialStore(std::unique_ptr<KyCredentialStore> store)
{
    m_credentials = std::move(store);
}

void CLoginObject::reload(const QString &settingsPath)
{
    delete m_settings;
    m_settings = new COption(settingsPath, this);
    m_userName = m_settings->value(Group, QStringLiteral("account")).toString();
    m_remember = m_settings->value(Group, QStringLiteral("rem")).toBool();
    m_rememberedPassword.clear();
    // An older file kept the password itself: it moves to the credential store.
    const QString old = m_settings->value(Group, QStringLiteral("passwd")).toString();
    if (!old.isEmpty()) {
        m_credentials->write(m_userName, old);
        m_settings->setValue(Group, QStringLiteral("passwd"), QString());
    }
    if (m_userName.isEmpty())
        return;
    QPointer<CLoginObject> self(this);
    const QString account = m_userName;
    m_credentials->read(account, [self, account](const QString &password) {
        if (self && self->m_userName == account)
            self->m_rememberedPassword = password;
    });
}

void CLoginObject::login(const QString &userName, const QString &passwd)
{
    m_userName = userName;
    m_pendingPassword = passwd;
    net()->login(userName, passwd);
}

void CLoginObject::registerUser(
    const QString &userName, const QString &passwd, const QString &code, const QString &nickName)
{
    net()->registered(userName, passwd, code, nickName);
}

void CLoginObject::getReCode(const QString &phone)
{
    net()->getReCode(phone);
}

void CLoginObject::getFCode(const QString &phone)
{
    net()->getFCode(phone);
}

void CLoginObject::changePass(const QString &userName, const QString &passwd, const QString &code)
{
    net()->changePass(userName, passwd, code);
}

void CLoginObject::changeUserInfo(const QString &nickName)
{
    net()->changeUserInfo(nickName);
    m_nickname = nickName;
    Q_EMIT nickNameChanged();
}

void CLoginObject::setIsRem(bool isRem)
{
    m_remember = isRem;
    m_settings->setValue(Group, QStringLiteral("rem"), isRem);
    // Not remembering any more: the stored password goes now, not at the next sign-in.
    if (!isRem) {
        m_credentials->remove(m_userName);
        m_rememberedPassword.clear();
    }
}

void CLoginObject::logoutUser()
{
    m_signedIn = false;
    // Signed out means the token is no longer used nor refreshed.
    net()->clearToken();
    KyBridgeSocket::getInstance()->sendDisConnectSignal();
}

void CLoginObject::getRoomList()
{
    net()->getRoomList(1, 4, QString(), 1);
    net()->getRoomList(1, 4, QString(), 2);
}

void CLoginObject::getMasterRoomList()
{
    if (m_signedIn)
        net()->getRoomList(1, 4, QString(), 1);
}

void CLoginObject::getStudentRoomList()
{
    net()->getRoomList(1, 4, QString(), 2);
}

void CLoginObject::jumpRoomList(int page, int role, const QString &roomId)
{
    net()->getRoomList(page, 4, roomId, role);
}

void CLoginObject::searchRoom(const QString &roomId)
{
    if (roomId.isEmpty())
        net()->getRoomList(1, 4, QString(), 1);
    else
        net()->getRoomList(1, 4, roomId, -1);
}

void CLoginObject::createRoom(const QString &roomName, int mode, const QString &passwd, const QString &teacher)
{
    net()->createRoom(roomName, passwd, mode, teacher);
}

void CLoginObject::deleteRoom(const QString &roomId)
{
    net()->deleteRoom(roomId);
}

void CLoginObject::deleteRoomFollow(const QString &roomId)
{
    net()->deleteFollow(roomId);
}

void CLoginObject::enterRoom(const QString &roomId, const QString &passwd)
{
    net()->joinRoom(roomId, passwd);
}

void CLoginObject::enterRoomByRoomId(const QString &roomId, const QString &passwd)
{
    net()->enterRoomByRoomId(roomId, passwd);
}

void CLoginObject::quitMain()
{
    net()->leaveWhiteRoom();
    KyBridgeSocket::getInstance()->sendLeaveRoomRQ();
    Q_EMIT quitMainPro();
}

void CLoginObject::quitRoom()
{
    QMetaObject::invokeMethod(this, "quitMainRoom", Qt::QueuedConnection);
}

void CLoginObject::onServerInfo(const QString &ip, int port)
{
    net()->setBaseUrl(QStringLiteral("http://") + ip + QLatin1Char(':') + QString::number(port));
}

QString CLoginObject::userNickName() const
{
    return net()->nickname();
}

QString CLoginObject::roomDisId() const
{
    return net()->joinedRoomId();
}

QString CLoginObject::lecturerName() const
{
    return net()->lecturerName();
}

void CLoginObject::onLoginResult(NetworkResult &result, const QString &userId, bool)
{
    // A disabled account arrives as a failure from the platform's client.
    if (result.result) {
        m_userId = userId;
        m_signedIn = true;
        Q_EMIT isLoginChanged();
        KyBridgeSocket::getInstance()->sendLogin(userId);
        net()->getRoomList(1, 4, QString(), 1);
        Q_EMIT loginResult(true, QString());
        m_settings->setValue(Group, QStringLiteral("account"), m_userName);
        m_settings->setValue(Group, QStringLiteral("passwd"), QString());
        if (m_remember) {
            m_credentials->write(m_userName, m_pendingPassword);
            m_rememberedPassword = m_pendingPassword;
        } else {
            m_credentials->remove(m_userName);
            m_rememberedPassword.clear();
        }
    } else {
        Q_EMIT loginResult(false, result.error);
    }
    m_nickname = net()->nickname();
    Q_EMIT nickNameChanged();
}

void CLoginObject::onResgisterResult(NetworkResult &result)
{
    Q_EMIT registerResult(result.result, result.result ? QString() : result.error);
}

void CLoginObject::onGetReCodeResult(NetworkResult &result)
{
    Q_EMIT getReCodeResult(result.result, result.error);
}

void CLoginObject::onGetFCodeResult(NetworkResult &result)
{
    Q_EMIT getFCodeResult(result.result, result.error);
}

void CLoginObject::onChangePassResult(NetworkResult &result)
{
    Q_EMIT changePassResult(result.result, result.error);
}

void CLoginObject::onChangeInfoResult(NetworkResult &result)
{
    Q_EMIT changePassResult(result.result, result.error);
}

void CLoginObject::onCreateRoomResult(NetworkResult &result, const QString &roomId)
{
    if (result.result && m_signedIn)
        net()->getRoomList(1, 4, QString(), 1);
    Q_EMIT createRoomResult(result.result, roomId, result.error);
    Q_EMIT createRoomResult(result.result, result.error);
}

void CLoginObject::onDeleteRoomResult(NetworkResult &result)
{
    Q_EMIT deleteRoomResult(result.result, result.error);
    if (result.result && m_signedIn)
        net()->getRoomList(1, 4, QString(), 1);
}

void CLoginObject::onDeleteRoomFollowResult(NetworkResult &result)
{
    Q_EMIT deleteRoomFollowResult(result.result, result.error);
    if (result.result) {
        if (m_signedIn)
            net()->getRoomList(1, 4, QString(), 1);
        net()->getRoomList(1, 4, QString(), 2);
    }
}

void CLoginObject::fillList(RoomModel &model, const QVariantList &list)
{
    model.clear();
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        const RoomItem item = RoomItem::fromEntry(map);
        m_lecturers.insert(QString::number(item.number), map.value(QStringLiteral("lecturer")).toString());
        model.addRoom(item);
    }
}

void CLoginObject::onRoomListResult(NetworkResult &, int pageNo, int, int totalPage, int, const QVariantList &roomList)
{
    Q_EMIT roomResult(pageNo, totalPage);
    fillList(m_ownerRooms, roomList);
}

void CLoginObject::onRoomListSResult(NetworkResult &, int pageNo, int, int totalPage, int, const QVariantList &roomList)
{
    Q_EMIT roomSResult(pageNo, totalPage);
    fillList(m_joinedRooms, roomList);
}

void CLoginObject::onJoinRoomResult(
    NetworkResult &result, const QString &roomNumber, const QString &roomName, int mode, int role)
{
    if (!result.result) {
        Q_EMIT joinRoomResult(false, mode == 1, result.error);
        return;
    }
    m_roomName = roomName;
    m_roomNumber = roomNumber;
    qDebug() << "onJoinRoomResult";
    joinRoom(m_userId, net()->nickname(), role, roomNumber, roomName, mode);
}

void CLoginObject::joinRoom(
    const QString &, const QString &, int role, const QString &roomNumber, const QString &, int mode)
{
    if (m_lecturers.contains(roomNumber))
        net()->setLecturerName(m_lecturers.value(roomNumber));
    qDebug() << "joinRoom";
    m_roomMode = mode;
    m_role = role;
    Q_EMIT joinRoomQml(mode == 1);
    Q_EMIT joinRoomResult(true, mode == 1, QString());
}

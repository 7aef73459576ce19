#pragma once

#include "RoomModel.h"

#include <QMap>
#include <QObject>
#include <memory>

class COption;
class KyCredentialStore;
struct NetworkResult;

// The interactive platform for a front end: sign-in with a remembered account, registration,
// codes and passwords, the two paged room lists, and creating, deleting, entering and leaving
// rooms. The appliance hears of sign-in, sign-out and leaving over the bridge.
class CLoginObject : public QObject
{
    Q_OBJECT
public:
    static CLoginObject *instance();
    ~CLoginObject() override;

    bool isLogin() const { return m_signedIn; }
    RoomModel *ownerRooms() { return &m_ownerRooms; }
    RoomModel *joinedRooms() { return &m_joinedRooms; }
    // Where remembered passwords go; the system's store unless replaced (tests).
    void setCredentialStore(std::unique_ptr<KyCredentialStore> store);
    // Reads the settings file again (after the store or the file changed).
    void reload(const QString &settingsPath);

public Q_SLOTS:
    void login(const QString &userName, const QString &passwd);
    void registerUser(const QString &userName, const QString &passwd, const QString &code, const QString &nickName);
    void getReCode(const QString &phone);
    void getFCode(const QString &phone);
    void changePass(const QString &userName, const QString &passwd, const QString &code);
    void changeUserInfo(const QString &nickName);
    void setIsRem(bool isRem);
    void logoutUser();
    void getRoomList();
    void getMasterRoomList();
    void getStudentRoomList();
    void jumpRoomList(int page, int role, const QString &roomId = {});
    void searchRoom(const QString &roomId);
    void createRoom(const QString &roomName, int mode, const QString &passwd, const QString &teacher = {});
    void deleteRoom(const QString &roomId);
    void deleteRoomFollow(const QString &roomId);
    void enterRoom(const QString &roomId, const QString &passwd = {});
    void enterRoomByRoomId(const QString &roomId, const QString &passwd = {});
    void quitMain();
    void quitRoom();
    void onServerInfo(const QString &ip, int port);
    void getRtmpAddr() { }
    void getRtmpAddrImage() { }

    QString userName() const { return m_userName; }
    QString passwd() const { return m_rememberedPassword; }
    QString userNickName() const;
    QString roomName() const { return m_roomName; }
    QString roomId() const { return m_roomNumber; }
    QString roomDisId() const;
    QString lecturerName() const;
    int roomMode() const { return m_roomMode; }
    bool isRem() const { return m_remember; }
    bool isParam() const { return false; }
    bool isRoomHand() const { return false; }
    bool isLogined() const { return false; }

Q_SIGNALS:
    void isLoginChanged();
    void loginResult(bool result, QString error);
    void nickNameChanged();
    void registerResult(bool result, QString error);
    void getReCodeResult(bool result, QString error);
    void getFCodeResult(bool result, QString error);
    void changePassResult(bool result, QString error);
    void deleteRoomResult(bool result, QString error);
    void deleteRoomFollowResult(bool result, QString error);
    void createRoomResult(bool result, QString roomId, QString error);
    void createRoomResult(bool result, QString error);
    void roomResult(int page, int pageTotal);
    void roomSResult(int page, int pageTotal);
    void joinRoomQml(bool isMetting);
    void joinRoomResult(bool result, bool isMetting, QString error);
    void quitMainPro();
    void quitMainRoom();

private Q_SLOTS:
    void onLoginResult(NetworkResult &result, const QString &userId, bool isDisable);
    void onResgisterResult(NetworkResult &result);
    void onGetReCodeResult(NetworkResult &result);
    void onGetFCodeResult(NetworkResult &result);
    void onChangePassResult(NetworkResult &result);
    void onChangeInfoResult(NetworkResult &result);
    void onCreateRoomResult(NetworkResult &result, const QString &roomId);
    void onDeleteRoomResult(NetworkResult &result);
    void onDeleteRoomFollowResult(NetworkResult &result);
    void onRoomListResult(
        NetworkResult &result, int pageNo, int pageSize, int totalPage, int totalCount, const QVariantList &roomList);
    void onRoomListSResult(
        NetworkResult &result, int pageNo, int pageSize, int totalPage, int totalCount, const QVariantList &roomList);
    void onJoinRoomResult(
        NetworkResult &result, const QString &roomNumber, const QString &roomName, int mode, int role);

private:
    CLoginObject();
    void fillList(RoomModel &model, const QVariantList &list);
    void joinRoom(const QString &userId, const QString &nickName, int role, const QString &roomNumber,
        const QString &roomName, int mode);

    RoomModel m_ownerRooms;
    RoomModel m_joinedRooms;
    QString m_userName;
    QString m_rememberedPassword;
    QString m_pendingPassword;
    QString m_nickname;
    bool m_remember = false;
    COption *m_settings = nullptr;
    QString m_roomName;
    QString m_roomNumber;
    bool m_signedIn = false;
    int m_roomMode = 1;
    int m_role = 2;
    QString m_userId;
    QMap<QString, QString> m_lecturers;
    std::unique_ptr<KyCredentialStore> m_credentials;
};

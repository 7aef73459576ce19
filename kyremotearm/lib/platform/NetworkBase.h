/*
 * Offers one shared client for accounts and rooms. A caller takes it from instance(), connects to
 * a result signal and then calls the matching request method, which returns before the answer
 * arrives. The signals do not say which call they answer, so overlapping calls of one kind cannot
 * be told apart by them. Login comes first for calls that need the user's identity, and joining a
 * room comes before the whiteboard calls.
 */
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Starts as a failure, so an outcome that was never filled in is not mistaken for success. The
// error text can be empty on a failure too, so test the flag and not the text.
struct NetworkResult
{
    bool result = false;
    QString error;
};

// The interactive platform's HTTP client: accounts and interactive rooms. It keeps the
// signed-in user's identity and access token (refreshed every 20 minutes) and the joined room,
// and reports every reply as a signal. Requests go straight to the platform over HTTP.
class NetworkBase : public QObject
{
    Q_OBJECT
public:
    static NetworkBase *instance();

    void login(const QString &userName, const QString &password);
    void registered(const QString &userName, const QString &password, const QString &captcha, const QString &nickname);
    void getReCode(const QString &phone);
    void getFCode(const QString &phone);
    void changePass(const QString &userName, const QString &password, const QString &code);
    void changeUserInfo(const QString &nickname);
    void createRoom(const QString &roomName, const QString &password, int mode, const QString &lecturer,
        const QVariantList &list = {});
    void getRoomList(int pageNum, int pageSize, const QString &queryName, int role);
    // Takes the room's number, while enterRoomByRoomId() takes the textual id and sends it
    // unchanged. Both answer with joinRoomResult.
    void joinRoom(const QString &roomNumber, const QString &password);
    void enterRoomByRoomId(const QString &roomId, const QString &password);
    void deleteRoom(const QString &roomNumber);
    void deleteFollow(const QString &roomNumber);
    void joinWhiteRoom(const QString &roomId);
    void leaveWhiteRoom();

    // Affects requests made afterwards; those already sent keep the address they were built with.
    void setBaseUrl(const QString &url);
    QString baseUrl() const { return m_baseUrl; }
    void setLecturerName(const QString &name) { m_lecturerName = name; }
    QString nickname() const { return m_nickname; }
    QString lecturerName() const { return m_lecturerName; }
    QString joinedRoomId() const { return m_joinedRoomId; }
    bool hasToken() const { return !m_accessToken.isEmpty(); }
    bool refreshing() const { return m_refreshTimer.isActive(); }
    // Signing out: the token is dropped and no longer refreshed.
    void clearToken();
    // The local whiteboard's configuration file (its "ip").
    void setWhiteboardConfigPath(const QString &path) { m_whiteboardConfig = path; }

    // Fields in ascending order of their names, values percent-encoded as UTF-8.
    static QByteArray query(const QMap<QString, QString> &fields);
    // The data object is empty when the answer has no "data" or when it is not an object, such as
    // a bare list.
    struct Parsed
    {
        NetworkResult result;
        QJsonObject data;
    };
    static Parsed parse(const QByteArray &body);

public Q_SLOTS:
    void refreshToken();

Q_SIGNALS:
    // The result refers to a local variable of the emitting slot. Receivers must be connected
    // directly and copy what they want to keep, and a change made by one is seen by the next.
    void loginResult(NetworkResult &result, QString userId = {}, bool isDisable = false);
    void resgisterResult(NetworkResult &result, QString userId = {}, bool isDisable = false);
    void createRoomResult(NetworkResult &result, QString roomId = {});
    void roomListResult(NetworkResult &result, int pageNo = 1, int pageSize = 4, int totalPage = 1, int totalCount = 10,
        QVariantList roomList = {});
    void roomListSResult(NetworkResult &result, int pageNo = 1, int pageSize = 4, int totalPage = 1,
        int totalCount = 10, QVariantList roomList = {});
    // The roomId here is the numeric id as text; the textual id is in joinedRoomId(). Role is 1
    // for a lecturer and 2 otherwise.
    void joinRoomResult(NetworkResult &result, QString roomId = {}, QString roomName = {}, int mode = 1, int role = 1);
    void getReCodeResult(NetworkResult &result);
    void getFCodeResult(NetworkResult &result);
    void changePassResult(NetworkResult &result);
    void changeInfoResult(NetworkResult &result);
    void deleteRoomResult(NetworkResult &result);
    void deleteRoomFollowResult(NetworkResult &result);
    // Declared for the platform's streaming addresses; nothing emits them.
    void getRtmpAddrImageResult(NetworkResult &result, QString url = {});
    void getRtmpAddrResult(NetworkResult &result, QString imageUrl = {}, QString rtmpUrl = {});

private Q_SLOTS:
    void onLogin();
    void onRegistered();
    void onGetReCode();
    void onGetFCode();
    void onChangePass();
    void onChangeUserInfo();
    void onCreateRoom();
    void onGetRoomList();
    void onJoinRoom();
    void onDeleteRoom();
    void onDeleteFollow();
    void onRefreshToken();
    void onJoinWhiteRoom();
    void onLeaveWhiteRoom();

private:
    NetworkBase();
    // Selects the content type, and for Form also the accept and cache headers. It applies to
    // requests without a body as well.
    enum class Kind {
        Json,
        Form,
    };
    QNetworkRequest request(const QString &path, Kind kind) const;
    QByteArray jsonBody(QJsonObject fields) const;
    // Reads, parses and releases the reply that sent the signal.
    Parsed take(bool log = true);
    using Simple = void (NetworkBase::*)(NetworkResult &);
    void simple(Simple signal);

    QString m_platformCode;
    QString m_userId;
    QString m_userName;
    QString m_nickname;
    QString m_baseUrl;
    QString m_accessToken;
    QString m_joinedRoomId;
    QString m_lecturerName;
    QTimer m_refreshTimer;
    // Empty until a join finds it in the configuration file, and while it is empty both whiteboard
    // calls do nothing.
    QString m_whiteboardHost;
    QString m_whiteboardConfig;
    QNetworkAccessManager *m_network = nullptr;
};

/*
 * Sends account and room requests to the platform and reports their outcomes as signals; token
 * renewal and the whiteboard calls emit none. A public method builds its request, sends it and
 * connects the reply's finished signal to a slot, and that slot finds the reply again through
 * sender(). Login stores the token that later requests carry and starts the timer that renews it.
 * A successful join also reads the whiteboard's address, without which the whiteboard calls send
 * nothing.
 */
#include "NetworkBase.h"

#include "KyBuildSettings.h"
#include "KyLogMask.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
constexpr int RefreshMs = 20 * 60 * 1000;
const QByteArray Boundary = QByteArrayLiteral("--------GI3Ef1ei4KM7KM7ae0ei4ei4ei4ae0");

QString failedText()
{
    return QCoreApplication::translate("NetworkBase", "Connect to the server failed");
}

// One path segment: a name or code from the user cannot add segments or a query.
QString segment(const QString &value)
{
    // The encoding leaves letters, digits and "-", ".", "_", "~" as they are, so "a/b?c" becomes
    // "a%2Fb%3Fc". The result is plain ASCII, which is why fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

// The object is built on the first call and belongs to the thread that makes it. That thread must
// run an event loop, or neither the timer nor the replies are served, and the request methods have
// to be called from it too.
NetworkBase *NetworkBase::instance()
{
    static NetworkBase base;
    return &base;
}

NetworkBase::NetworkBase()
    : m_platformCode(QStringLiteral("KY002")),
      m_baseUrl(QString::fromUtf8(KyBuild::interactivePlatformUrl)),
      m_whiteboardConfig(QStringLiteral("/usr/local/data/conf/whiteborad.json")),
      m_network(new QNetworkAccessManager(this))
{
    // The timer is only configured here. It starts in onLogin(), once there is a token to renew,
    // and repeats until clearToken() stops it.
    m_refreshTimer.setInterval(RefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &NetworkBase::refreshToken);
}

QByteArray NetworkBase::query(const QMap<QString, QString> &fields)
{
    QByteArray text;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!text.isEmpty())
            text += '&';
        // Keys are written as they stand, so they must be plain names; only values are encoded.
        // pageNum 1 and queryName "a b" give "pageNum=1&queryName=a%20b".
        text += it.key().toUtf8() + '=' + QUrl::toPercentEncoding(it.value());
    }
    return text;
}

// The reply's network error is not examined by the slots: a broken connection shows up here as an
// empty body, which does not parse and yields the general failure text. "data" is taken before the
// code is checked, so it can be filled even when the result is a failure.
NetworkBase::Parsed NetworkBase::parse(const QByteArray &body)
{
    Parsed parsed;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        parsed.result.error = failedText();
        return parsed;
    }
    const QJsonObject object = document.object();
    parsed.data = object.value(QStringLiteral("data")).toObject();
    // An object without a code keeps the initial failed result, with an empty error text.
    if (!object.contains(QStringLiteral("code")))
        return parsed;
    // The code has to be a JSON number: toInt() gives 0 for the string "200", which would count as
    // a failure.
    if (object.value(QStringLiteral("code")).toInt() == 200) {
        parsed.result.result = true;
        return parsed;
    }
    parsed.result.error = object.value(QStringLiteral("msg")).toString();
    if (parsed.result.error.isEmpty())
        parsed.result.error = failedText();
    return parsed;
}

// The path must begin with a slash, and user text in it must already be encoded, since it is
// joined to the base address as it is. For example "/user/user/login" is sent to the base address
// followed by "/gateway/user/user/login".
QNetworkRequest NetworkBase::request(const QString &path, Kind kind) const
{
    QNetworkRequest request{QUrl(m_baseUrl + QStringLiteral("/gateway") + path)};
    if (kind == Kind::Json) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        request.setRawHeader("Accept", "*/*");
        request.setRawHeader("Cache-Control", "no-cached");
    }
    // Without a token the header is left out rather than sent empty, as for a first login or a
    // registration.
    if (!m_accessToken.isEmpty())
        request.setRawHeader("access_token", m_accessToken.toUtf8());
    return request;
}

// The fields are taken by value, so adding the platform code does not change the caller's object.
// A "pfid" already among them would be replaced.
QByteArray NetworkBase::jsonBody(QJsonObject fields) const
{
    fields.insert(QStringLiteral("pfid"), m_platformCode);
    return QJsonDocument(fields).toJson(QJsonDocument::Compact);
}

// Must run inside the slot that a reply's finished signal called, because sender() is null
// elsewhere and the result is then a default failure. Call it once per reply: readAll() consumes
// the body, and a second call would parse nothing.
NetworkBase::Parsed NetworkBase::take(bool log)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return {};
    const QByteArray body = reply->readAll();
    // The reply is still emitting its signal here, so it is released later by the event loop;
    // deleting it at once would destroy the sender under its own call.
    reply->deleteLater();
    if (log)
        qDebug().noquote() << "NetworkBase reply" << KyLogMask::url(reply->url())
                           << KyLogMask::freeText(QString::fromUtf8(body));
    return parse(body);
}

// Serves the six slots whose signal carries nothing but the result. It is an ordinary call from
// within the slot, so sender() still names the reply. The outcome needs a named variable because
// the signals take it by non-const reference.
void NetworkBase::simple(Simple signal)
{
    Parsed parsed = take();
    Q_EMIT(this->*signal)(parsed.result);
}

void NetworkBase::login(const QString &userName, const QString &password)
{
    // Stored before the answer arrives: changeUserInfo() sends this name, and createRoom() uses it
    // when no lecturer is given.
    m_userName = userName;
    QNetworkReply *reply = m_network->post(request(QStringLiteral("/user/user/login"), Kind::Json),
        jsonBody({{"username", userName}, {"platformCode", m_platformCode}, {"password", password}}));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onLogin);
}

void NetworkBase::registered(
    const QString &userName, const QString &password, const QString &captcha, const QString &nickname)
{
    qDebug() << "NetworkBase::registered" << userName << captcha << nickname;
    QNetworkReply *reply = m_network->post(request(QStringLiteral("/user/user/register/phone"), Kind::Json),
        jsonBody({{"username", userName}, {"password", password}, {"captcha", captcha}, {"nickname", nickname}}));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onRegistered);
}

void NetworkBase::getReCode(const QString &phone)
{
    QNetworkReply *reply
        = m_network->get(request(QStringLiteral("/user/user/register/phoneCaptcha/") + segment(phone), Kind::Json));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onGetReCode);
}

void NetworkBase::getFCode(const QString &phone)
{
    QNetworkReply *reply
        = m_network->get(request(QStringLiteral("/user/user/getForgetPassCode/") + segment(phone), Kind::Json));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onGetFCode);
}

void NetworkBase::changePass(const QString &userName, const QString &password, const QString &code)
{
    QNetworkReply *reply = m_network->get(request(QStringLiteral("/user/user/forgetPassUpdate/") + segment(userName)
            + QLatin1Char('/') + segment(password) + QLatin1Char('/') + segment(code),
        Kind::Json));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onChangePass);
}

// Needs an earlier login, because the user name and the uuid it sends come from the fields that
// login() and onLogin() fill.
void NetworkBase::changeUserInfo(const QString &nickname)
{
    m_nickname = nickname;
    QNetworkReply *reply = m_network->post(request(QStringLiteral("/user/user/operationUser"), Kind::Json),
        jsonBody({{"username", m_userName}, {"nickname", nickname}, {"uuid", m_userId}, {"roleid", "1"}}));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onChangeUserInfo);
}

void NetworkBase::createRoom(
    const QString &roomName, const QString &password, int mode, const QString &lecturer, const QVariantList &)
{
    // request() is not used here because it would set a JSON or form content type, while this body
    // is multipart. The address prefix and the token header are therefore repeated by hand and
    // must stay in step with request().
    QNetworkRequest req{QUrl(m_baseUrl + QStringLiteral("/gateway/interactive/kyapi/operationRoom"))};
    // The receiver splits the body at this boundary, so the header and the multipart object below
    // have to use the same one.
    req.setRawHeader("Content-Type", "multipart/form-data; boundary=" + Boundary);
    if (!m_accessToken.isEmpty())
        req.setRawHeader("access_token", m_accessToken.toUtf8());
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multi->setBoundary(Boundary);
    const auto add = [multi](const char *name, const QString &value) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", QByteArray("form-data; name=\"") + name + '"');
        part.setBody(value.toUtf8());
        multi->append(part);
    };
    add("roomName", roomName);
    add("lecturer", lecturer.isEmpty() ? m_userName : lecturer);
    if (!password.isEmpty())
        add("password", password);
    add("rooMode", QString::number(mode));
    QNetworkReply *reply = m_network->post(req, multi);
    // The body lives as long as its request.
    multi->setParent(reply);
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onCreateRoom);
}

void NetworkBase::getRoomList(int pageNum, int pageSize, const QString &queryName, int role)
{
    QMap<QString, QString> fields{
        {QStringLiteral("pageNum"), QString::number(pageNum)}, {QStringLiteral("pageSize"), QString::number(pageSize)}};
    // A search name takes precedence, and the role is then not sent. Without a name, role -1 sends
    // no filter, 1 asks for "owner,lecture" and any other value for "joiner".
    if (!queryName.isEmpty())
        fields.insert(QStringLiteral("queryName"), queryName);
    else if (role != -1)
        fields.insert(QStringLiteral("role"), role == 1 ? QStringLiteral("owner,lecture") : QStringLiteral("joiner"));
    qDebug() << "NetworkBase::getRoomList" << fields;
    QNetworkReply *reply
        = m_network->post(request(QStringLiteral("/interactive/kyapi/roomList"), Kind::Form), query(fields));
    // Several list requests can be under way at once, so the role and name travel with their own
    // reply instead of in members. onGetRoomList() reads them back to choose its signal.
    reply->setProperty("role", role);
    reply->setProperty("name", queryName);
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onGetRoomList);
}

void NetworkBase::joinRoom(const QString &roomNumber, const QString &password)
{
    // The conversion normalizes the number: "007" is sent as 7, and text that is not a number, or
    // one too large for an int, as 0.
    QMap<QString, QString> fields{{QStringLiteral("id"), QString::number(roomNumber.toInt())}};
    qDebug() << "NetworkBase::joinRoom" << fields;
    // The password is added after the log line above so that this line does not print it; keep
    // that order.
    if (!password.isEmpty())
        fields.insert(QStringLiteral("password"), password);
    QNetworkReply *reply = m_network->get(
        request(QStringLiteral("/interactive/kyapi/joinRoom?") + QString::fromLatin1(query(fields)), Kind::Json));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onJoinRoom);
}

void NetworkBase::enterRoomByRoomId(const QString &roomId, const QString &password)
{
    QJsonObject fields{{"roomId", roomId}};
    qDebug() << "NetworkBase::enterRoomByRoomId" << roomId;
    if (!password.isEmpty())
        fields.insert(QStringLiteral("password"), password);
    QNetworkReply *reply
        = m_network->post(request(QStringLiteral("/interactive/kyapi/joinRoomByRoomId"), Kind::Json), jsonBody(fields));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onJoinRoom);
}

void NetworkBase::deleteRoom(const QString &roomNumber)
{
    const QByteArray q = query({{QStringLiteral("id"), QString::number(roomNumber.toInt())}});
    qDebug() << "NetworkBase::deleteRoom" << q;
    QNetworkReply *reply = m_network->deleteResource(
        request(QStringLiteral("/interactive/kyapi/delRoom?") + QString::fromLatin1(q), Kind::Json));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onDeleteRoom);
}

void NetworkBase::deleteFollow(const QString &roomNumber)
{
    const QByteArray q = query({{QStringLiteral("id"), QString::number(roomNumber.toInt())}});
    qDebug() << "NetworkBase::deleteFollow" << q;
    QNetworkReply *reply = m_network->deleteResource(
        request(QStringLiteral("/interactive/kyapi/deleteFollow?") + QString::fromLatin1(q), Kind::Json));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onDeleteFollow);
}

void NetworkBase::refreshToken()
{
    QNetworkReply *reply = m_network->get(request(QStringLiteral("/user/user/refreshToken"), Kind::Form));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onRefreshToken);
}

void NetworkBase::clearToken()
{
    m_accessToken.clear();
    m_refreshTimer.stop();
}

void NetworkBase::joinWhiteRoom(const QString &roomId)
{
    // The address is known only after onJoinRoom() has read it from the configuration file. The
    // request is built directly, so it carries neither the access token nor the platform's
    // headers.
    if (m_whiteboardHost.isEmpty())
        return;
    QNetworkRequest req{QUrl(QStringLiteral("http://") + m_whiteboardHost + QStringLiteral(":13708/joinroom"))};
    QNetworkReply *reply = m_network->post(req, QJsonDocument(QJsonObject{{"roomId", roomId}}).toJson());
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onJoinWhiteRoom);
}

void NetworkBase::leaveWhiteRoom()
{
    // The address stays set after leaving; only a later join replaces it.
    if (m_whiteboardHost.isEmpty())
        return;
    QNetworkReply *reply = m_network->get(
        QNetworkRequest(QUrl(QStringLiteral("http://") + m_whiteboardHost + QStringLiteral(":13708/leaveroom"))));
    connect(reply, &QNetworkReply::finished, this, &NetworkBase::onLeaveWhiteRoom);
}

void NetworkBase::setBaseUrl(const QString &url)
{
    const QString domain = QString::fromUtf8(KyBuild::interactiveCloudDomain);
    // An address inside the cloud domain is replaced by the built-in platform address, and any
    // other is used as given. The emptiness test is needed because contains() is true for an empty
    // string, so with no domain configured every address would be replaced.
    m_baseUrl = !domain.isEmpty() && url.contains(domain) ? QString::fromUtf8(KyBuild::interactivePlatformUrl) : url;
}

void NetworkBase::onLogin()
{
    // Login answers carry the access token: not logged.
    Parsed parsed = take(false);
    if (!parsed.result.result) {
        Q_EMIT loginResult(parsed.result, QString(), false);
        return;
    }
    // An answer with no user object, or an empty one, passes the check below. A filled one must
    // have status 1; a missing status reads as 0 and counts as disabled.
    const QJsonObject user = parsed.data.value(QStringLiteral("user")).toObject();
    // A disabled account is not signed in and keeps no token.
    if (user.value(QStringLiteral("status")).toInt() != 1 && !user.isEmpty()) {
        clearToken();
        // The answer itself had code 200, so the success that parse() recorded has to be turned
        // into a failure here. The last argument of the signal lets receivers tell this case from
        // a wrong login.
        parsed.result.result = false;
        parsed.result.error = tr("The account has been disabled");
        Q_EMIT loginResult(parsed.result, QString(), true);
        return;
    }
    m_nickname = user.value(QStringLiteral("nickname")).toString();
    m_userId = user.value(QStringLiteral("uuid")).toString();
    m_accessToken = parsed.data.value(QStringLiteral("token")).toString();
    // start() on a running timer begins a new interval, so a second login gets its full 20
    // minutes.
    m_refreshTimer.start();
    if (m_nickname.isEmpty())
        m_nickname = user.value(QStringLiteral("username")).toString();
    Q_EMIT loginResult(parsed.result, m_userId, false);
}

// Registering does not sign the user in: no token or id is stored and the signal's user id is
// empty, so login() has to follow.
void NetworkBase::onRegistered()
{
    Parsed parsed = take();
    Q_EMIT resgisterResult(parsed.result, QString(), false);
}

void NetworkBase::onGetReCode()
{
    simple(&NetworkBase::getReCodeResult);
}
void NetworkBase::onGetFCode()
{
    simple(&NetworkBase::getFCodeResult);
}
void NetworkBase::onChangePass()
{
    simple(&NetworkBase::changePassResult);
}
void NetworkBase::onChangeUserInfo()
{
    simple(&NetworkBase::changeInfoResult);
}
void NetworkBase::onDeleteRoom()
{
    simple(&NetworkBase::deleteRoomResult);
}
void NetworkBase::onDeleteFollow()
{
    simple(&NetworkBase::deleteRoomFollowResult);
}

void NetworkBase::onCreateRoom()
{
    // The room id goes through toVariant() because it may arrive as a number or as text; a plain
    // toString() on a JSON number would give an empty string.
    Parsed parsed = take();
    Q_EMIT createRoomResult(parsed.result,
        parsed.result.result ? parsed.data.value(QStringLiteral("roomId")).toVariant().toString() : QString());
}

void NetworkBase::onGetRoomList()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    const int role = reply ? reply->property("role").toInt() : 1;
    const QString name = reply ? reply->property("name").toString() : QString();
    Parsed parsed = take();
    // The signal is chosen before the result is checked, so a failure reaches the same list that
    // asked. Role 2 without a name goes to roomListSResult, role 2 with the name "math" to
    // roomListResult.
    const bool joined = role != 1 && name.isEmpty();
    const auto signal = joined ? &NetworkBase::roomListSResult : &NetworkBase::roomListResult;
    if (!parsed.result.result) {
        // A failed request reports the same page values as the signal's defaults and no rooms, so
        // receivers need not read missing fields.
        Q_EMIT(this->*signal)(parsed.result, 1, 4, 1, 10, QVariantList());
        return;
    }
    const QJsonObject &d = parsed.data;
    Q_EMIT(this->*signal)
    (parsed.result, d.value(QStringLiteral("pageNum")).toInt(), d.value(QStringLiteral("pageSize")).toInt(),
        d.value(QStringLiteral("pages")).toInt(), d.value(QStringLiteral("total")).toInt(),
        d.value(QStringLiteral("list")).toArray().toVariantList());
}

void NetworkBase::onJoinRoom()
{
    Parsed parsed = take();
    if (!parsed.result.result) {
        Q_EMIT joinRoomResult(parsed.result, QString(), QString(), 1, 1);
        return;
    }
    const QJsonObject &d = parsed.data;
    // The id and the lecturer's name are stored before the signal is emitted, so a directly
    // connected receiver can already read them through joinedRoomId() and lecturerName().
    m_joinedRoomId = d.value(QStringLiteral("roomId")).toVariant().toString();
    m_lecturerName = d.value(QStringLiteral("lecturerName")).toString();
    const int role = d.value(QStringLiteral("role")).toString().contains(QLatin1String("lecturer")) ? 1 : 2;
    Q_EMIT joinRoomResult(parsed.result, QString::number(d.value(QStringLiteral("id")).toInt()),
        d.value(QStringLiteral("roomName")).toString(), d.value(QStringLiteral("rooMode")).toInt(), role);
    // The file is read at each successful join, so a changed address is picked up without a
    // restart. If the file has no "ip", the address becomes empty and joinWhiteRoom() returns
    // without sending.
    QFile config(m_whiteboardConfig);
    if (config.exists() && config.open(QIODevice::ReadOnly)) {
        m_whiteboardHost = QJsonDocument::fromJson(config.readAll()).object().value(QStringLiteral("ip")).toString();
        joinWhiteRoom(m_joinedRoomId);
    }
}

void NetworkBase::onRefreshToken()
{
    // Carries the access token: not logged.
    Parsed parsed = take(false);
    // A failed renewal leaves the old token and the running timer alone, so the next tick tries
    // again 20 minutes later.
    if (parsed.result.result)
        m_accessToken = parsed.data.value(QStringLiteral("token")).toString();
}

void NetworkBase::onJoinWhiteRoom()
{
    // The whiteboard's answer is only logged, so take() is not used, and the reply has to be
    // released here.
    if (auto *reply = qobject_cast<QNetworkReply *>(sender())) {
        qDebug() << "onJoinWhiteRoom" << reply->readAll();
        reply->deleteLater();
    }
}

void NetworkBase::onLeaveWhiteRoom()
{
    if (auto *reply = qobject_cast<QNetworkReply *>(sender())) {
        qDebug() << "onLeaveWhiteRoom" << reply->readAll();
        reply->deleteLater();
    }
}

#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QString>

class KyBridgeSocket;
class QNetworkAccessManager;

// What an answer of the platform said.
struct OUTPUT_PARAM
{
    QJsonObject json;
    QJsonArray array;
    QString msg;
    QString errorMsg;
    int code = 0;
};

// Base of the module's HTTP sessions. The module opens no connection of its own: a request
// travels over the bridge as a relayed request and the appliance performs it; its answer
// comes back over the bridge and reaches every session, which picks its own by URL or by
// the extend code.
class KyHttpSessionBase : public QObject
{
    Q_OBJECT
public:
    enum RequestHeaderType {
        Json = 1,
        Form = 2,
    };
    enum HttpMethod {
        Get = 0,
        Post = 1,
    };
    // Where the platform's credentials may go. Picture addresses come from other participants,
    // so their downloads carry the token only to the platform's own host.
    enum class Credentials {
        Always,
        PlatformHostOnly,
    };
    // The extend code of picture downloads; they never carry credentials elsewhere.
    static constexpr int PictureExtend = 6;

    explicit KyHttpSessionBase(QObject *parent);

    // The platform's base address (the bound host, or the built-in default) with its device gateway.
    QString getAPPBaseURL() const;
    // The bound host, unchanged; empty before binding.
    QString host() const;

    void sendHttpData(const QString &url, const QByteArray &body, const QMap<QString, QString> &header, int extend,
        RequestHeaderType headerType, HttpMethod method, bool debug, Credentials credentials = Credentials::Always);

    bool isSuccess(const QByteArray &data, OUTPUT_PARAM &param) const;
    bool isNetworkError(QNetworkReply *reply);
    void deleteReply(QNetworkReply *reply);

    // Direct requests through this session's own network access; the module's sessions relay instead.
    QNetworkReply *get(const QString &url, RequestHeaderType headerType = Json, bool debug = true);
    QNetworkReply *post(const QString &url, const QByteArray &body, const QMap<QString, QString> &header = {},
        RequestHeaderType headerType = Json, bool debug = true);

    // The body with the current token type stamped in, as compact JSON.
    static QByteArray stampedBody(const QByteArray &body);
    // True when url's host is the platform's own.
    bool isPlatformHost(const QString &url) const;

Q_SIGNALS:
    void sigReciveHttpData(QString url, QByteArray data, int extend);
    void signalNetworkError();

private:
    KyBridgeSocket *m_bridge = nullptr;
    QNetworkAccessManager *m_network = nullptr;
};

/*
 * Builds authenticated requests for the session classes and reads their answers. sendHttpData
 * stamps the body with the token type, sets the credential headers and hands the request to the
 * bridge; the answer returns later as the bridge's httpRS signal, which is re-emitted as
 * sigReciveHttpData. get and post instead use this object's own network manager and return the
 * reply to the caller, who then handles errors and deletion. Token, tenant and host are read for
 * each request, so a change applies from the next one.
 */
#include "KyHttpSessionBase.h"

#include "CTokenManager.h"
#include "KyBuildSettings.h"
#include "KyLogMask.h"
#include "kybridgesocket.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace {
QString contentType(KyHttpSessionBase::RequestHeaderType type)
{
    switch (type) {
    case KyHttpSessionBase::Json:
        return QStringLiteral("application/json");
    case KyHttpSessionBase::Form:
        return QStringLiteral("application/x-www-form-urlencoded");
    }
    // Reached for a value outside the enum; callers then set no content type.
    return {};
}

QString bodyForLog(const QByteArray &body)
{
    // An object is masked through its parsed form; a body that is not a JSON object is masked as
    // free text.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() ? KyLogMask::text(document.object()) : KyLogMask::freeText(QString::fromUtf8(body));
}
} // namespace

KyHttpSessionBase::KyHttpSessionBase(QObject *parent)
    : QObject(parent), m_bridge(KyBridgeSocket::getInstance()), m_network(new QNetworkAccessManager(this))
{
    // The bridge is shared, so each session object re-emits every answer, including those to
    // requests of other sessions. Receivers tell them apart by url and extend.
    connect(m_bridge, &KyBridgeSocket::httpRS, this, [this](const QString &url, const QByteArray &data, int extend) {
        Q_EMIT sigReciveHttpData(url, data, extend);
    });
}

QString KyHttpSessionBase::getAPPBaseURL() const
{
    // The host set at run time wins over the built-in one; both get the same gateway prefix.
    QString base = host();
    if (base.isEmpty())
        base = QString::fromUtf8(KyBuild::remotePlatformUrl);
    return base + QStringLiteral("/gateway/device");
}

QString KyHttpSessionBase::host() const
{
    return QCoreApplication::instance()->property("api_host").toString();
}

bool KyHttpSessionBase::isPlatformHost(const QString &url) const
{
    // Compares host names only, ignoring case. If the base URL has no host, no address counts as
    // the platform's.
    const QString own = QUrl(getAPPBaseURL()).host();
    return !own.isEmpty() && QUrl(url).host().compare(own, Qt::CaseInsensitive) == 0;
}

QByteArray KyHttpSessionBase::stampedBody(const QByteArray &body)
{
    // A body that is not a JSON object parses to an empty one, so the result holds just the stamp,
    // such as {"tokenType":2}. A tokenType given by the caller is overwritten.
    QJsonObject object = QJsonDocument::fromJson(body).object();
    object.insert(QStringLiteral("tokenType"), CTokenManager::getInstance()->tokenType());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void KyHttpSessionBase::sendHttpData(const QString &url, const QByteArray &body, const QMap<QString, QString> &header,
    int extend, RequestHeaderType headerType, HttpMethod method, bool debug, Credentials credentials)
{
    CTokenManager *tokens = CTokenManager::getInstance();
    const QByteArray stamped = stampedBody(body);
    // Picture requests are held to the platform host whatever the credentials argument says.
    const bool platformOnly = credentials == Credentials::PlatformHostOnly || extend == PictureExtend;
    QMap<QString, QString> headers = header;
    // Inserting replaces the caller's values for these names.
    if (!platformOnly || isPlatformHost(url)) {
        headers.insert(QStringLiteral("Authorization"), tokens->token());
        headers.insert(QStringLiteral("tenant-id"), QCoreApplication::instance()->property("api_tenantid").toString());
    } else {
        // For another host even credentials supplied by the caller are taken out, so the token
        // does not leave the platform with this request.
        headers.remove(QStringLiteral("Authorization"));
        headers.remove(QStringLiteral("tenant-id"));
    }
    headers.insert(QStringLiteral("Timezone"), tokens->timezone());
    if (debug)
        qInfo().noquote() << "KyHttpSessionBase::sendHttpData" << KyLogMask::url(url) << bodyForLog(stamped) << "tenant"
                          << QCoreApplication::instance()->property("api_tenantid").toString();
    m_bridge->sendHttpRQ(url, headers, stamped, headerType, method, extend);
}

bool KyHttpSessionBase::isSuccess(const QByteArray &data, OUTPUT_PARAM &param) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Only msg is set on this path; code, errorMsg and json keep what the caller passed in.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        param.msg = tr("json format error");
        return false;
    }
    const QJsonObject object = document.object();
    param.json = object;
    param.msg = object.value(QStringLiteral("msg")).toString();
    param.errorMsg = object.value(QStringLiteral("errorMsg")).toString();
    // A code given as text reads as 0.
    param.code = object.value(QStringLiteral("code")).toInt();
    // Exactly 1 means success; a missing code reads as 0 and so counts as failure.
    return param.code == 1;
}

bool KyHttpSessionBase::isNetworkError(QNetworkReply *reply)
{
    // On true the reply is already scheduled for deletion and the caller must drop it; on false
    // the caller still has to release it, for instance with deleteReply.
    if (reply->error() == QNetworkReply::NoError)
        return false;
    Q_EMIT signalNetworkError();
    reply->deleteLater();
    return true;
}

void KyHttpSessionBase::deleteReply(QNetworkReply *reply)
{
    // Deferred to the event loop, so it may be called from a slot handling the reply's own signal.
    reply->deleteLater();
}

QNetworkReply *KyHttpSessionBase::get(const QString &url, RequestHeaderType headerType, bool debug)
{
    // Bypasses the bridge, so the result shows up on the returned reply and not through
    // sigReciveHttpData. With no body, no token type is stamped.
    QNetworkRequest request{QUrl(url)};
    const QString type = contentType(headerType);
    if (!type.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    request.setRawHeader("Authorization", CTokenManager::getInstance()->token().toUtf8());
    request.setRawHeader("tenant-id", QCoreApplication::instance()->property("api_tenantid").toString().toUtf8());
    request.setRawHeader("Timezone", CTokenManager::getInstance()->timezone().toUtf8());
    if (debug)
        qInfo().noquote() << "KyHttpSessionBase::get" << KyLogMask::url(url);
    return m_network->get(request);
}

QNetworkReply *KyHttpSessionBase::post(const QString &url, const QByteArray &body, const QMap<QString, QString> &header,
    RequestHeaderType headerType, bool debug)
{
    QNetworkRequest request{QUrl(url)};
    const QString type = contentType(headerType);
    if (!type.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    for (auto it = header.cbegin(); it != header.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // Set after the caller's headers, since setRawHeader replaces an earlier value of the same
    // name.
    request.setRawHeader("Authorization", CTokenManager::getInstance()->token().toUtf8());
    request.setRawHeader("Timezone", CTokenManager::getInstance()->timezone().toUtf8());
    request.setRawHeader("tenant-id", QCoreApplication::instance()->property("api_tenantid").toString().toUtf8());
    const QByteArray stamped = stampedBody(body);
    if (debug)
        qInfo().noquote() << "KyHttpSessionBase::post" << KyLogMask::url(url) << bodyForLog(stamped);
    return m_network->post(request, stamped);
}

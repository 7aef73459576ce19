#pragma once

#include <QDebug>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QVariant>

// Log texts for objects that may carry secrets. Members whose key names a password,
// token or push key are blanked at any depth, also inside JSON held in a string, and
// the user part of a URL is removed.
//
// The rule for keys, compared without regard to case: a key is secret when it contains
// "password", "passwd", "pwd", "token", "authorization", "pushstream" or "secret", or
// ends with "pass" ("adminPass", "lockPass"). So "api_token_user", "access_token" and
// "mqttPasswd" are secret, while "live_push_state" and "autoAuthorizeFlag" are not.
// A secret's value becomes "***" whatever its type, except that booleans, null and the
// empty text stay as they are: they carry no secret, and show whether one was set.
namespace KyLogMask {

// Stands in for a secret value.
inline constexpr const char *Blank = "***";

// True for a key whose value must never reach a log ("password", "mqttPasswd", "token", ...).
bool isSecretKey(const QString &key);

QJsonValue masked(const QJsonValue &value);
QJsonObject masked(const QJsonObject &object);

// Compact JSON texts, ready for a log line.
QString text(const QJsonObject &object);
QString text(const QJsonValue &value);
QString text(const QVariantMap &map);
QString text(const QVariant &value);

// A URL without its user and password, and with secret query values blanked.
QString url(const QUrl &url);
QString url(const QString &url);

// Free text: embedded JSON objects are masked, as are URL user parts and key=value pairs.
QString freeText(const QString &text);

// For a debug stream: qDebug() << "KyController::sendMqtt" << KyLogMask::safe(command);
// writes the masked text without quotes.
struct Safe
{
    QString text;
};
inline Safe safe(const QJsonObject &object)
{
    return {text(object)};
}
inline Safe safe(const QJsonValue &value)
{
    return {text(value)};
}
inline Safe safe(const QVariantMap &map)
{
    return {text(map)};
}
inline Safe safe(const QVariant &value)
{
    return {text(value)};
}
inline Safe safe(const QUrl &address)
{
    return {url(address)};
}
inline Safe safe(const QString &freeForm)
{
    return {freeText(freeForm)};
}
// A payload as received (UTF-8), JSON or not.
inline Safe safe(const QByteArray &payload)
{
    return {freeText(QString::fromUtf8(payload))};
}

} // namespace KyLogMask

QDebug operator<<(QDebug debug, const KyLogMask::Safe &safe);

#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QVariant>

// Log texts for objects that may carry secrets. Members whose key names a password,
// token or push key are blanked at any depth, also inside JSON held in a string, and
// the user part of a URL is removed.
namespace KyLogMask {

// True for a key whose value must never reach a log ("password", "mqttPasswd", "token", ...).
bool isSecretKey(const QString &key);

QJsonValue masked(const QJsonValue &value);
QJsonObject masked(const QJsonObject &object);

// Compact JSON texts, ready for a log line.
QString text(const QJsonObject &object);
QString text(const QJsonValue &value);
QString text(const QVariantMap &map);
QString text(const QVariant &value);

// A URL without its user and password.
QString url(const QUrl &url);
QString url(const QString &url);

// Free text: embedded JSON objects are masked, as are URL user parts and key=value pairs.
QString freeText(const QString &text);

} // namespace KyLogMask

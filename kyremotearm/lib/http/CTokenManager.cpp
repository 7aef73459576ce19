/*
 * Answers queries about token and identity by reading application properties afresh, with the
 * user's values put before the device's.
 */
#include "CTokenManager.h"

#include <QCoreApplication>

namespace {
QString appProperty(const char *name)
{
    // An unset property, or a call without an application object, gives an empty string, which the
    // callers read as absent.
    return QCoreApplication::instance() ? QCoreApplication::instance()->property(name).toString() : QString();
}
} // namespace

CTokenManager *CTokenManager::getInstance()
{
    // Lives until the process ends, like the sessions that read it.
    static CTokenManager *instance = new CTokenManager;
    return instance;
}

QString CTokenManager::token() const
{
    const QString user = appProperty("api_token_user");
    return user.isEmpty() ? appProperty("api_token_device") : user;
}

int CTokenManager::tokenType() const
{
    // Has to follow the same test as token(), since requests carry the token and this number
    // together.
    return hasUserToken() ? 1 : 2;
}

bool CTokenManager::hasUserToken() const
{
    return !appProperty("api_token_user").isEmpty();
}

QString CTokenManager::timezone() const
{
    return appProperty("app_timezone");
}

void CTokenManager::getUserInfo(bool useRoomName, QString &id, QString &name, QString &icon) const
{
    id = appProperty("info_user_id");
    // Only the id falls back to the device; a chosen name that is empty stays empty.
    if (id.isEmpty())
        id = appProperty("info_device_sn");
    if (useRoomName)
        name = appProperty("info_room_name");
    else if (hasUserToken())
        name = appProperty("info_user_name");
    else
        name = appProperty("info_device_name");
    icon = appProperty("info_user_icon");
}

void CTokenManager::setDeviceVersion(int type)
{
    // Stored before the signal, so slots read the new value; an equal value is signalled too.
    deviceVersion = type;
    Q_EMIT deviceVersionChanged(type);
}

/*
 * Holds the current room user in one shared object, created on first use, and derives the teacher
 * flag and user id whenever the record is set.
 */
#include "KyRoomModel.h"

#include "KyLogMask.h"

#include <QDebug>

KyRoomModel *KyRoomModel::getInstance()
{
    static KyRoomModel *const instance = new KyRoomModel;
    return instance;
}

void KyRoomModel::setCurrentUserInfo(const QVariantMap &user)
{
    qInfo() << "room user" << KyLogMask::safe(user);
    m_currentUser = user;
    m_teacher = user.value(QStringLiteral("role")).toInt() == 1;
    m_userId = user.value(QStringLiteral("userId")).toString();
}

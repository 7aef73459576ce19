#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The classroom's own participant in the current room. The video widgets ask it whether this
// classroom leads the lesson; the facade reads the user id.
class KyRoomModel : public QObject
{
    Q_OBJECT
public:
    static KyRoomModel *getInstance();

    // Reads only "role" (1 is the lecturer) and "userId" of a room user record.
    void setCurrentUserInfo(const QVariantMap &user);
    bool isTeacher() const { return m_teacher; }
    QString userId() const { return m_userId; }
    QVariantMap currentUser() const { return m_currentUser; }

private:
    KyRoomModel() = default;

    QVariantMap m_currentUser;
    bool m_teacher = false;
    QString m_userId;
};

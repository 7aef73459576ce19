#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The remote module's view of the credentials and identity that the appliance link keeps in
// application properties. They are read at every call, so a new login or binding applies to
// the next request without notice. Also holds two pieces of module state: the current
// lesson's details and the device type that chooses the pages' wording.
class CTokenManager : public QObject
{
    Q_OBJECT
public:
    static CTokenManager *getInstance();

    // The user's token while one is logged in, else the device's own.
    QString token() const;
    // 1 while a user is logged in, 2 with the device's token.
    int tokenType() const;
    bool hasUserToken() const;
    QString timezone() const;
    void getUserInfo(bool useRoomName, QString &id, QString &name, QString &icon) const;

    QVariantMap lessonDetail;
    int deviceVersion = 1;
    // Sets the device type and tells the pages.
    void setDeviceVersion(int type);

Q_SIGNALS:
    void deviceVersionChanged(int type);

private:
    CTokenManager() = default;
};

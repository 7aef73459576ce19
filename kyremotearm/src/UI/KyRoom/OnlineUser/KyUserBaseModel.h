#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

// The participants of the room, in arrival order, as the bridge delivers them. Avatars are
// downloaded once per address and given to every participant who shows that address.
class KyUserBaseModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The item roles; names as the proxy reports them.
    enum Role {
        NameRole = Qt::UserRole + 1, // 257
        UserIdRole,
        PlatformRole,
        HandRole,
        MicRole,
        VideoRole,
        PrivilegeRole,
        GagRole,
        KickRole,
        UserRoleRole,
        StageRole,
        MuteVideoRole,
        MuteAudioRole,
        HeadImgRole,
        DeviceTypeRole, // 271
    };

    explicit KyUserBaseModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The stored record of a row, for the proxy's ordering.
    QVariantMap user(int row) const { return m_users.value(row).toMap(); }
    // What a row shows, in words (its accessible text).
    static QString spoken(const QVariantMap &user);
    // Avatar addresses still waiting for their picture.
    int pendingAvatars() const { return m_pending.size(); }

public Q_SLOTS:
    void addUser(QVariantMap map);
    void removeUser(QString userId);
    void updateUser(QVariantMap map);
    void userClear();
    void userList(QVariantList list);
    void onDownloadPic(const QString &url, const QByteArray &data);

private:
    int find(const QString &userId) const;
    void requestAvatar(const QVariantMap &user);

    QVariantList m_users;
    QHash<QString, int> m_rows;              // user id -> row, kept with m_users
    QHash<QString, QSet<QString>> m_pending; // avatar address -> the user ids waiting on it
};

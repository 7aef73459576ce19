#pragma once

#include "KyBaseStyleWidget.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"

#include <QPoint>
#include <QPointer>
#include <QVariantMap>

class KyAudioWidget;
class KyHoverScrollBar;
class KyMemberManageWidget;
class KyUserListDelegate;
class KyUserRemoteModel;
class QListView;

// The participant list with the member switch and the audio panel under it. Status taps
// become bridge requests at once, except a removal, which is confirmed on a mask first.
class KyOnlineUserContentWidget : public KyBaseStyleWidget
{
    Q_OBJECT
public:
    KyOnlineUserContentWidget(QWidget *maskHost, QWidget *parent = nullptr);
    ~KyOnlineUserContentWidget() override;

    void setRoomId(const QString &roomId) { m_roomId = roomId; }
    void setCurrentUserInfo(const QVariantMap &user);
    void resetRoom();

    QListView *listView() const { return m_list; }
    KyUserListDelegate *delegate() const { return m_delegate; }
    KyUserRemoteModel *model() const { return m_model; }
    KyAudioWidget *audioWidget() const { return m_audio; }
    KyMemberManageWidget *memberWidget() const { return m_member; }
    KyMessageDialog *removeDialog() const { return m_dialog.data(); }
    KyMaskWidget *removeMask() const { return m_mask; }

Q_SIGNALS:
    void updateUserStatus(int type, bool enabled, QString userId, QString streamId);
    void updateUserStatus(int type, bool enabled, QString userId);
    void speakerVolumeChanged(int value);

public Q_SLOTS:
    void slotManageButtonChecked(bool bCheck);

private Q_SLOTS:
    void slotUpdateUserState(int type, bool enabled, QString userId, QString streamId);
    void slotMsgBoxFinished(int nResult);
    void slotAllowUnmute(bool bAllow);
    void slotDeleteUser();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openRemoveMask();
    void closeRemoveMask();

    QPointer<QWidget> m_maskHost;
    KyAudioWidget *m_audio = nullptr;
    KyMemberManageWidget *m_member = nullptr;
    // Guarded: should the host go first while a confirmation is open, the mask takes it along.
    QPointer<KyMessageDialog> m_dialog;
    QPointer<KyMaskWidget> m_mask;
    QListView *m_list = nullptr;
    KyUserListDelegate *m_delegate = nullptr;
    KyUserRemoteModel *m_model = nullptr;
    KyHoverScrollBar *m_scrollBar = nullptr;
    QPoint m_pressPoint;
    int m_pressValue = 0;
    QString m_pendingUserId;
    int m_pendingType = 4;
    QString m_roomId;
};

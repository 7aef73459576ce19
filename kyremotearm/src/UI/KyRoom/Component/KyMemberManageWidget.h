#pragma once

#include "KyBaseStyleWidget.h"

#include <QVariantMap>

class KySuperButton;

// The lecturer's switch "Allow members to unmute". It follows the room's "unmute" command
// from other classrooms as well as the lecturer's own taps.
class KyMemberManageWidget : public KyBaseStyleWidget
{
    Q_OBJECT
public:
    explicit KyMemberManageWidget(QWidget *parent = nullptr);

    void setRoomData(const QString &roomId, const QVariantMap &roomMap);
    void resetRoom();
    KySuperButton *unmuteSwitch() const { return m_switch; }

Q_SIGNALS:
    void sigAllowUnmute(bool bAllow);

private Q_SLOTS:
    void slotCommandRS(QString roomId, QVariantMap mapCommand, bool sync);
    void slotUnmuteChecked(bool bCheck);

private:
    void setSwitch(bool checked);

    QString m_roomId;
    KySuperButton *m_switch = nullptr;
};

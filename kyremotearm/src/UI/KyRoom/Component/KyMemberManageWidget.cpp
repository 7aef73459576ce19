/*
 * Keeps one switch in step with two sources, the user's taps and the "unmute" commands of the
 * current room. A tap reaches sigAllowUnmute through the switch's toggled signal; a command sets
 * the switch silently and emits the signal itself, so each change is announced once. setRoomData
 * has to supply the room id first, because commands carrying a different id are dropped.
 */
#include "Component/KyMemberManageWidget.h"

#include "KyLogMask.h"
#include "KyRemoteButtons.h"
#include "kybridgesocket.h"
#include "theme/KyLayout.h"

#include <QDebug>
#include <QJsonDocument>

KyMemberManageWidget::KyMemberManageWidget(QWidget *parent) : KyBaseStyleWidget(parent)
{
    using namespace Layout;
    m_switch = new KySuperButton(QStringLiteral(":/kyroom/images/users/btn_notallow"));
    m_switch->setObjectName(QStringLiteral("unmuteSwitch"));
    m_switch->setText(tr("Allow members to unmute"));
    m_switch->setFontSize(18);
    m_switch->setSpacing(12);
    m_switch->setCheckable(true);
    m_switch->setChecked(true);
    Column{Margins{16, 14, 8, 14}, Spacing{0}, Row{Margins{0}, Spacing{0}, Stretch{}, m_switch}}.attachTo(this);
    // A direct connection runs the slot in the emitting thread. The slot changes a widget, so
    // commandRS has to be emitted on the GUI thread.
    connect(KyBridgeSocket::getInstance(), &KyBridgeSocket::commandRS, this, &KyMemberManageWidget::slotCommandRS,
        Qt::DirectConnection);
    connect(m_switch, &QPushButton::toggled, this, &KyMemberManageWidget::slotUnmuteChecked);
}

void KyMemberManageWidget::setRoomData(const QString &roomId, const QVariantMap &)
{
    m_roomId = roomId;
}

void KyMemberManageWidget::setSwitch(bool checked)
{
    // Keeps toggled from reaching slotUnmuteChecked; otherwise a command would emit sigAllowUnmute
    // twice.
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(checked);
}

void KyMemberManageWidget::resetRoom()
{
    // Back to the default without a signal; the room id stays until the next setRoomData.
    setSwitch(true);
}

void KyMemberManageWidget::slotUnmuteChecked(bool bCheck)
{
    Q_EMIT sigAllowUnmute(bCheck);
}

void KyMemberManageWidget::slotCommandRS(QString roomId, QVariantMap mapCommand, bool sync)
{
    qInfo() << "KyMemberManageWidget::slotCommandRS" << roomId << m_roomId << KyLogMask::safe(mapCommand) << sync;
    if (roomId != m_roomId) {
        qInfo() << "err:"
                << "a command for another room";
        return;
    }
    const QString type = mapCommand.value(QStringLiteral("type")).toString();
    const QString action = mapCommand.value(QStringLiteral("action")).toString();
    if (type != QLatin1String("unmute"))
        return;
    // Comparing with the current state makes a repeated command harmless: a second "open" emits
    // nothing.
    if (action == QLatin1String("open") && !m_switch->isChecked()) {
        setSwitch(true);
        Q_EMIT sigAllowUnmute(true);
    } else if (action == QLatin1String("close") && m_switch->isChecked()) {
        setSwitch(false);
        Q_EMIT sigAllowUnmute(false);
    }
}

#include "Component/KyOnlineUserWidget.h"

#include "Component/KyAudioWidget.h"
#include "Component/KyMemberManageWidget.h"
#include "Component/KyOnlineUserContentWidget.h"
#include "Component/KyOnlineUserTitleBar.h"
#include "OnlineUser/KyUserListDelegate.h"
#include "theme/KyLayout.h"

#include <QListView>
#include <QResizeEvent>

KyOnlineUserWidget::KyOnlineUserWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyOnlineUserWidget"));
    m_title = new KyOnlineUserTitleBar;
    m_title->setObjectName(QStringLiteral("onlineUserTitleBar"));
    m_content = new KyOnlineUserContentWidget(parent);
    m_content->setObjectName(QStringLiteral("onlineUserContent"));
    Column{Margins{0}, Spacing{10}, m_title, m_content}.attachTo(this);
    connect(m_title, &KyOnlineUserTitleBar::sigManageButtonChecked, m_content,
        &KyOnlineUserContentWidget::slotManageButtonChecked);
    connect(
        m_content, &KyOnlineUserContentWidget::speakerVolumeChanged, this, &KyOnlineUserWidget::speakerVolumeChanged);
}

void KyOnlineUserWidget::setRoomData(const QString &roomId, const QVariantMap &roomMap)
{
    m_content->setRoomId(roomId);
    m_content->memberWidget()->setRoomData(roomId, roomMap);
}

void KyOnlineUserWidget::setCurrentUserInfo(const QVariantMap &user)
{
    m_title->setCurrentUserInfo(user);
    m_content->setCurrentUserInfo(user);
}

void KyOnlineUserWidget::setMicVolume(int level)
{
    m_content->audioWidget()->setMicVolume(level);
}

void KyOnlineUserWidget::setSpeakerVolume(int value)
{
    m_content->audioWidget()->setSpeakerVolume(value);
}

void KyOnlineUserWidget::resetRoom()
{
    m_title->resetRoom();
    m_content->resetRoom();
}

void KyOnlineUserWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_content->delegate()->setScale(width() / 466.0);
    // Rows change size with the scale.
    m_content->listView()->doItemsLayout();
}

#include "Component/KyOnlineUserTitleBar.h"

#include "KyRemoteButtons.h"
#include "kybridgesocket.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>

KyOnlineUserTitleBar::KyOnlineUserTitleBar(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setFixedHeight(60);
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("onlineTitleFrame"));
    frame->setStyleSheet(Theme::sheet(u"QFrame{background: @Panel;border-radius: 4px 4px 4px 4px;}"));
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("onlineTitleIcon"));
    icon->setFixedSize(28, 28);
    icon->setStyleSheet(QStringLiteral("QLabel{border:none;image:url(:/kyroom/images/users/ID_OnlineTitle.svg)}"));
    m_count = new QLabel(tr("Onling (%1)").arg(0));
    m_count->setObjectName(QStringLiteral("onlineCountLabel"));
    m_count->setStyleSheet(Theme::sheet(u"border:none;font-size: 24px;color: @Text;"));
    m_count->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Row{Margins{0}, Spacing{10}, Stretch{}, icon, m_count, Stretch{}}.attachTo(frame);

    m_manage = new KyImageButton(QStringLiteral(":/kyroom/images/users/manage"));
    m_manage->setObjectName(QStringLiteral("manageButton"));
    m_manage->setCheckable(true);
    m_manageArea = new QWidget;
    m_manageArea->setObjectName(QStringLiteral("WidgetManage"));
    m_manageArea->setAttribute(Qt::WA_StyledBackground);
    m_manageArea->setStyleSheet(Theme::sheet(u"#WidgetManage{background: @Panel;border-radius: 4px 4px 4px 4px;}"));
    Row{Margins{18, 16, 18, 16}, Spacing{0}, m_manage}.attachTo(m_manageArea);

    Row{Margins{0}, Spacing{10}, Stretched{frame, 1}, m_manageArea}.attachTo(this);
    connect(m_manage, &QPushButton::toggled, this, &KyOnlineUserTitleBar::slotManageChecked);
    connect(KyBridgeSocket::getInstance(), &KyBridgeSocket::userNums, this, &KyOnlineUserTitleBar::onUserNumChaned,
        Qt::QueuedConnection);
}

void KyOnlineUserTitleBar::setCurrentUserInfo(const QVariantMap &user)
{
    m_manageArea->setVisible(user.value(QStringLiteral("role")).toInt() != 2);
}

void KyOnlineUserTitleBar::resetRoom()
{
    m_count->setText(tr("Onling (%1)").arg(0));
    m_manage->setChecked(false);
}

void KyOnlineUserTitleBar::slotManageChecked(bool bCheck)
{
    Q_EMIT sigManageButtonChecked(bCheck);
}

void KyOnlineUserTitleBar::onUserNumChaned(int count)
{
    qInfo() << "KyOnlineUserTitleBar::onUserNumChaned" << count;
    m_count->setText(tr("Onling(%1)").arg(count));
}

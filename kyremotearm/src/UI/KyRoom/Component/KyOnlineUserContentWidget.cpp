#include "Component/KyOnlineUserContentWidget.h"

#include "Component/KyAudioWidget.h"
#include "Component/KyMemberManageWidget.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "KyRemoteControls.h"
#include "OnlineUser/KyUserListDelegate.h"
#include "OnlineUser/KyUserRemoteModel.h"
#include "kybridgesocket.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QDebug>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTouchEvent>

KyOnlineUserContentWidget::KyOnlineUserContentWidget(QWidget *maskHost, QWidget *parent)
    : KyBaseStyleWidget(parent), m_maskHost(maskHost)
{
    using namespace Layout;
    setStyleSheet(Theme::sheet(u".KyOnlineUserContentWidget{background: @Panel;border-radius: 4px 4px 4px 4px;}"));

    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("onlineUserList"));
    m_list->setStyleSheet(QStringLiteral("border:0px;background:transparent;"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per pixel, so a drag moves the list by the finger's distance, not by rows.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_delegate = new KyUserListDelegate(m_list);
    m_list->viewport()->installEventFilter(this);
    m_list->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    m_scrollBar = new KyHoverScrollBar(Qt::Vertical, m_list);
    m_scrollBar->setObjectName(QStringLiteral("onlineUserScrollBar"));
    m_scrollBar->normalWidth = 5;
    m_scrollBar->hoverWidth = 5;
    m_scrollBar->endPadding = 12;
    m_scrollBar->setScrollArea(m_list);

    // Taken into a mask's grid when a removal is confirmed; no parent of its own.
    m_dialog = new KyMessageDialog(nullptr);
    m_dialog->setObjectName(QStringLiteral("removeUserDialog"));
    m_dialog->setText(tr("Are you sure to remove the user from the room?"));
    m_dialog->setCancelButtonVisible(true);
    m_dialog->setCloseButtonVisible(false);
    m_dialog->setOkText(tr("remove"));

    m_member = new KyMemberManageWidget;
    m_member->setObjectName(QStringLiteral("memberManageWidget"));
    m_audio = new KyAudioWidget;
    auto *line = new QLabel;
    line->setObjectName(QStringLiteral("onlineUserLine"));
    line->setFixedHeight(1);
    line->setStyleSheet(Theme::sheet(u"background:@RowLine;"));
    Column{Margins{0}, Spacing{0}, m_list, line, Row{m_member, Stretch{}, m_audio}}.attachTo(this);

    m_model = new KyUserRemoteModel(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);

    connect(m_dialog.data(), &QDialog::finished, this, &KyOnlineUserContentWidget::slotMsgBoxFinished);
    connect(m_delegate, qOverload<int, bool, QString, QString>(&KyUserListDelegate::updateUserStatus), this,
        &KyOnlineUserContentWidget::slotUpdateUserState);
    connect(m_audio, qOverload<int, bool, QString, QString>(&KyAudioWidget::updateUserStatus), this,
        &KyOnlineUserContentWidget::slotUpdateUserState);
    connect(m_member, &KyMemberManageWidget::sigAllowUnmute, this, &KyOnlineUserContentWidget::slotAllowUnmute);
    connect(m_audio, &KyAudioWidget::speakerVolumeChanged, this, &KyOnlineUserContentWidget::speakerVolumeChanged);
}

KyOnlineUserContentWidget::~KyOnlineUserContentWidget()
{
    closeRemoveMask();
    delete m_dialog.data();
}

void KyOnlineUserContentWidget::setCurrentUserInfo(const QVariantMap &user)
{
    m_audio->setCurrentUserInfo(user);
    m_delegate->setCurrentUserInfo(user);
    m_member->setVisible(user.value(QStringLiteral("role")).toInt() != 2);
    m_list->viewport()->update();
}

void KyOnlineUserContentWidget::resetRoom()
{
    closeRemoveMask();
    m_delegate->setManageMode(false);
    m_model->clearUsers();
    m_member->resetRoom();
}

void KyOnlineUserContentWidget::slotManageButtonChecked(bool bCheck)
{
    m_delegate->setManageMode(bCheck);
}

void KyOnlineUserContentWidget::slotUpdateUserState(int type, bool enabled, QString userId, QString streamId)
{
    qInfo() << "slotUpdateUserState" << type << enabled << userId << streamId;
    if (type != 4) {
        KyBridgeSocket::getInstance()->sendUpdateUserStatus(type, enabled, userId);
        return;
    }
    m_pendingType = 4;
    m_pendingUserId = userId;
    openRemoveMask();
}

void KyOnlineUserContentWidget::slotDeleteUser()
{
    openRemoveMask();
}

void KyOnlineUserContentWidget::openRemoveMask()
{
    closeRemoveMask();
    QWidget *host = m_maskHost ? m_maskHost.data() : window();
    m_mask = new KyMaskWidget(host);
    m_mask->setProperty("user", QStringLiteral("messageDialogRemove"));
    m_mask->setGeometry(host->rect());
    m_mask->addContentWidget(m_dialog.data());
    m_mask->show();
    m_mask->raise();
    m_dialog->show();
}

void KyOnlineUserContentWidget::closeRemoveMask()
{
    if (!m_mask)
        return;
    // The dialog outlives every mask: take it out before the mask goes.
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->setParent(nullptr);
    }
    delete m_mask.data();
    m_mask.clear();
}

void KyOnlineUserContentWidget::slotMsgBoxFinished(int nResult)
{
    closeRemoveMask();
    if (nResult != 0)
        KyBridgeSocket::getInstance()->sendUpdateUserStatus(m_pendingType, true, m_pendingUserId);
}

void KyOnlineUserContentWidget::slotAllowUnmute(bool bAllow)
{
    qInfo() << "KyOnlineUserContentWidget::slotAllowUnmute" << bAllow;
    // Before the join's answer there is no room to address; the appliance would file it under none.
    if (m_roomId.isEmpty()) {
        qWarning() << "online users: no room yet, the unmute command is dropped";
        return;
    }
    const QJsonObject data{{QStringLiteral("roomid"), m_roomId}};
    const QVariantMap command{{QStringLiteral("type"), QStringLiteral("unmute")},
        {QStringLiteral("action"), bAllow ? QStringLiteral("open") : QStringLiteral("close")},
        {QStringLiteral("data"), QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact))}};
    KyBridgeSocket::getInstance()->sendCommandRQ(m_roomId, command);
}

bool KyOnlineUserContentWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport())
        return KyBaseStyleWidget::eventFilter(watched, event);
    QScrollBar *bar = m_list->verticalScrollBar();
    const auto position = [event]() -> QPoint {
        if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate
            || event->type() == QEvent::TouchEnd) {
            const auto points = static_cast<QTouchEvent *>(event)->touchPoints();
            return points.isEmpty() ? QPoint() : points.first().pos().toPoint();
        }
        return static_cast<QMouseEvent *>(event)->pos();
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_pressPoint = position();
        m_pressValue = bar->value();
        break;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        // From where the finger went down: the list follows it once, however many moves come.
        if (!m_pressPoint.isNull())
            bar->setValue(m_pressValue + (m_pressPoint.y() - position().y()));
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        m_pressPoint = QPoint();
        break;
    default:
        break;
    }
    return false;
}

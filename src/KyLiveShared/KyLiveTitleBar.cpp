#include "KyLiveTitleBar.h"

#include "live/KyLiveInfoTopWidget.h"
#include "scaling/KyScaling.h"
#include "statusbar/KyBatteryTipButton.h"
#include "statusbar/KyNetworkTipButton.h"
#include "statusbar/KyStatusTipButtons.h"
#include "theme/KyLayout.h"

#include <QJsonObject>

namespace {
QPushButton *iconButton(const char *name, const char *icon, const QString &text = {})
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(QStringLiteral(":/KyLive/icons/%1.svg").arg(QLatin1String(icon))));
    b->setIconSize(QSize(28, 28));
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedHeight(48);
    return b;
}

template<typename B> B *status(int width)
{
    auto *b = new B;
    b->setFixedWidth(width);
    return b;
}
} // namespace

KyLiveTitleBar::KyLiveTitleBar(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyLiveTitleBar"));
    setAttribute(Qt::WA_StyledBackground);
    m_back = iconButton("btnBack", "back");
    m_back->setFixedWidth(48);
    m_info = iconButton("btnLiveInfo", "liveInfo");
    m_info->setFixedWidth(48);
    m_switch = iconButton("btnSwitchPage", "liveNormal", tr("virtual keying"));
    m_call = iconButton("btnCall", "call", tr("call"));
    m_remote = new QWidget;
    m_remote->setObjectName(QStringLiteral("remoteEntries"));
    new QHBoxLayout(m_remote);
    m_remote->layout()->setContentsMargins(0, 0, 0, 0);
    auto *clock = status<KyDateTimeTipButton>(101);
    clock->setShowDate(false, 20);
    auto *network = status<KyNetworkTipButton>(78);
    network->setMode(3);
    // Narrow gaps: on the activity page, with the remote entries and the appliance's figures in
    // the chips, every pixel of the bar is taken in most languages.
    Row{Margins{23, 0, 20, 0}, Spacing{8}, m_back, Layout::label(m_title, "lbTitle", Theme::Title), m_info,
        Layout::label(m_record, "lbRecording", Theme::None), Stretch{}, m_switch, m_call, m_remote, Space{12},
        status<KyUDiskTipButton>(101), status<KyDVDDiskTipButton>(101), status<KyCpuTipButton>(125),
        status<KyDiskUseTipButton>(130), status<KyBatteryTipButton>(76), network, clock}
        .attachTo(this);
    setFixedHeight(80);
    setStyleSheet(Theme::sheet(
        u"#KyLiveTitleBar{background:@Window;}"
        u"#btnBack,#btnLiveInfo{background:transparent;border:none;}"
        u"#btnSwitchPage,#btnCall{background:@Field;border:none;border-radius:4px;color:@Text;font-size:18px;"
        u"padding-left:12px;padding-right:16px;}"
        u"#btnSwitchPage:pressed,#btnCall:pressed{background:@FieldPressed;}"
        u"#lbRecording{color:@Recording;font-size:20px;}"));
    m_record->hide();
    setActivityMode(false, false);
    connect(m_back, &QPushButton::clicked, this, &KyLiveTitleBar::backClicked);
    connect(m_switch, &QPushButton::clicked, this, &KyLiveTitleBar::switchClicked);
    connect(m_call, &QPushButton::clicked, this, &KyLiveTitleBar::callClicked);
    connect(m_info, &QPushButton::clicked, this, &KyLiveTitleBar::showInfo);
}

void KyLiveTitleBar::setTitle(const QString &title)
{
    m_title->setText(title);
}

void KyLiveTitleBar::setLiveInfo(const QJsonObject &info, bool course)
{
    m_liveInfo = info;
    m_course = course;
}

void KyLiveTitleBar::setRecording(bool recording, const QString &elapsed)
{
    m_record->setVisible(recording);
    m_record->setText(QStringLiteral("● REC ") + elapsed);
}

void KyLiveTitleBar::setActivityMode(bool on, bool callVisible)
{
    m_switch->setVisible(on);
    m_call->setVisible(on && callVisible);
    m_remote->setVisible(on);
}

void KyLiveTitleBar::showInfo()
{
    auto *popup = new KyLiveInfoTopWidget(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setTitleInfo(m_liveInfo, m_course);
    KyScaling::apply(popup);
    popup->move(m_info->mapToGlobal(QPoint(0, m_info->height() + 8)));
    popup->show();
}

void KyLiveTitleBar::setSwitchText(const QString &text)
{
    m_switch->setText(text);
}

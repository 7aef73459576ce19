#include "KyPageLive.h"

#include "KyLiveTitleBar.h"
#include "core/KyCoreIPC.h"
#include "live/KyLayoutButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

using namespace KyCoreIPCDef;

KyPageLive::KyPageLive(QWidget *parent) : KyLiveStudioPage(Page_Live, Page_ActivityConf, parent)
{
    setObjectName(QStringLiteral("KyPageLive"));
    titleBar()->setSwitchText(tr("virtual keying"));
    auto *row = new QHBoxLayout(controlStrip());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *group = new QButtonGroup(this);
    for (MixLayout layout : {Mix_1, Mix_11, Mix_12, Mix_22, Mix_10, Mix_13}) {
        auto *button = new KyLayoutButton;
        button->setObjectName(QStringLiteral("layout%1").arg(int(layout)));
        button->setFixedSize(104, 58);
        button->setLayout(layout);
        button->setLabelMode(2);
        button->setCursor(Qt::PointingHandCursor);
        group->addButton(button);
        row->addWidget(button);
        m_layouts << button;
        connect(button, &QPushButton::clicked, this, [layout] { KyCoreIPC::instance()->setMixLayout(layout); });
    }
    row->addStretch();
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlParamChanged, this, [this](PageType page, Param param) {
        if (page == pageType() && (param == Param_Layout || param == Param_AutoSwitch))
            refreshLayouts();
    });
    connect(titleBar(), &KyLiveTitleBar::callClicked, this, [this] {
        KyCoreIPC *core = KyCoreIPC::instance();
        Q_EMIT sigShowRemoteCallUi(core->getAutoSwitchMode(), core->getMixLayout());
    });
    connect(titleBar(), &KyLiveTitleBar::switchClicked, this, &KyPageLive::switchPage);
    connect(titleBar(), &KyLiveTitleBar::backClicked, this, &KyPageBase::backHome);
}

QString KyPageLive::pageTitle() const
{
    return isActivityMode() ? tr("activity conference") : tr("live broadcast");
}

void KyPageLive::switchPage()
{
    Q_EMIT sigSwitchToVirtualVK(pageInfo());
}

void KyPageLive::onEntered()
{
    refreshLayouts();
}

void KyPageLive::refreshLayouts()
{
    KyCoreIPC *core = KyCoreIPC::instance();
    const MixLayout current = core->getMixLayout();
    const auto &channels = core->layoutChannels();
    for (KyLayoutButton *button : m_layouts) {
        button->setChecked(button->mixLayout() == current);
        button->setSources(channels.value(button->mixLayout()));
        button->update();
    }
}

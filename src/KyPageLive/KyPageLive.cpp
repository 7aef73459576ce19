#include "KyPageLive.h"

#include "KyLiveTitleBar.h"
#include "core/KyCoreIPC.h"
#include "live/KyLayoutButton.h"
#include "live/KyVideoPreviewLayout.h"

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
    // Six buttons fill the strip: wide enough cells that the channel names show whole.
    row->setSpacing(10);
    auto *group = new QButtonGroup(this);
    for (MixLayout layout : {Mix_1, Mix_11, Mix_12, Mix_22, Mix_10, Mix_13}) {
        auto *button = new KyLayoutButton;
        button->setObjectName(QStringLiteral("layout%1").arg(int(layout)));
        button->setFixedSize(112, 58);
        button->setLayout(layout);
        button->setLabelMode(2);
        button->setCursor(Qt::PointingHandCursor);
        group->addButton(button);
        row->addWidget(button);
        m_layouts << button;
        connect(button, &QPushButton::clicked, this, [this, layout] { onLayoutClicked(layout); });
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

int KyPageLive::positionsOf(MixLayout layout)
{
    switch (layout) {
    case Mix_1:
        return 1;
    case Mix_11:
    case Mix_10:
        return 2;
    case Mix_12:
        return 3;
    case Mix_22:
    case Mix_13:
        return 4;
    default:
        return 0;
    }
}

void KyPageLive::onLayoutClicked(MixLayout layout)
{
    KyCoreIPC *core = KyCoreIPC::instance();
    KyVideoPreviewLayout *grid = sourceGrid();
    if (grid->editingLayout() == int(layout)) {
        core->setLayoutChannels(layout, grid->layoutSources());
        endLayoutEditing();
        return;
    }
    endLayoutEditing();
    if (core->getMixLayout() != layout || core->getAutoSwitchMode() >= Auto_All) {
        core->setMixLayout(layout);
        return;
    }
    // Every position starts with its source of now, else the channels in order.
    QList<SourceType> sources = core->layoutChannels().value(layout);
    const int n = positionsOf(layout);
    while (sources.size() < n)
        sources << SourceType(sources.size());
    grid->setLayoutSources(sources.mid(0, n));
    grid->setEditingLayout(layout);
}

void KyPageLive::endLayoutEditing()
{
    sourceGrid()->setEditingLayout(Mix_None);
    sourceGrid()->setLayoutSources({});
}

void KyPageLive::aboutToHide()
{
    endLayoutEditing();
    KyLiveStudioPage::aboutToHide();
}

void KyPageLive::refreshLayouts()
{
    KyCoreIPC *core = KyCoreIPC::instance();
    const MixLayout current = core->getMixLayout();
    const auto &channels = core->layoutChannels();
    // Under a user layout no button is chosen, which an exclusive group would not allow.
    QButtonGroup *group = m_layouts.first()->group();
    group->setExclusive(false);
    for (KyLayoutButton *button : m_layouts) {
        button->setChecked(button->mixLayout() == current);
        button->setSources(channels.value(button->mixLayout()));
        button->update();
    }
    group->setExclusive(true);
}

#include "KyPageVK.h"
#include "theme/KyTheme.h"

#include "KyLiveCanvas.h"
#include "KyLiveTitleBar.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "live/KyPageTVLogoWidget.h"
#include "live/KyRecordButton.h"
#include "live/KyVideoPreviewLayout.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace KyCoreIPCDef;

namespace {
QPushButton *stripButton(const char *name, const char *icon, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(QStringLiteral(":/KyLive/icons/%1.svg").arg(QLatin1String(icon))));
    b->setIconSize(QSize(24, 24));
    b->setFixedHeight(50);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(Theme::sheet(
        QStringLiteral("QPushButton{background:@Field;border:none;border-radius:4px;color:@Text;"
                       "font-size:18px;padding-left:14px;padding-right:18px;}"
                       "QPushButton:pressed{background:@FieldPressed;}QPushButton:checked{background:@Accent;}")));
    return b;
}
} // namespace

KyPageVK::KyPageVK(QWidget *parent) : KyLiveStudioPage(Page_VK, Page_VKActivityConf, parent)
{
    setObjectName(QStringLiteral("KyPageVK"));
    titleBar()->setSwitchText(tr("live broadcast"));
    m_picture = stripButton("btnLayerPicture", "material", tr("background picture"));
    m_logoButton = stripButton("btnTvLogo", "liveNormal", tr("TV logo"));
    m_logoButton->setCheckable(true);
    auto *row = new QHBoxLayout(controlStrip());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    row->addWidget(m_picture);
    row->addWidget(m_logoButton);
    row->addStretch();

    m_logo = new KyPageTVLogoWidget(canvas());
    m_logo->hide();
    connect(m_logoButton, &QPushButton::toggled, m_logo, &QWidget::setVisible);
    connect(m_logo, &KyPageTVLogoWidget::sigClose, m_logoButton, [this] { m_logoButton->setChecked(false); });
    connect(m_picture, &QPushButton::clicked, this, &KyPageVK::pickBackground);

    sourceGrid()->setLayerBadgesVisible(true);
    connect(sourceGrid(), &KyVideoPreviewLayout::sigKeyingSourceTypeChanged, this,
        [](VKLayerType layer, SourceType type) { KyCoreIPC::instance()->setVKMixSource(layer, type); });
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlParamChanged, this, [this](PageType page, Param param) {
        if (page == pageType() && param == Param_VKLayer)
            refreshLayers();
    });
    connect(titleBar(), &KyLiveTitleBar::switchClicked, this, &KyPageVK::switchPage);
    connect(titleBar(), &KyLiveTitleBar::backClicked, this, &KyPageBase::backHome);
}

QString KyPageVK::pageTitle() const
{
    return isActivityMode() ? tr("keying conference") : tr("virtual keying");
}

void KyPageVK::prepareRecording()
{
    recordButton()->setRecordName(KyCoreIPC::instance()->recordDirName(pageInfo()));
}

void KyPageVK::switchPage()
{
    Q_EMIT sigSwitchToRemote(pageInfo());
}

void KyPageVK::onEntered()
{
    refreshLayers();
}

void KyPageVK::refreshLayers()
{
    KyCoreIPC *core = KyCoreIPC::instance();
    const VKMixSource foreground = core->getVKSourceInfo(VK_Foreground);
    const VKMixSource figure = core->getVKSourceInfo(VK_Figure);
    sourceGrid()->setBackgroundSource(core->getVKSourceInfo(VK_Background).source);
    sourceGrid()->setProspectSource(foreground.source);
    sourceGrid()->setPortraitSource(figure.source);
}

void KyPageVK::pickBackground()
{
    QString path;
    QPixmap picture;
    const QPoint anchor = m_picture->mapTo(window(), QPoint(m_picture->width(), 0));
    KyController::instance()->showMaterialDialog(anchor, path, picture);
    if (!path.isEmpty())
        KyCoreIPC::instance()->setVKPicture(VK_Background, path);
}

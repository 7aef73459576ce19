#include "KyLiveStudioPage.h"

#include "KyLiveCanvas.h"
#include "KyLiveRemoteEntry.h"
#include "KyLiveTitleBar.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "live/KyCameraPane.h"
#include "live/KyLiveButton.h"
#include "live/KyPageVKListWidget.h"
#include "live/KyRecordButton.h"
#include "live/KyVideoPreviewLayout.h"
#include "live/KyVolumeCtrlWidget.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QPushButton>

using KyCoreIPCDef::SourceRect;
using KyCoreIPCDef::SourceType;

KyLiveStudioPage::KyLiveStudioPage(PageType mainType, PageType activityType, QWidget *parent)
    : KyPageBase(parent), m_mainType(mainType), m_activityType(activityType), m_pageType(mainType)
{
    KyLive::registerTypes();
    buildForm();
    connectCamera();
    connectSources();
    connectRecording();
    connectLive();
}

KyLiveStudioPage::~KyLiveStudioPage() = default;

void KyLiveStudioPage::buildForm()
{
    setObjectName(QStringLiteral("KyLiveStudioPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        Theme::sheet(u"#KyLiveStudioPage{background:transparent;}"
                     u"#controlBar{background:@Panel;border-radius:4px;}"
                     u"#btnLiveList{background:@Field;border:none;border-radius:4px;color:@Text;font-size:18px;}"
                     u"#btnLiveList:pressed{background:@FieldPressed;}"
                     u"#btnLiveQRCode{background:@Field;border:none;border-radius:4px;}"
                     u"#btnLiveQRCode:pressed{background:@FieldPressed;}"
                     u"#btnRecord,#btnLive{background:@Field;border:none;border-radius:4px;}"
                     u"#btnRecord:pressed,#btnLive:pressed{background:@FieldPressed;}"));
    resize(1920, 1080);

    m_title = new KyLiveTitleBar(this);
    m_title->setGeometry(0, 0, 1920, 80);

    // The programme and the sources are drawn by the player below this page; the page leaves
    // those areas open and lays its overlays on them.
    m_canvas = new KyLiveCanvas(this);
    m_canvas->setGeometry(programmeRect);
    m_canvas->setKeying(isKeying());
    m_grid = new KyVideoPreviewLayout(this);
    m_grid->setObjectName(QStringLiteral("sourceGrid"));
    m_grid->setGeometry(sourceGridRect);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("controlBar"));
    bar->setGeometry(23, 733, 1877, 330);
    m_camera = new KyCameraPane(bar);
    m_camera->init();
    m_camera->setGeometry(0, 0, 1113, 330);

    using namespace Layout;
    m_record = new KyRecordButton;
    m_record->setObjectName(QStringLiteral("btnRecord"));
    m_record->setFixedSize(220, 140);
    m_record->setCursor(Qt::PointingHandCursor);
    m_liveButton = new KyLiveButton;
    m_liveButton->setObjectName(QStringLiteral("btnLive"));
    m_liveButton->setFixedSize(220, 140);
    m_liveButton->setCursor(Qt::PointingHandCursor);
    m_listButton = new QPushButton(tr("live list"));
    m_listButton->setObjectName(QStringLiteral("btnLiveList"));
    m_listButton->setIcon(QIcon(QStringLiteral(":/KyLive/icons/liveList.svg")));
    m_listButton->setIconSize(QSize(24, 24));
    m_listButton->setFixedSize(220, 50);
    m_qrButton = new QPushButton;
    m_qrButton->setObjectName(QStringLiteral("btnLiveQRCode"));
    m_qrButton->setIcon(QIcon(QStringLiteral(":/KyLive/icons/qrCode.svg")));
    m_qrButton->setIconSize(QSize(28, 28));
    m_qrButton->setFixedSize(50, 50);
    m_qrButton->setCursor(Qt::PointingHandCursor);
    m_volume = new KyVolumeCtrlWidget;
    m_volume->setObjectName(QStringLiteral("volumeWidget"));
    m_volume->setFixedHeight(50);
    m_strip = new QWidget;
    m_strip->setObjectName(QStringLiteral("controlStrip"));
    auto *right = new QWidget(bar);
    Column{Margins{20, 20, 20, 20}, Spacing{16}, Row{Spacing{20}, m_record, m_liveButton, Stretch{}},
        Row{Spacing{20}, m_listButton, m_qrButton, m_volume, Stretch{}}, Stretched{m_strip, 1}}
        .attachTo(right);
    right->setGeometry(1113, 0, 1877 - 1113, 330);

    m_list = new KyPageVKListWidget(this);
    m_list->hide();
    m_remote = new KyLiveRemoteEntry(m_title->remoteEntries(), this, m_title->height());
}

void KyLiveStudioPage::reservedRightChanged()
{
    // The sources' right column gives way to the host's floating control, with a gap; the
    // grid's frame fills the space, so no picture lies under the control.
    const int gap = reservedRight() > 0 ? KyScaling::scaleValue(10) : 0;
    const int limit = width() - reservedRight() - gap;
    m_grid->setExtraRightMargin(m_grid->geometry().right() + 1 - limit);
}

QList<SourceRect> KyLiveStudioPage::videoRects() const
{
    QList<SourceRect> rects;
    QWidget *top = window();
    rects.append({KyCoreIPCDef::Src_Pvs, QRect(m_canvas->mapTo(top, QPoint(0, 0)), m_canvas->size())});
    const QList<QRect> tiles = m_grid->globalVideoRects();
    for (int i = 0; i < tiles.size(); ++i) {
        const QRect r = tiles[i];
        rects.append({SourceType(i), QRect(top->mapFromGlobal(r.topLeft()), top->mapFromGlobal(r.bottomRight()))});
    }
    return rects;
}

void KyLiveStudioPage::publishRects()
{
    if (isVisible())
        Q_EMIT KyCoreIPC::instance()->sgnlSourceRectChanged(videoRects());
}

bool KyLiveStudioPage::ownsPage(PageType page) const
{
    return page == m_mainType || page == m_activityType;
}

void KyLiveStudioPage::resetData(bool)
{
    const auto current = PageType(KyCoreIPC::instance()->curPageType());
    m_pageType = ownsPage(current) ? current : m_mainType;
    m_title->setTitle(pageTitle());
    m_title->setActivityMode(isActivityMode(), m_pageType == Page_ActivityConf);
    // The slider and the facade start apart; the facade's value wins on entry. The pane's
    // preset is not news then: told to the other panels it would replace the one they chose.
    m_quietCamera = true;
    m_camera->setSensitivity(KyCoreIPC::instance()->sensitive());
    m_quietCamera = false;
    // The preset that other panels recalled meanwhile; the answer reaches the pane.
    KyController::instance()->getCameraControl();
    refreshSources();
    const RecordReport report = m_recordReports.value(m_pageType);
    if (m_record->recordStatus() != Record_Countdown)
        applyRecordState(report.state, report.duration);
    if (m_liveStarts.contains(m_pageType)) {
        m_liveButton->setStartTime(m_liveStarts.value(m_pageType));
        if (m_liveButton->liveStatus() != Live_Living)
            m_liveButton->setLiveStatus(Live_Start);
    } else if (m_liveButton->liveStatus() == Live_Living) {
        m_liveButton->setLiveStatus(Live_Stop);
    }
    onEntered();
}

void KyLiveStudioPage::setPageData(const QJsonObject &data)
{
    m_pageInfo = data;
    m_remote->setRoom(isActivityMode() ? data : QJsonObject());
    if (!data.isEmpty())
        m_title->setLiveInfo(data, data.contains(QStringLiteral("courseName")));
}

void KyLiveStudioPage::aboutToHide()
{
    m_list->hide();
    m_remote->hideJoinPage();
}

void KyLiveStudioPage::showEvent(QShowEvent *event)
{
    KyPageBase::showEvent(event);
    followScale();
    reservedRightChanged();
    publishRects();
}

// The page places its parts by geometry, and scaling moves only widgets that are visible: the
// window is scaled while this page waits hidden in the page stack, so it catches up when shown.
void KyLiveStudioPage::followScale()
{
    const QPair<int, int> ratio(KyScaling::numerator(), KyScaling::denominator());
    if (ratio == m_shownRatio)
        return;
    m_shownRatio = ratio;
    // The page itself is sized by the stack; its parts are what lie on the design canvas.
    const QList<QWidget *> parts = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *part : parts) {
        if (!part->isWindow())
            KyScaling::apply(part);
    }
}

// Camera pane and source grid of the shared page: the pane's signals to the facade and the
// controller (the table of the camera pane), and the grid's tiles to the mirrored sources.
#include "KyLiveCanvas.h"
#include "KyLiveStudioPage.h"

#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "live/KyBrightnessSlider.h"
#include "live/KyCameraPane.h"
#include "live/KyLayoutButton.h"
#include "live/KyVideoPreview.h"
#include "live/KyVideoPreviewLayout.h"
#include "scaling/KyScaling.h"

using namespace KyCoreIPCDef;

// Runs once, from the constructor, after buildForm() has made the pane, the grid and the canvas it
// wires. The lambdas read m_pageType when a signal arrives, so a switch between the main and the
// activity page needs no reconnecting.
void KyLiveStudioPage::connectCamera()
{
    KyCoreIPC *core = KyCoreIPC::instance();
    KyController *link = KyController::instance();
    KyCameraPane *pane = m_camera;
    connect(pane, &KyCameraPane::sigSourceZoom, core, &KyCoreIPC::sourceZoom);
    connect(pane, &KyCameraPane::sigSensitiveChanged, core, &KyCoreIPC::setSensitive);
    // m_quietCamera is true while resetData() loads the sensitivity into the pane, so a control
    // signal set off by that stops here. The sensitivity is read from the facade at the moment of
    // sending, not captured when connecting.
    connect(pane, &KyCameraPane::sigSendCameraControl, this, [this, link, core](int setIndex, int callIndex, bool alt) {
        if (!m_quietCamera)
            link->setCameraControl(core->sensitive(), setIndex, callIndex, alt);
    });
    connect(pane, &KyCameraPane::sigSourceMove, core, &KyCoreIPC::sourceMove);
    // The pane leads the selection and the grid follows it. Whether the position page shows
    // depends on the core's controllable state for the new source, asked afresh at each change.
    connect(pane, &KyCameraPane::sigCurrentSourceTypeChanged, this, [this, core](SourceType type) {
        m_grid->setCurrentSourceType(type);
        m_camera->setPositionPageShown(core->sourceState(type, State_Controllable));
    });
    connect(pane, &KyCameraPane::sigNotifyCurrentSourceTypeChanged, this,
        [this, link](SourceType type) { link->setSelectSourceType(type, m_pageType); });
    connect(pane, &KyCameraPane::sigSavePosition, core,
        [core](SourceType type, int index) { core->savePreset(type, index); });
    connect(pane, &KyCameraPane::sigApplyPosition, core,
        [core](SourceType type, int index) { core->applyPreset(type, index); });
    connect(pane, &KyCameraPane::sigCameraSourceSceneModelChanged, core,
        [core](SourceType type, int mode) { core->setSourceSceneMode(type, mode); });
    connect(pane, &KyCameraPane::sigCameraMenuCtrlChanged, core,
        [core](SourceType type, int key) { core->cameraMenuCtrl(type, key); });
    // The slider has no parent, so WA_DeleteOnClose is what frees it, and move() takes screen
    // coordinates.
    connect(pane, &KyCameraPane::sigShowBrightNessSlider, this, [link](QRect rect) {
        auto *slider = new KyBrightnessSlider;
        slider->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        slider->setAttribute(Qt::WA_TranslucentBackground);
        slider->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(slider, &KyBrightnessSlider::sigValueChanged, link, &KyController::setBrightness);
        // Scaling comes before the move because the move reads the slider's width and height. With
        // the rect's centre at (600, 800) and a slider of 60 by 200, the corner goes to (570,
        // 550), which leaves 50 pixels between the slider and that centre.
        KyScaling::apply(slider);
        slider->move(rect.center().x() - slider->width() / 2, rect.center().y() - 50 - slider->height());
        slider->show();
    });

    connect(link, &KyController::sigCameraControlChanged, pane, &KyCameraPane::setPresetState);
    connect(link, &KyController::sigSelectSourceTypeChanged, this, [this](PageType page, SourceType type) {
        if (page == m_pageType)
            m_camera->setCurrentSource(page, type);
    });
    connect(link, &KyController::sgnlDeviceTypeChanged, this, [this](DeviceType type) {
        m_camera->hideBrightnessButton();
        m_camera->setSettingVisible(type == Device_Tolmera || type == Device_Dabrune);
    });
    connect(core, &KyCoreIPC::sgnlParamChanged, this, [this, core](PageType page, Param param) {
        // Changes for another page can be skipped because refreshSources() reads the same values
        // again when this page is entered.
        if (page != m_pageType || (param != Param_RecordSource && param != Param_AutoSwitch && param != Param_Layout))
            return;
        const AutoType mode = core->getAutoSwitchMode();
        m_camera->setAutoType(mode, core->getRecordSourceList());
        m_grid->setAutoType(mode);
        m_grid->setMixLayout(core->getMixLayout());
        // Both tests rely on the order of the enumerators: drops are taken while the layout comes
        // before Mix_User1 and the automatic mode before Auto_All. refreshSources() applies the
        // same rule, so change the two together.
        m_canvas->setDropsAccepted(core->getMixLayout() < Mix_User1 && mode < Auto_All);
    });
}

void KyLiveStudioPage::connectSources()
{
    KyCoreIPC *core = KyCoreIPC::instance();
    connect(m_grid, &KyVideoPreviewLayout::sigVideoRectChanged, this, &KyLiveStudioPage::publishRects);
    connect(m_canvas, &KyLiveCanvas::sigRectChanged, this, &KyLiveStudioPage::publishRects);
    // The thumbnail is asked for at half the tile's size, so a tile of 360 by 200 gets 180 by 100.
    // Without a tile for the type the request falls back to 320 by 180.
    connect(m_grid, &KyVideoPreviewLayout::sigGetThumbal, this, [this, core](int type) {
        QWidget *tile = m_grid->tile(type);
        core->getUIThumbnail(SourceType(type), tile ? tile->size() / 2 : QSize(320, 180));
    });
    connect(core, &KyCoreIPC::sgnlThumbnail, m_grid, &KyVideoPreviewLayout::setThumbal);
    // A click on a tile is passed to the pane's source button instead of marking the tile here.
    // The grid's selection is set from the pane's sigCurrentSourceTypeChanged in connectCamera(),
    // which keeps the two in step.
    connect(m_grid, &KyVideoPreviewLayout::sigCurrentSourceTypeChanged, this,
        [this](int type) { m_camera->clickSourceButton(SourceType(type)); });
    connect(
        m_grid, &KyVideoPreviewLayout::sigVideoDoubleClicked, core, [core](int type) { core->changeChannel(type); });
    connect(m_grid, &KyVideoPreviewLayout::sigAcceptDrops, this, [](bool accept) {
        if (!accept)
            KyController::instance()->showToast(tr("Sources cannot be placed in this layout"), true);
    });
    connect(core, &KyCoreIPC::sourceInfoUpdate, m_grid, &KyVideoPreviewLayout::setSourceDeviceInfo);
    connect(core, &KyCoreIPC::sgnlSourceStateChanged, this, [this](SourceType type, SourceState state, bool on) {
        m_grid->setSourceState(type, state, on);
        m_camera->setSourceState(type, state, on);
    });
    connect(KyController::instance(), &KyController::sgnlChannelNameChanged, this, &KyLiveStudioPage::refreshSources);
}

// Pulls names, states and layout from the controller and the core instead of waiting for their
// signals. resetData() calls it on entry, which makes up for the parameter changes that were
// skipped while another page was current.
void KyLiveStudioPage::refreshSources()
{
    KyCoreIPC *core = KyCoreIPC::instance();
    const auto names = KyController::instance()->channelNameList();
    m_camera->setChannelNames(names);
    QHash<SourceType, QString> table;
    for (const auto &pair : names) {
        m_grid->setChannelName(pair.first, pair.second);
        table.insert(pair.first, pair.second);
    }
    KyLayoutButton::setChannelNames(table);
    // The tile index doubles as the SourceType value, as it does in videoRects(), so the order of
    // the tiles and of the enumerators must stay the same.
    for (int i = 0; i < KyVideoPreviewLayout::tileCount; ++i)
        for (SourceState state : {State_Enabled, State_Ok, State_Controllable, State_ExtInfo}) {
            const bool on = core->sourceState(SourceType(i), state);
            m_grid->tile(i)->setSourceState(SourceType(i), state, on);
            if (state == State_Enabled)
                m_camera->setSourceState(SourceType(i), state, on);
        }
    const AutoType mode = core->getAutoSwitchMode();
    m_camera->setAutoType(mode, core->getRecordSourceList());
    m_grid->setAutoType(mode);
    m_grid->setMixLayout(core->getMixLayout());
    m_canvas->setDropsAccepted(core->getMixLayout() < Mix_User1 && mode < Auto_All);
}

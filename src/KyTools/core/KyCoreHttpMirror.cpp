/*
 * Keeps the panel's local copy of the appliance state and answers the pages' questions from it,
 * without asking the appliance again. init() must run once to connect the controller's signals;
 * after that, incoming messages and online changes reach this object. The current page decides
 * which half the accessors read: Record or Cross for layouts, Matting or CrossMatting for keying,
 * so setCurPageType() has to come before the calls that depend on it. When the appliance changes,
 * resetPageState() drops its pictures, device records and pending keying work.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"

#include <QCoreApplication>

using namespace KyCoreIPCDef;

KyCoreHttp *KyCoreHttp::instance()
{
    static KyCoreHttp *const mirror = new KyCoreHttp;
    return mirror;
}

KyCoreHttp::KyCoreHttp() = default;

// A second call would connect the signals again, and each message would then be handled twice.
void KyCoreHttp::init()
{
    KyController *controller = KyController::instance();
    connect(controller, &KyController::sgnlMqttDataRecv, this,
        [this](KyController::MqttTarget target, const QJsonObject &json) { onMqttRecv(int(target), json); });
    connect(controller, &KyController::sgnlDeviceOnlineChanged, this, &KyCoreHttp::onDeviceOnline);
    m_canvasTransform = QTransform::fromScale(2.0, 2.0);
    m_headTail.effect = EffectData{0, 1};
    for (LayoutState &layout : m_layout)
        layout.mixLayout = Mix_1;
    for (KeyingState &keying : m_keying)
        keying.layout = VKLayout_User1;
}

// Read afresh on each call; an unset property gives an empty string. parseParamSet() and
// parseContacts() compare this id with incoming messages to drop the panel's own echoes, so two
// panels must not share one.
QString KyCoreHttp::appId() const
{
    return qApp->property("appgui_id").toString();
}

void KyCoreHttp::emitParam(Param param)
{
    emit KyCoreIPC::instance()->sgnlParamChanged(m_curPageType, param);
}

void KyCoreHttp::emitParam(PageType page, Param param)
{
    emit KyCoreIPC::instance()->sgnlParamChanged(page, param);
}

void KyCoreHttp::setCurPageType(const PageType &page)
{
    qDebug() << "KyCoreHttp::setCurPageType" << page;
    m_curPageType = page;
}

PageType KyCoreHttp::curPageType() const
{
    return m_curPageType;
}

void KyCoreHttp::resetPageState()
{
    m_curPageType = Page_Home;
    m_directing.ai.clear();
    // A new appliance: pictures and device records of the last one must not show, and
    // pictures still on their way from it are dropped.
    ++m_generation;
    // abort() makes finished() fire, so onPictureReply() can run during this call. With the
    // generation raised first, it already sees its number as outdated.
    abortPictures();
    m_logo.pixmaps.clear();
    m_headTail.openingPixmaps.clear();
    m_headTail.endingPixmaps.clear();
    m_headTail.materiaPixmaps.clear();
    for (KeyingState &keying : m_keying) {
        for (VKMixSource &source : keying.sources)
            source.pixmap = QPixmap();
    }
    for (LayoutState &layout : m_layout)
        layout.background = QPixmap();
    m_sources.deviceInfo.clear();
    // A keying request to the last appliance will never be answered.
    m_keyingThrottle.sending = false;
    // Otherwise onDeviceOnline() could send a change held for the old appliance to the new one.
    m_keyingThrottle.updated = false;
}

void KyCoreHttp::onDeviceOnline(bool online)
{
    if (!online)
        return;
    // A reply lost with the broker must not block keying for good; a held change goes out now.
    m_keyingThrottle.sending = false;
    // Away from the keying pages the change stays held.
    if (m_keyingThrottle.updated && isKeyingPage())
        updateMatting();
}

KyCoreHttp::Production KyCoreHttp::liveProduction() const
{
    return m_curPageType == Page_Live ? Record : Cross;
}

// The fallback is the opposite of liveProduction(): on Page_Home this gives Record and
// liveProduction() gives Cross, so one cannot stand in for the other.
KyCoreHttp::Production KyCoreHttp::borderProduction() const
{
    return m_curPageType == Page_ActivityConf ? Cross : Record;
}

// Pages without keying get CrossMatting too; ask isKeyingPage() first where that matters.
KyCoreHttp::Flavour KyCoreHttp::flavour() const
{
    return m_curPageType == Page_VK ? Matting : CrossMatting;
}

bool KyCoreHttp::isKeyingPage() const
{
    return m_curPageType == Page_VK || m_curPageType == Page_VKActivityConf;
}

QSize KyCoreHttp::pageCanvas() const
{
    return isKeyingPage() ? QSize(keyingCanvasWidth, keyingCanvasHeight) : QSize(canvasWidth, canvasHeight);
}

const SourceType &KyCoreHttp::muxSource() const
{
    return m_layout[liveProduction()].muxSource;
}

const LayoutBorder &KyCoreHttp::layoutBorder() const
{
    return m_layout[borderProduction()].border;
}

const KyCoreHttp::ChannelTable &KyCoreHttp::layoutChannels() const
{
    const ChannelTable &table = m_layout[liveProduction()].channels;
    qDebug() << "KyCoreHttp::layoutChannels" << table;
    return table;
}

int KyCoreHttp::mdSensitivity() const
{
    return m_directing.mdSensitivity;
}

void KyCoreHttp::setSensitive(int percent)
{
    m_directing.sensitive = percent;
}

int KyCoreHttp::sensitive() const
{
    return m_directing.sensitive;
}

void KyCoreHttp::setSourceDeviceInfo(const SourceType &type, const SourceDeviceInfo &info)
{
    m_sources.deviceInfo.insert(type, info);
}

// -1 means either an unknown source or one that is offline.
int KyCoreHttp::sourceImageConf(const SourceType &type) const
{
    const auto it = m_sources.deviceInfo.constFind(type);
    return it != m_sources.deviceInfo.cend() && it->online ? it->imageConf : -1;
}

bool KyCoreHttp::wiredStatus(const SourceType &type) const
{
    const auto it = m_sources.deviceInfo.constFind(type);
    return it != m_sources.deviceInfo.cend() && it->online && it->wired;
}

bool KyCoreHttp::sourceState(const SourceType &type, const SourceState &state) const
{
    const auto it = m_sources.viewStates.constFind(type);
    return it != m_sources.viewStates.cend() && parseSourceState(*it, state);
}

// A disabled view fails every state, and an absent key counts as false. For example, enable true,
// stat "ok", hasctrl true and ctrlenable false is Enabled and Ok but not Controllable. The flags
// must be JSON booleans: toBool() reads the number 1 as false.
bool KyCoreHttp::parseSourceState(const QJsonObject &view, const SourceState &state)
{
    const bool enable = view.value(QStringLiteral("enable")).toBool();
    const bool ok = view.value(QStringLiteral("stat")).toString() == QLatin1String("ok");
    const bool ctrlenable = view.value(QStringLiteral("ctrlenable")).toBool();
    const bool hasctrl = view.value(QStringLiteral("hasctrl")).toBool();
    const bool extinfo = view.value(QStringLiteral("extinfo")).toBool();
    switch (state) {
    case State_Enabled:
        return enable;
    case State_Ok:
        return enable && ok;
    case State_Controllable:
        return enable && hasctrl && ctrlenable;
    case State_ExtInfo:
        return enable && hasctrl && extinfo;
    }
    return false;
}

const QJsonObject &KyCoreHttp::sourceLoop() const
{
    return m_directing.sourceLoop;
}

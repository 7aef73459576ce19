/*
 * Forwards the host's calls into one private object, which keeps the state and reaches the room
 * window and the course page. Constructing the facade builds the child widgets and then wires the
 * signals, so the slots here can count on both being done. Some slots skip the private object and
 * speak to the bridge socket or the token manager directly. initRemote has to be given a real host
 * widget before any full-screen overlay exists.
 */
#include "KyGuiLib.h"

#include "CLoginObject.h"
#include "CTokenManager.h"
#include "KyBaseStyleWidget.h"
#include "KyGuiLibPrivate.h"
#include "KyLogMask.h"
#include "kybridgesocket.h"
#include "theme/KyTheme.h"

#include <QGridLayout>
#include <QLoggingCategory>
#include <QWidget>

Q_LOGGING_CATEGORY(lcGuiLib, "ky.remote.guilib")

KyGuiLib::KyGuiLib(QObject *parent) : QObject(parent), m_d(new KyGuiLibPrivate(this))
{
    // connectCalendar looks up the course page that initUI creates; in the other order it would
    // find none and return without connecting anything.
    m_d->initUI();
    m_d->initConnect();
}

// The private object is a QObject child of this one, so the base destructor deletes it and no
// delete is needed here.
KyGuiLib::~KyGuiLib() = default;

void KyGuiLib::autoLogin()
{
    CLoginObject *login = CLoginObject::instance();
    if (login->isLogin())
        return;
    const QString user = login->userName();
    const QString password = login->passwd();
    if (!user.isEmpty() && !password.isEmpty())
        login->login(user, password);
}

bool KyGuiLib::isLogin()
{
    return true;
}

void KyGuiLib::remoteTeachingList(QWidget *pButton, QWidget *pMainWidget)
{
    m_d->calendarCourseList(pButton, pMainWidget);
}

void KyGuiLib::createInteract(QWidget *pMainWidget)
{
    m_d->calendarCreate(pMainWidget);
}

// The first call wraps the course page's join view in a holder and caches it; later calls return
// that same widget. joinWidget is a plain pointer that does not notice a deletion, so the host
// must keep the holder alive between calls.
QWidget *KyGuiLib::joinInteract()
{
    if (m_d->joinWidget)
        return m_d->joinWidget;
    QWidget *page = m_d->calendarJoinPage();
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("pWidgetRet"));
    holder->setStyleSheet(Theme::sheet(u"#pWidgetRet{background: @Window;}"));
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    if (page)
        grid->addWidget(page, 0, 0, Qt::AlignCenter);
    m_d->joinWidget = holder;
    return holder;
}

void KyGuiLib::enterForeverRoom(QVariantMap mapRoomInfo)
{
    Q_UNUSED(mapRoomInfo)
}

void KyGuiLib::initRemote(QWidget *parent)
{
    m_d->hostParent = parent;
    m_d->roomSetMainWidget(parent);
    m_d->calendarSetMainWidget(parent);
    // A null host builds no overlay, and a later call with a real one still can. Once built, the
    // overlay stays a child of the first host; if it is destroyed, the QPointer reads null and the
    // next call builds another.
    if (m_d->m_pWidgetFullScreen || !parent)
        return;
    auto *overlay = new KyBaseStyleWidget(parent);
    // A dialog class, but here a plain child covering the host.
    overlay->setWindowFlags(Qt::Widget);
    connect(overlay, &KyBaseStyleWidget::mouseClickSignal, m_d, &KyGuiLibPrivate::onOverlayClicked);
    overlay->setObjectName(QStringLiteral("WidgetFullScreen"));
    overlay->setStyleSheet(Theme::sheet(u"#WidgetFullScreen{background-color:@TouchCatcher;}"));
    overlay->setGeometry(0, 0, parent->width(), parent->height());
    overlay->hide();
    m_d->m_pWidgetFullScreen = overlay;
}

QWidget *KyGuiLib::getMainVideoWidget()
{
    return m_d->roomWindow();
}

void KyGuiLib::joinRemoteRoom(QVariantMap room)
{
    qCInfo(lcGuiLib) << "joinRemoteRoom" << KyLogMask::safe(room);
    m_d->calendarEnterRoom(room);
}

void KyGuiLib::setDirectorSetting(bool compound, int autoType, int videoType)
{
    qCInfo(lcGuiLib) << "setDirectorSetting" << compound << autoType << videoType;
    m_d->directorSettings.insert(QStringLiteral("compound"), compound);
    m_d->directorSettings.insert(QStringLiteral("autoType"), autoType);
    m_d->directorSettings.insert(QStringLiteral("videoType"), videoType);
    // The maps are kept as well as pushed, because slotJoinRoom adds both to the data of the next
    // room.
    m_d->pushDirectorData();
}

void KyGuiLib::setDirectorSetting(bool compound, int autoType)
{
    // The 0 overwrites any videoType stored by an earlier three-argument call.
    setDirectorSetting(compound, autoType, 0);
}

void KyGuiLib::setDirectorSource(QVariantMap map)
{
    qCInfo(lcGuiLib) << "setDirectorSource" << map;
    m_d->directorSource = map;
    m_d->pushDirectorData();
}

void KyGuiLib::setAiSource(bool open, QVariantMap mapSource, QVariantList listEnabled, QVariantList listChecked)
{
    m_d->roomSetAiSource(open, mapSource, listEnabled, listChecked);
}

void KyGuiLib::setLiveResult(bool result, int state, int duration, QString err)
{
    m_d->roomSetLiveResult(result, state, duration, err);
}

void KyGuiLib::setRecordResult(bool result, int state, int duration, QString err)
{
    m_d->roomSetRecordResult(result, state, duration, err);
}

void KyGuiLib::changeAccout()
{
    m_d->calendarChangeAccount();
    KyBridgeSocket::getInstance()->sendAccountChanged();
}

void KyGuiLib::syncRemoteRoom()
{
    qCInfo(lcGuiLib) << "syncRemoteRoom";
    KyBridgeSocket::getInstance()->sendSyncRequest();
}

void KyGuiLib::setASRWidget(QWidget *asrWidget)
{
    m_d->asrWidget = asrWidget;
    // Hidden until showASRWidget gives it the video area's place. With null stored, showASRWidget
    // does nothing.
    if (asrWidget)
        asrWidget->hide();
}

void KyGuiLib::setASREnabled(bool enabled)
{
    Q_UNUSED(enabled)
}

void KyGuiLib::setMicVolume(int value)
{
    // While the microphone is off the level goes to the room as 0: a value of 40 is passed as 40
    // with micEnabled true and as 0 with it false.
    m_d->roomSetMicVolume(m_d->micEnabled ? value : 0);
}

void KyGuiLib::setSpeakerVolume(int value)
{
    qCInfo(lcGuiLib) << "setSpeakerVolume" << value;
    m_d->roomSetSpeakerVolume(value);
}

void KyGuiLib::setMicEnabled(bool enable)
{
    qCInfo(lcGuiLib) << "setMicEnabled" << enable;
    // Stored before the course page is told, so whatever the page signals back is compared with
    // the new state.
    m_d->micEnabled = enable;
    m_d->calendarSetMicEnabled(enable);
}

void KyGuiLib::setRemoteType(int type)
{
    m_d->roomSetRemoteType(type);
}

void KyGuiLib::changeServer(QString host, int port)
{
    KyBridgeSocket::getInstance()->sendServerChange(host, port);
}

void KyGuiLib::changeMqtt()
{
    qCInfo(lcGuiLib) << "KyGuiLib::changeMqtt";
    m_d->startBridge();
}

void KyGuiLib::setDeviceType(int type)
{
    qCInfo(lcGuiLib) << "setDeviceType" << type << "kept at 1";
    CTokenManager::getInstance()->setDeviceVersion(1);
}

void KyGuiLib::changeRemoteFinish() { }

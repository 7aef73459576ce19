#include "KyZizovEdur/KyZizovEdurController.h"

#include "KyPlayer.h"
#include "KyZizovEdur/KyZKDevicesMainWidget.h"
#include "KyZizovEdur/KyZKUpdatePrompt.h"
#include "KyZizovEdur/ZKFramelessHelper.h"
#include "link/KyController.h"
#include "update/KyZKControllerThread.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

KyZizovEdurController::KyZizovEdurController(QObject *parent)
    : QObject(parent), m_widget(std::make_unique<KyZKDevicesMainWidget>())
{
    KyController *controller = KyController::instance();
    m_widget->setLink({[controller](const QString &ip) {
                           controller->closeMaskLayer(true);
                           controller->setDeviceIP(ip);
                       },
        [controller] {
            KyPlayer::instance()->clear();
            controller->disconnectDevice();
        }});

    // The appliance's device information starts the self-update check; its questions come
    // up here.
    KyZKControllerThread *updater = KyZKControllerThread::instance();
    connect(controller, &KyController::sgnlCheckVersion, updater, &KyZKControllerThread::checkVersion);
    m_prompt = new KyZKUpdatePrompt(m_widget.get(), this);
    connect(updater, &KyZKControllerThread::sigChangeVersion, m_prompt, &KyZKUpdatePrompt::onChangeVersion,
        Qt::QueuedConnection);
    connect(
        updater, &KyZKControllerThread::sigOldVersion, m_prompt, &KyZKUpdatePrompt::onOldVersion, Qt::QueuedConnection);
    connect(
        updater, &KyZKControllerThread::sigUsbUpdate, m_prompt, &KyZKUpdatePrompt::onUsbUpdate, Qt::QueuedConnection);
    connect(m_prompt, &KyZKUpdatePrompt::sigSwitchVersion, updater, &KyZKControllerThread::changeVersionAndRun);
    connect(m_prompt, &KyZKUpdatePrompt::sigInstallFromUsb, updater, &KyZKControllerThread::usbUpdate);
}

KyZizovEdurController::~KyZizovEdurController() = default;

void KyZizovEdurController::setMainWindow(QWidget *window)
{
    m_widget->setMainWindow(window);
    // The questions come up over the joined classroom's window.
    m_prompt->setDialogParent(window);
}

void KyZizovEdurController::showWidget()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1920, 1080);
    m_widget->setAttribute(Qt::WA_TranslucentBackground, false);
    if (screenSize.width() > 1920 && qApp->devicePixelRatio() == 1) {
        auto *helper = new ZKFramelessHelper(m_widget.get());
        helper->setMovable(false);
        helper->setResizable(false);
        helper->addWidget(m_widget.get());
        m_widget->resize(1920, 1080);
        m_widget->show();
        return;
    }
    m_widget->winId();
    // Full screen takes the screen's size; start from it so the first resize rescales.
    if (screen)
        m_widget->setGeometry(screen->geometry());
    m_widget->showFullScreen();
}

// Built into this object, so that only a program that creates the browser links the appliance link.
#include "moc_KyZizovEdurController.cpp"

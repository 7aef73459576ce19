/*
 * Turns a recording's path into an HTTP address on the appliance, hands it to the shared KyPlayer
 * and mirrors the player's reports in the slider, time labels and play button. A report is used
 * only if its file name matches m_url, so load() has to run before playback starts. The pane
 * publishes the rectangle for the picture through KyCoreIPC whenever it is shown. While the
 * full-screen bar exists, the whole window's rectangle has been published instead, and the bar's
 * play and seek signals are routed back through this pane.
 */
#include "preview/KyPlayerWidget.h"

#include "KyPlayer.h"
#include "controls/KyElementSlider.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "preview/KyFullScreenPlayer.h"
#include "preview/KyVolumeWidget.h"
#include "scaling/KyScaling.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

// The device_ip property is read on each call, so a changed address takes effect with the next
// load().
QString prefix()
{
    return QStringLiteral("http://%1:30042/www/video").arg(qApp->property("device_ip").toString());
}

// Parsing and re-encoding gives both spellings one form: a URL ending in "a b.mp4" and one ending
// in "a%20b.mp4" both end in "a%20b.mp4".
QString sameForm(const QString &url)
{
    return QUrl(url).toString(QUrl::FullyEncoded);
}

// Cuts at the first dot of the file name: "/x/talk.v2.mp4" gives "talk".
QString baseNameOf(const QString &path)
{
    return QFileInfo(path).baseName();
}

} // namespace

KyPlayerWidget::KyPlayerWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<KyPlayerWidgetForm>()), m_volumePopup(std::make_unique<volumeWidget>())
{
    ui->setupUi(this);
    ui->musicWgt->hide();
    ui->playBtn->setEnabled(false);
    ui->horizontalSlider->setValue(0);
    ui->horizontalSlider->setEnabled(false);
    m_volumePopup->hide();
    // This runs before sigVolumeChanged is connected below, so the starting value reaches the
    // slider and KyCoreIPC without going to the player.
    m_volumePopup->setVolumeValue(KyCoreIPC::instance()->soundOutVolume());

    // Seeking is not tied to the slider's valueChanged, because position reports move the slider
    // too and would come back to the player as seeks.
    connect(
        ui->horizontalSlider, &KyElementSlider::sigSReleaseValueChange, this, &KyPlayerWidget::slotSReleaseValueChange);
    KyPlayer *player = KyPlayer::instance();
    connect(m_volumePopup.get(), &volumeWidget::sigVolumeChanged, player, &KyPlayer::setVolume);
    connect(player, &KyPlayer::durationFileChanged, this, &KyPlayerWidget::slotDurationFileChanged);
    connect(player, &KyPlayer::positionFileChanged, this, &KyPlayerWidget::slotPositionFileChanged);
    connect(player, &KyPlayer::stateFileChanged, this, &KyPlayerWidget::slotStateFileChanged);
}

KyPlayerWidget::~KyPlayerWidget()
{
    // The bar is a child of the window, so Qt would not delete it along with the pane. It has to
    // go here, while ui still exists, because its destroyed handler may call publishVideoArea(),
    // which reads ui. If the bar has already closed, the QPointer is null and the delete does
    // nothing.
    delete m_fullScreen;
}

// Slashes are exempt from the encoding and keep separating folders: "/a b/c#1.mp4" becomes
// "/a%20b/c%231.mp4".
QString KyPlayerWidget::fileUrl(const QString &path)
{
    // "#", "?" and "%" in folder names must travel as part of the path.
    return prefix() + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

bool KyPlayerWidget::isOurs(const QString &fileName) const
{
    // With nothing loaded no report is ours, not even one with an empty file name.
    return !m_url.isEmpty() && sameForm(fileName) == sameForm(m_url);
}

void KyPlayerWidget::load(const QString &path)
{
    m_path = path;
    m_url = fileUrl(path);
    qDebug() << "KyPlayerWidget url" << m_url;
}

// Prepares a file without starting it; an empty path leaves the current file as it is. The reset
// must come before load(), since it clears the m_url and m_path that load() sets.
void KyPlayerWidget::setDefaultVideo(const QString &path)
{
    if (path.isEmpty())
        return;
    resetPlayer();
    load(path);
    ui->musicWgt->setVisible(QFileInfo(path).suffix() == QLatin1String("wav"));
    ui->titleLbl->setText(baseNameOf(path));
    ui->playBtn->setEnabled(true);
    show();
}

// Handles three cases: a stop request pauses whatever is loaded, the path already loaded goes
// straight to playVideo(), and another path is reset, loaded and started. setChecked() does not
// emit clicked, so the button changes here do not run on_playBtn_clicked() and no sigPlayState
// goes out from it.
void KyPlayerWidget::setTitle(const QString &path, bool isPlay, bool isVideo)
{
    qDebug() << "KyPlayerWidget::setTitle" << path << isPlay << m_url;
    ui->musicWgt->setVisible(!isVideo);
    if (!isPlay) {
        ui->playBtn->setChecked(false);
        playVideo(false);
        return;
    }
    if (!m_path.isEmpty() && m_path == path) {
        ui->playBtn->setChecked(true);
        ui->horizontalSlider->setEnabled(true);
        playVideo(true);
        return;
    }
    resetPlayer();
    load(path);
    ui->titleLbl->setText(baseNameOf(path));
    ui->playBtn->setEnabled(true);
    ui->playBtn->setChecked(true);
    ui->horizontalSlider->setEnabled(true);
    playVideo(true);
}

// A play request is decided by the player's state: 0 starts m_url from the beginning, 1 pauses,
// and any other value lifts the pause.
void KyPlayerWidget::playVideo(bool play)
{
    KyPlayer *player = KyPlayer::instance();
    if (!play) {
        qDebug() << "pause";
        player->pause(true);
        return;
    }
    // However playback starts, the position can be sought from then on.
    ui->horizontalSlider->setEnabled(true);
    const int state = player->state();
    if (state == 0) {
        qDebug() << "play";
        player->play(m_url);
    } else if (state == 1) {
        qDebug() << "play->pause";
        player->pause(true);
    } else {
        qDebug() << "pause->play";
        player->pause(false);
    }
}

// The argument is the button's state after the click. The full-screen bar's play button ends up
// here as well, so listeners of sigPlayState hear of both.
void KyPlayerWidget::on_playBtn_clicked(bool checked)
{
    qDebug() << "KyPlayerWidget::on_playBtn_clicked" << checked;
    playVideo(checked);
    if (!m_url.isEmpty())
        emit sigPlayState(m_path, checked);
}

// The full-screen bar has a volume popup of its own, so the output volume may have changed since
// this popup was last set.
void KyPlayerWidget::refreshVolume()
{
    m_volumePopup->setVolumeValue(KyCoreIPC::instance()->soundOutVolume());
}

void KyPlayerWidget::resetPlayer()
{
    // Stopping comes before m_url is cleared: a stop report delivered during this call still
    // matches the old file, while one that arrives later is dropped by isOurs().
    if (KyPlayer::instance()->state() != 0)
        KyPlayer::instance()->stop();
    m_url.clear();
    m_path.clear();
    ui->titleLbl->clear();
    ui->playBtn->setEnabled(false);
    ui->playBtn->setChecked(false);
    ui->horizontalSlider->setValueUnlessPressed(0);
    ui->currSecLbl->setText(QStringLiteral("00:00:00"));
    ui->totalSecLbl->setText(QStringLiteral("00:00:00"));
    refreshVolume();
    ui->horizontalSlider->setEnabled(false);
}

void KyPlayerWidget::slotDurationFileChanged(qlonglong duration, QString fileName)
{
    if (!isOurs(fileName))
        return;
    // The player reports 64-bit milliseconds but a slider holds an int, so longer values are
    // capped at 2147483647, about 24.8 days.
    ui->horizontalSlider->setMaximum(int(qBound<qlonglong>(0, duration, INT_MAX)));
    ui->totalSecLbl->setText(KyPlayTime::format(duration));
}

void KyPlayerWidget::slotPositionFileChanged(qlonglong position, QString fileName)
{
    if (!isOurs(fileName))
        return;
    ui->currSecLbl->setText(KyPlayTime::format(position));
    ui->horizontalSlider->setValueUnlessPressed(int(qBound<qlonglong>(0, position, INT_MAX)));
}

// State 1 opens the slider for seeking, 0 returns the controls to their idle look, and other
// states change nothing. m_url and m_path survive a stop, so the next click on play starts the
// same file again.
void KyPlayerWidget::slotStateFileChanged(int newState, QString fileName)
{
    qDebug() << "KyPlayerWidget::slotStateFileChanged" << newState << fileName << m_url;
    if (!isOurs(fileName))
        return;
    if (newState == 1) {
        ui->horizontalSlider->setEnabled(true);
        return;
    }
    if (newState != 0)
        return;
    emit sigPlayState(m_path, false);
    ui->playBtn->setChecked(false);
    ui->horizontalSlider->setValueUnlessPressed(0);
    ui->currSecLbl->setText(QStringLiteral("00:00:00"));
    ui->totalSecLbl->setText(QStringLiteral("00:00:00"));
    ui->horizontalSlider->setEnabled(false);
    refreshVolume();
}

void KyPlayerWidget::slotSReleaseValueChange(int v)
{
    KyPlayer::instance()->seek(v);
}

void KyPlayerWidget::on_volumeBtn_clicked()
{
    m_volumePopup->popUpOver(ui->volumeBtn);
}

void KyPlayerWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    publishVideoArea();
}

// Goes through global coordinates to express the area in the main window's terms: with the window
// at (100,50) and the video widget at (500,200), the area starts at (400,150). Without a main
// widget nothing is published.
void KyPlayerWidget::publishVideoArea()
{
    QWidget *main = KyController::instance()->mainWidget();
    if (!main)
        return;
    // In the coordinates of the window that holds the player's tiles.
    const QPoint topLeft = main->window()->mapFromGlobal(ui->videoWidget->mapToGlobal(QPoint(0, 0)));
    const QRect area(topLeft, ui->videoWidget->size());
    qDebug() << "KyPlayerWidget video area" << area;
    KyCoreIPC::instance()->setPlayback(area);
    emit KyCoreIPC::instance()->sgnlSourceRectChanged({{KyCoreIPCDef::SourceType(-3), area}});
}

void KyPlayerWidget::on_maxBtn_clicked()
{
    QWidget *main = KyController::instance()->mainWidget();
    // A second click while the bar is open is ignored. The QPointer turns null when the bar is
    // destroyed, which allows the next one.
    if (!main || m_fullScreen)
        return;
    QWidget *window = main->window();
    emit KyCoreIPC::instance()->sgnlSourceRectChanged({{KyCoreIPCDef::SourceType(-3), window->rect()}});
    emit KyController::instance()->sgnlPlayerFullscreen(true);

    m_fullScreen = new KyFullScreenPlayer(window);
    // The bar did not exist when the earlier reports came in, so it is given the current length
    // and play state by hand.
    m_fullScreen->slotDurationChanged(ui->horizontalSlider->maximum());
    m_fullScreen->setPlayChecked(ui->playBtn->isChecked());
    KyScaling::apply(m_fullScreen);
    // Set after the scaling, so the bar ends up exactly as large as the window whatever the
    // scaling did to its size.
    m_fullScreen->setFixedSize(window->size());
    m_fullScreen->move(0, 0);
    connect(m_fullScreen, &KyFullScreenPlayer::sigPlay, this, [this](bool b) {
        // setChecked() emits no clicked signal, so the slot is called explicitly to act on the
        // player.
        ui->playBtn->setChecked(b);
        on_playBtn_clicked(b);
    });
    connect(m_fullScreen, &KyFullScreenPlayer::sigSeek, this, [this](int v) {
        ui->horizontalSlider->setValueUnlessPressed(v);
        KyPlayer::instance()->seek(v);
    });
    // Back from full screen: the tile returns to the pane's own area.
    connect(m_fullScreen, &QObject::destroyed, this, [this] {
        // A hidden pane has no area to show; its next showEvent() publishes one.
        if (isVisible())
            publishVideoArea();
    });
    // A child added to a window that is already visible stays hidden until shown, and raise() puts
    // it above its siblings.
    m_fullScreen->show();
    m_fullScreen->raise();
}

KyFullScreenPlayer *KyPlayerWidget::fullScreenPlayer() const
{
    return m_fullScreen;
}

/*
 * Lays a control bar and a touch area over a full-screen video. KyPlayer's duration, position and
 * state signals update the slider and the time labels, or close the overlay; volume changes go
 * straight to KyPlayer, while seeking and play or pause are only emitted as sigSeek and sigPlay
 * for the owner to carry out. The widget deletes itself on close, so an owner must not keep using
 * a plain pointer to it afterwards. Its end is announced once through KyController, whichever way
 * it goes.
 */
#include "preview/KyFullScreenPlayer.h"

#include "KyPlayer.h"
#include "controls/KyElementSlider.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "preview/KyVolumeWidget.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Shared by the bar's fixed height, the painted area and the press test; these must agree, or
// touches would be judged against an area other than the one drawn.
constexpr int barHeight = 94;

// Stores the new button in the form's member and also returns it, so it can be created right
// inside the layout expression in setupUi(). It has no parent until the layout is attached.
QPushButton *iconButton(QPushButton *&member, const char *name, int w, int h, const char *icon)
{
    member = new QPushButton;
    member->setObjectName(QLatin1String(name));
    member->setFixedSize(w, h);
    member->setFocusPolicy(Qt::NoFocus);
    member->setStyleSheet(
        QStringLiteral("QPushButton{border:none;background:transparent;image:url(%1);}").arg(QLatin1String(icon)));
    return member;
}

QLabel *timeLabel(QLabel *&member, const char *name, const QString &text)
{
    member = new QLabel(text);
    member->setObjectName(QLatin1String(name));
    member->setStyleSheet(
        QStringLiteral("font-size:18px;font-weight:500;color:%1;background:transparent;").arg(Theme::Color::TextDim));
    return member;
}

} // namespace

void KyFullScreenPlayerForm::setupUi(QWidget *overlay)
{
    using namespace Layout;
    overlay->setObjectName(QStringLiteral("KyFullScreenPlayer"));
    overlay->resize(850, 630);
    iconButton(playBtn, "playBtn", 50, 34, ":/icon/res/playButton.svg");
    playBtn->setCheckable(true);
    // Replaces the sheet set by iconButton(), which knows a single icon; the checked state needs a
    // second one.
    playBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;background:transparent;image:url(:/icon/res/playButton.svg);}"
                       "QPushButton:checked{image:url(:/icon/res/pauseButton.svg);}"));
    horizontalSlider = new KyElementSlider;
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    horizontalSlider->setFixedHeight(22);
    horizontalSlider->setStyleSheet(KyPlayTime::sliderSheet());
    ctrlWidget = new QWidget;
    ctrlWidget->setObjectName(QStringLiteral("ctrlWidget"));
    ctrlWidget->setFixedHeight(barHeight);
    ctrlWidget->setAttribute(Qt::WA_StyledBackground);
    ctrlWidget->setStyleSheet(QStringLiteral("#ctrlWidget{background:%1;border-radius:4px;}").arg(Theme::Color::Field));
    Row{Margins{20, 0, 20, 0}, Spacing{12}, playBtn, Stretched{horizontalSlider, 1},
        timeLabel(currSecLbl, "currSecLbl", QStringLiteral("00:00:00")),
        timeLabel(label_3, "label_3", QStringLiteral("/")),
        timeLabel(totalSecLbl, "totalSecLbl", QStringLiteral("00:00:00")),
        iconButton(volumeBtn, "volumeBtn", 32, 26, ":/icon/res/volumeButton.svg"),
        iconButton(normalBtn, "normalBtn", 32, 32, ":/icon/res/normal.svg")}
        .attachTo(ctrlWidget);
    Column{Margins{0}, Spacing{0}, Spacer{20, 592, QSizePolicy::Minimum, QSizePolicy::Expanding}, ctrlWidget}.attachTo(
        overlay);
    // Connects the on_normalBtn_clicked() style of slots by object name, so it must run after the
    // widgets are named and placed under the overlay. Renaming a button without its slot breaks
    // the connection with no compile error.
    QMetaObject::connectSlotsByName(overlay);
}

KyFullScreenPlayer::KyFullScreenPlayer(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<KyFullScreenPlayerForm>()), m_volumePopup(std::make_unique<volumeWidget>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    ui->setupUi(this);
    // Set before sigVolumeChanged is connected below, so showing the current volume cannot send it
    // back to the player as a change.
    m_volumePopup->setVolumeValue(KyCoreIPC::instance()->soundOutVolume());
    m_volumePopup->hide();
    // A provisional range; slotDurationChanged() replaces the maximum with the real duration.
    ui->horizontalSlider->setRange(0, 100);
    ui->horizontalSlider->setValueUnlessPressed(0);

    connect(ui->horizontalSlider, &KyElementSlider::sigSReleaseValueChange, this, &KyFullScreenPlayer::sigSeek);
    KyPlayer *player = KyPlayer::instance();
    connect(m_volumePopup.get(), &volumeWidget::sigVolumeChanged, player, &KyPlayer::setVolume);
    connect(player, &KyPlayer::durationChanged, this, &KyFullScreenPlayer::slotDurationChanged);
    connect(player, &KyPlayer::positionChanged, this, &KyFullScreenPlayer::slotPositionChanged);
    connect(player, &KyPlayer::stateChanged, this, &KyFullScreenPlayer::slotStateChanged);
}

KyFullScreenPlayer::~KyFullScreenPlayer()
{
    qDebug() << "KyFullScreenPlayer::~KyFullScreenPlayer";
    announceClosed();
}

// Called from both closeEvent() and the destructor, because the widget can be destroyed without
// being closed, for instance along with its parent. m_announced keeps a normal close, which passes
// through both, from emitting twice.
void KyFullScreenPlayer::announceClosed()
{
    if (m_announced)
        return;
    m_announced = true;
    emit KyController::instance()->sgnlPlayerFullscreen(false);
}

void KyFullScreenPlayer::closeEvent(QCloseEvent *event)
{
    announceClosed();
    QWidget::closeEvent(event);
}

void KyFullScreenPlayer::setPlayChecked(bool checked)
{
    // Mirrors a state set from outside; while the blocker lives, setChecked() emits no toggled(),
    // so the update is not reported as a user's action.
    const QSignalBlocker block(ui->playBtn);
    ui->playBtn->setChecked(checked);
}

void KyFullScreenPlayer::slotDurationChanged(qlonglong duration)
{
    // The slider works in int while the player reports 64-bit values: 3000000000 is held at
    // INT_MAX instead of wrapping to a negative number. Positions are bounded the same way, so the
    // two stay comparable.
    ui->horizontalSlider->setMaximum(int(qBound<qlonglong>(0, duration, INT_MAX)));
    ui->totalSecLbl->setText(KyPlayTime::format(duration));
}

void KyFullScreenPlayer::slotPositionChanged(qlonglong position)
{
    ui->currSecLbl->setText(KyPlayTime::format(position));
    ui->horizontalSlider->setValueUnlessPressed(int(qBound<qlonglong>(0, position, INT_MAX)));
}

void KyFullScreenPlayer::slotStateChanged(int newState)
{
    qDebug() << "KyFullScreenPlayer::slotStateChanged" << newState;
    // State 0 ends the overlay; other states change nothing here, and the play button follows
    // setPlayChecked() instead.
    if (newState == 0)
        close();
}

void KyFullScreenPlayer::on_normalBtn_clicked()
{
    close();
}

void KyFullScreenPlayer::on_playBtn_clicked(bool checked)
{
    emit sigPlay(checked);
}

void KyFullScreenPlayer::on_volumeBtn_clicked()
{
    m_volumePopup->popUpOver(ui->volumeBtn);
}

void KyFullScreenPlayer::paintEvent(QPaintEvent *)
{
    // Nearly clear: the video behind shows, yet touches over it land here.
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::color(Theme::Color::HitArea));
    // Leaves out the bar's strip at the bottom: at a height of 630 the fill covers the upper 536
    // rows.
    p.drawRect(rect().adjusted(0, 0, 0, -barHeight));
}

void KyFullScreenPlayer::mousePressEvent(QMouseEvent *event)
{
    // A press above the strip shows or hides the bar. The strip itself is excluded, so a press
    // that lands between the controls does not make the bar vanish under the finger.
    if (rect().adjusted(0, 0, 0, -barHeight).contains(event->pos()))
        ui->ctrlWidget->setVisible(!ui->ctrlWidget->isVisible());
    QWidget::mousePressEvent(event);
}

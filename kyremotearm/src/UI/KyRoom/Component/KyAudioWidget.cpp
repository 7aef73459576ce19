/*
 * Shows the microphone state and level and turns clicks into signals for the owner. The map stored
 * by setCurrentUserInfo is the state that both the microphone icon and toggleMic work from; a
 * click leaves it untouched, so a new map has to arrive before the next click can ask for the
 * opposite. The speaker slider sits in a popup that is built once, at the first click or the first
 * setSpeakerVolume, and is reused from then on.
 */
#include "Component/KyAudioWidget.h"

#include "KyLogMask.h"
#include "KyRemoteControls.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QDebug>
#include <QGridLayout>
#include <QPushButton>

namespace {
// Checked means muted for the microphone button. The words starting with @ are theme colours that
// Theme::sheet resolves in setupUi, so this text is not a valid style sheet by itself. In a
// vertical slider with its maximum at the top, add-page is the part below the handle, which is why
// it has the filled colour.
const char *Sheet = "QPushButton{outline:none;background:transparent;}"
                    "#btnAudioInput{border:none;image:url(:/kyroom/images/users/btn_mic.svg);}"
                    "#btnAudioInput:checked{image:url(:/kyroom/images/users/btn_mic_mute.svg);}"
                    "#btnAudioOutput{border:none;image:url(:/kyroom/images/users/btn_volume_checked.svg);}"
                    "#btnAudioOutput:checked{image:url(:/kyroom/images/users/btn_volume_checked.svg);}"
                    "QSlider{padding-bottom:1px;}"
                    "QSlider::groove:vertical{position:absolute;left:2px;right:2px;width:14px;border-radius:5px;}"
                    "QSlider::handle:vertical{height:28px;margin:0px -7px;"
                    "image:url(:/kyroom/images/users/slider_handle.svg);border-radius:5px;}"
                    "QSlider::add-page:vertical{background:@VolumeFilled;border-radius:5px;}"
                    "QSlider::sub-page:vertical{background:@TrackEmpty;border-radius:5px;}";
} // namespace

void KyAudioWidgetForm::setupUi(QWidget *widget)
{
    using namespace Layout;
    // A name already set by the owner is kept, so style rules or lookups that use it go on
    // working.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("KyAudioWidget"));
    widget->setWindowTitle(KyAudioWidget::tr("Form"));
    widget->resize(320, 62);
    widgetVolume = new KyRemoteVolumeCtrl;
    widgetVolume->setObjectName(QStringLiteral("widgetVolume"));
    widgetVolume->setFixedSize(80, 60);
    make(btnAudioInput, "btnAudioInput");
    btnAudioInput->setFixedSize(32, 32);
    btnAudioInput->setCheckable(true);
    make(btnAudioOutput, "btnAudioOutput");
    btnAudioOutput->setFixedSize(34, 26);
    horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->addLayout(horizontalLayout_3);
    horizontalLayout->addWidget(widgetVolume);
    horizontalLayout->addWidget(btnAudioInput);
    horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(16);
    horizontalLayout_2->setContentsMargins(0, 0, 12, 0);
    horizontalLayout_2->addLayout(horizontalLayout);
    horizontalLayout_2->addWidget(btnAudioOutput);
    widget->setStyleSheet(Theme::sheet(QString::fromLatin1(Sheet)));
}

KyAudioWidget::KyAudioWidget(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.btnAudioOutput, &QPushButton::clicked, this, &KyAudioWidget::showSpeakerPopup);
    connect(ui.btnAudioInput, &QPushButton::clicked, this, &KyAudioWidget::toggleMic);
}

void KyAudioWidget::setCurrentUserInfo(const QVariantMap &user)
{
    qInfo() << "uuuuuuuuuuuuuuser" << KyLogMask::safe(user);
    m_user = user;
    const bool lecturer = user.value(QStringLiteral("role")).toInt() == 1;
    const bool audio = user.value(QStringLiteral("audio")).toBool();
    const bool muteAudio = user.value(QStringLiteral("muteAudio")).toBool();
    // A member counts as muted if either flag says so; for the lecturer muteAudio is ignored. With
    // audio and muteAudio both true, the lecturer's icon shows an open microphone and a member's
    // shows a muted one.
    ui.btnAudioInput->setChecked(lecturer ? !audio : (muteAudio || !audio));
}

void KyAudioWidget::setMicVolume(int level)
{
    ui.widgetVolume->setLevel(level);
}

void KyAudioWidget::setSpeakerVolume(int value)
{
    // Until this has run, m_slider is null. The slider's range then limits the value, so 120 is
    // stored as 100.
    ensurePopup();
    m_slider->setValue(value);
}

// The button is checkable, so Qt has already flipped its icon when this runs. The flip is only
// provisional: the next setCurrentUserInfo sets the icon from the room's data.
void KyAudioWidget::toggleMic()
{
    const bool lecturer = m_user.value(QStringLiteral("role")).toInt() == 1;
    const bool audio = m_user.value(QStringLiteral("audio")).toBool();
    const bool muteAudio = m_user.value(QStringLiteral("muteAudio")).toBool();
    // A member muted by the lecturer cannot show itself unmuted; the room decides.
    if (!lecturer && muteAudio)
        ui.btnAudioInput->setChecked(true);
    // Asks for the opposite of the last known audio flag, not for what the button shows. Two quick
    // clicks before a new map arrives therefore send the same request twice. The request goes out
    // for a muted member too.
    Q_EMIT updateUserStatus(0, !audio, m_user.value(QStringLiteral("userId")).toString(), QString());
}

void KyAudioWidget::ensurePopup()
{
    // m_popup doubles as the mark that both widgets exist, so the slider and its connection are
    // created only once.
    if (m_popup)
        return;
    m_slider = new KyRemoteSlider;
    m_slider->setObjectName(QStringLiteral("speakerSlider"));
    m_slider->setOrientation(Qt::Vertical);
    m_slider->setFixedSize(46, 160);
    m_slider->setRange(0, 100);
    m_slider->setValue(0);
    // Connected to the slider's release signal rather than to valueChanged, so that a drag is not
    // reported at every step.
    connect(m_slider, &KyRemoteSlider::sigSliderReleased, this, &KyAudioWidget::speakerVolumeChanged);
    // The parent gives ownership, yet Qt::Popup makes this a window of its own that closes on a
    // click outside it. Its position is therefore in screen coordinates.
    m_popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_popup->setObjectName(QStringLiteral("speakerPopup"));
    m_popup->setAttribute(Qt::WA_TranslucentBackground);
    m_popup->setFixedSize(46, 160);
    auto *grid = new QGridLayout(m_popup);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_slider);
}

void KyAudioWidget::showSpeakerPopup()
{
    ensurePopup();
    const QPoint centre = ui.btnAudioOutput->mapToGlobal(ui.btnAudioOutput->rect().center());
    QRect place = m_popup->rect();
    place.moveCenter(centre);
    // Replaces the vertical position set by moveCenter and keeps the horizontal one. With the
    // button's centre at (500, 700), the 46 by 160 popup gets its bottom at 670 and its top left
    // corner at (478, 511).
    place.moveBottom(centre.y() - 30);
    m_popup->move(place.topLeft());
    m_popup->show();
}

/*
 * Shows a vertical slider in a frameless popup and sends each change two ways: to KyCoreIPC as the
 * output volume and out through sigVolumeChanged. The time formatter used by the players' labels
 * is defined here too.
 */
#include "preview/KyVolumeWidget.h"

#include "controls/KyPageVKSlider.h"
#include "core/KyCoreIPC.h"
#include "theme/KyTheme.h"

#include <QDebug>
#include <QTime>
#include <QVBoxLayout>

volumeWidget::volumeWidget(QWidget *parent) : QWidget(parent)
{
    // As a Qt::Popup window it closes by itself when the user clicks outside it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(74, 200);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *face = new QWidget;
    face->setObjectName(QStringLiteral("volumeWidgetEx"));
    face->setAttribute(Qt::WA_StyledBackground);
    face->setStyleSheet(
        Theme::sheet(QStringLiteral("QWidget#volumeWidgetEx{background-color:@VolumePanel;border-radius:4px;}")));
    outer->addWidget(face);
    auto *inner = new QVBoxLayout(face);
    inner->setContentsMargins(0, 20, 0, 20);
    m_slider = new KyPageVKSlider(Qt::Vertical);
    m_slider->setObjectName(QStringLiteral("volumeSlider"));
    m_slider->setFixedSize(35, 160);
    m_slider->setRange(0, 100);
    m_slider->setValue(0);
    // On a vertical slider the add-page lies below the handle, so it carries the level colour. The
    // handle's -9 px margins widen the 6 px groove to the handle's 24 px.
    m_slider->setStyleSheet(Theme::sheet(
        QStringLiteral("QSlider::groove:vertical{width:6px;border-radius:3px;}"
                       "QSlider::add-page:vertical{background:@VolumeLevel;border-radius:3px;}"
                       "QSlider::sub-page:vertical{background:%1;border-radius:3px;}"
                       "QSlider::handle:vertical{image:url(:/UiFrameworks/images/resources/vSliderHandler.svg);"
                       "width:24px;height:24px;margin:0 -9px;}"))
                                .arg(Theme::Color::TrackEmpty));
    inner->addWidget(m_slider, 0, Qt::AlignHCenter);
    connect(m_slider, &QSlider::valueChanged, this, &volumeWidget::slotValueChanged);
    connect(m_slider, &QSlider::valueChanged, this, &volumeWidget::sigVolumeChanged);
}

void volumeWidget::slotValueChanged(int value)
{
    qDebug() << "volumeWidget::slotValueChanged" << value;
    KyCoreIPC::instance()->setSoundOutVolume(value);
}

// Sends the slider's own value, which is limited to 0..100, so 130 goes out as 100. The explicit
// call is needed because valueChanged stays silent when the value is the same as before.
void volumeWidget::setVolumeValue(int value)
{
    m_slider->setValue(value);
    KyCoreIPC::instance()->setSoundOutVolume(m_slider->value());
}

int volumeWidget::value() const
{
    return m_slider->value();
}

// For a button 32 px wide at (500,700) on screen, the top centre is (516,700) and the 74 by 200
// popup moves to (479,480), ending at 680.
void volumeWidget::popUpOver(QWidget *button)
{
    const QPoint top = button->mapToGlobal(QPoint(button->width() / 2, 0));
    move(top.x() - width() / 2, top.y() - 20 - height());
    show();
    raise();
}

namespace KyPlayTime {

// The remainder keeps the value within one day and within an int, so 25:01:01 (90061000 ms) shows
// as "01:01:01". Fractions of a second are cut off.
QString format(qlonglong ms)
{
    return QTime(0, 0).addMSecs(int(ms % (24LL * 3600 * 1000))).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace KyPlayTime

#include "live/KyBrightnessSlider.h"

#include "controls/KyPageVKSlider.h"
#include "theme/KyLayout.h"

KyBrightnessSlider::KyBrightnessSlider(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyBrightnessSlider"));
    setFixedSize(26, 160);
    Column{Margins{0}, fixed(make(verticalSlider, "verticalSlider"), 26, 160)}.attachTo(this);
    verticalSlider->setOrientation(Qt::Vertical);
    verticalSlider->setRange(1, 255);
    verticalSlider->setStyleSheet(
        Theme::sheet(u"QSlider::groove:vertical{width:10px;border-radius:5px;background:@TrackEmpty;}"
                     u"QSlider::add-page:vertical{background:@BrightnessFill;border-radius:5px;}"
                     u"QSlider::sub-page:vertical{background:@TrackEmpty;border-radius:5px;}"
                     u"QSlider::handle:vertical{image:url(:/KyLive/icons/"
                     u"roundHandle.svg);height:24px;width:24px;margin:0px -7px;}"));
    connect(verticalSlider, &QSlider::valueChanged, this, &KyBrightnessSlider::sigValueChanged);
}

void KyBrightnessSlider::setValue(const int &value)
{
    verticalSlider->setValue(value);
}

int KyBrightnessSlider::value() const
{
    return verticalSlider->value();
}

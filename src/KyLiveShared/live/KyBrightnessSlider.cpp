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
    verticalSlider->setStyleSheet(QStringLiteral(
        "QSlider::groove:vertical{width:10px;border-radius:5px;background:#1A2A60;}"
        "QSlider::add-page:vertical{background:#2070F6;border-radius:5px;}"
        "QSlider::sub-page:vertical{background:#1A2A60;border-radius:5px;}"
        "QSlider::handle:vertical{image:url(:/KyLive/icons/roundHandle.svg);height:24px;width:24px;margin:0px -7px;}"));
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

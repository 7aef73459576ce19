#include "custom/KyCustomSettingForm.h"

#include "controls/KyElementSlider.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {
QString fixedText(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

void KyCustomSettingForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("KyCustomSetting"));

    leModel = make(leModel, "leModel");
    leModel->setMinimumSize(200, 60);
    leLubo = make(leLubo, "leLubo");
    leLubo->setMinimumSize(200, 60);
    slFanSpeed = make(slFanSpeed, "slFanSpeed");
    slFanSpeed->setOrientation(Qt::Horizontal);
    slFanSpeed->setRange(30, 100);
    slFanSpeed->setValue(80);
    slFanSpeed->setTracking(false);
    slFanSpeed->setFixedHeight(30);
    cbVovovodez = make(cbVovovodez, "cbVovovodez");
    cbVovovodez->setText(fixedText("中性版本"));
    cbDalsen = make(cbDalsen, "cbDalsen");
    cbDalsen->setText(fixedText("岑川教育"));

    Column{Margins{0},
        Layout::widget(wdBack, "wdBack", Theme::None,
            Column{Margins{40, 24, 40, 32}, Spacing{24},
                Layout::widget(wdTitle, "wdTitle", Theme::None,
                    Row{Margins{20, 8, 20, 8},
                        Layout::label(label, "label", Theme::None, fixedText("【内部使用】  手动重启后生效"))}),
                Row{Spacing{20}, Layout::label(label_2, "label_2", Theme::Body, fixedText("设备型号：")), leModel,
                    Space{40}, Layout::label(label_4, "label_4", Theme::Body, fixedText("录播系统：")), leLubo},
                Layout::widget(wdFan, "wdFan", Theme::None,
                    Row{Margins{0}, Spacing{20},
                        Layout::label(label_13, "label_13", Theme::Body, fixedText("风扇转速调节")),
                        Stretched{slFanSpeed, 1},
                        fixedWidth(Layout::label(lbFanSpeed, "lbFanSpeed", Theme::Body, QStringLiteral("80%")), 80)}),
                Row{Spacing{40}, cbVovovodez, cbDalsen, Stretch{}}, Stretch{},
                Row{Spacing{24}, Stretch{},
                    fixed(button(pbDefault, "pbDefault", fixedText("恢复默认"), Theme::None), 120, 60),
                    fixed(button(pbClose, "pbClose", fixedText("关闭"), Theme::None), 120, 60),
                    fixed(button(pbSave, "pbSave", fixedText("保存"), Theme::None), 120, 60)}})}
        .attachTo(page);
    for (QPushButton *b : {pbDefault, pbClose, pbSave})
        b->setFocusPolicy(Qt::NoFocus);
    wdBack->setAttribute(Qt::WA_StyledBackground);
    wdTitle->setAttribute(Qt::WA_StyledBackground);
    wdBack->setStyleSheet(Theme::sheet(
        u"#wdBack{background:@InternalBack;border-radius:4px;border:4px solid @InternalMark;}"
        "#wdTitle{background:@Text;border-radius:4px;}"
        "#label{font-size:36px;color:@InternalMark;}"
        "QLabel{color:@Text;font-size:20px;}"
        "QPushButton{color:@Text;font-size:20px;background:@Action;border:none;border-radius:4px;}"
        "QPushButton:pressed{background:@AccentPressed;}QPushButton:disabled{background:@FieldDisabled;}"
        "#pbDefault,#pbClose{background:@Field;}#pbDefault:pressed,#pbClose:pressed{background:@FieldPressed;}"
        "QCheckBox{color:@Text;font-size:20px;spacing:10px;}"
        "QCheckBox::indicator{width:30px;height:30px;}"
        "QCheckBox::indicator:unchecked{image:url(:/KySetting/images/checkbox_unchecked.svg);}"
        "QCheckBox::indicator:checked{image:url(:/KySetting/images/checkbox_checked.svg);}"
        "QLineEdit{color:@Text;font-size:20px;background:@Field;border:1px solid @SectionMark;padding-left:12px;}"
        "QSlider::groove:horizontal{height:8px;border-radius:4px;background:@TrackEmpty;}"
        "QSlider::sub-page:horizontal{border-radius:4px;background:@TrackFilled;}"
        "QSlider::add-page:horizontal{border-radius:4px;background:@TrackEmpty;}"
        "QSlider::handle:horizontal{width:26px;height:26px;margin:-9px 0;border-radius:13px;background:@Text;}"));
    QMetaObject::connectSlotsByName(page);
}

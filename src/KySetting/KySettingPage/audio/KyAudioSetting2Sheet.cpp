/*
 * Builds the style text for the page rooted at the widget named wdBack, as one literal. Colours
 * come in by two routes: names starting with @ are left to Theme::sheet, and numbered placeholders
 * are filled from Theme::Color constants by the arg call at the end. Rules find their widgets by
 * object name, by type below wdBack, or by a strip property equal to true, so renaming a widget or
 * dropping that property costs it its look without any error.
 */
#include "audio/KyAudioSetting2Sheet.h"

#include "theme/KyTheme.h"

namespace KyAudioSetting2Sheet {

// One arg call replaces all five placeholders in a single pass, so the arguments must stay in
// number order; a number may recur, as %1 does for title bars and buttons. Check boxes inside a
// strip match the more specific rules and become 50 by 30 switches, and a switch that is on keeps
// its picture when disabled. The slider handle is 22 + 2 * 2 = 26 px with its border; margins of
// -10 px let it overhang the 6 px groove, 6 + 2 * 10 = 26, and radius 13 rounds it.
QString sheet()
{
    using namespace Theme::Color;
    // %1 accent, %2 accent pressed, %3 disabled fill, %4 strip, %5 success.
    return Theme::sheet(
        u"#wdBack{background:@Panel;border-radius:4px;}"
        "#wdBack QLabel{font-size:20px;color:@Text;background:transparent;}"
        "#wdIn,#outWidget{background:@SettingsGroup;border-radius:4px;}"
        "#label_18,#label_20{font-size:24px;font-weight:500;border:none;border-left:4px solid %1;padding-left:12px;}"
        "#label_12{font-size:18px;color:@TextDim;}"
        "#wdBack QPushButton{font-size:20px;color:@Text;background:%1;border:none;border-radius:4px;}"
        "#wdBack QPushButton:pressed{background:%2;}"
        "#wdBack QPushButton:disabled{background:%3;color:@TextDim;}"
        "#pbWirelessPair{font-size:18px;}"
        "#wdBack QCheckBox{font-size:18px;color:@Text;spacing:10px;}"
        "#wdBack QCheckBox:disabled{color:@TextOff;}"
        "#wdBack QCheckBox::indicator{width:30px;height:30px;}"
        "#wdBack QCheckBox::indicator:unchecked{image:url(:/KySetting/images/checkbox_unchecked.svg);}"
        "#wdBack QCheckBox::indicator:checked{image:url(:/KySetting/images/checkbox_checked.svg);}"
        "#wdBack QCheckBox::indicator:checked:disabled{image:url(:/KySetting/images/checkbox_checked_disabled.svg);}"
        "#wdBack QWidget[strip=\"true\"]{background:%4;border-radius:4px;}"
        "#wdBack QWidget[strip=\"true\"] QLabel{font-size:18px;}"
        "#wdBack QWidget[strip=\"true\"]:disabled QLabel{color:@TextOff;}"
        "#wdBack QWidget[strip=\"true\"] QCheckBox::indicator{width:50px;height:30px;}"
        "#wdBack QWidget[strip=\"true\"] QCheckBox::indicator:unchecked{image:url(:/KySetting/images/check-off.svg);}"
        "#wdBack QWidget[strip=\"true\"] QCheckBox::indicator:checked{image:url(:/KySetting/images/check-on.svg);}"
        "#wdBack QWidget[strip=\"true\"] "
        "QCheckBox::indicator:checked:disabled{image:url(:/KySetting/images/check-on.svg);}"
        "#wdBack QSlider::groove:horizontal{height:6px;border-radius:3px;background:@TrackEmpty;}"
        "#wdBack QSlider::sub-page:horizontal{background:@TrackFilled;border-radius:3px;}"
        "#wdBack QSlider::add-page:horizontal{background:@TrackEmpty;border-radius:3px;}"
        "#wdBack QSlider::handle:horizontal{width:22px;height:22px;margin:-10px 0px;border-radius:13px;"
        "background:@Text;border:2px solid @SliderRim;}"
        "#barDB{background:@Panel;border:none;border-radius:16px;}"
        "#barDB::chunk{background:%5;border-radius:12px;margin:12px;}"
        "#wdBack QComboBox{font-size:20px;color:@Text;background:transparent;border:none;"
        "border-bottom:4px solid @Accent;padding-left:8px;}"
        "#wdBack QComboBox::drop-down{border:none;width:40px;}"
        "#wdBack QComboBox::down-arrow{image:url(:/KySetting/images/down-arror.svg);width:24px;height:24px;}"
        "#wdBack QComboBox QAbstractItemView{background:@Field;color:@Text;outline:none;border:none;}"
        "#wdBack QComboBox QAbstractItemView::item{height:40px;border:none;border-bottom:1px solid "
        "@ListDivider;}")
        .arg(QLatin1String(Action), QLatin1String(AccentPressed), QLatin1String(FieldDisabled),
            QLatin1String(MeterTrack), QLatin1String(Success));
}

} // namespace KyAudioSetting2Sheet

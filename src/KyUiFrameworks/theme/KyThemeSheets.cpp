#include "theme/KyTheme.h"

namespace Theme::Sheet {

QString countdown()
{
    return QStringLiteral("#wdBack{background: %1;border-radius: %2px;}\n"
                          "#lbTitle{font-size: 40px;color: %3;}\n"
                          "#lbTime{font-size: 50px;color: %3;}\n"
                          "#lbTip{font-size: 20px;color: %4;}\n"
                          "QPushButton{background: %5;border-radius: %2px;font-size: 20px;color: %3;"
                          "padding-left:10px;padding-right:10px;border:none;}\n"
                          "QPushButton::pressed{background: %6;}")
        .arg(QLatin1String(Color::Panel))
        .arg(Radius)
        .arg(QLatin1String(Color::Text), QLatin1String(Color::TextDim), QLatin1String(Color::Action),
            QLatin1String(Color::AccentPressed));
}

QString toast(const QString &background, const QString &color, double fontPx)
{
    return QStringLiteral("background-color:%1;color:%2;border-radius:%3px;font-size:%4px;")
        .arg(background, color)
        .arg(Radius)
        .arg(sheetPx(fontPx));
}

QString tipButton()
{
    return QStringLiteral("QPushButton{background: %3;border: none;border-radius: %1px;color: %2;"
                          "font-size: 20px;padding: 0px;}\nQPushButton:pressed{background: #1F1F1F;}")
        .arg(Radius)
        .arg(QLatin1String(Color::Text), QLatin1String(Color::Panel));
}

QString updateInfo()
{
    return QStringLiteral(
        "#wdBack{border-radius: 8px;border: 1px solid %1;background: %2;}\n"
        "#pbCancel{background: %3;border-radius: 4px;font-size: 20px;color: %4;border:none;}\n"
        "#pbCancel:pressed{background: %5;}\n#pbCancel:disabled{color: %6;}\n"
        "#pbOk{background: %7;border-radius: 4px;font-size: 20px;color: %4;border:none;}\n"
        "#pbOk:pressed{background: %8;}\n"
        "#textEdit{border-radius: 4px;background: %3;color: %4;font-size: 14px;padding: 10px;border:none;}\n"
        "#lbTip1,#lbTip2{color: %4;font-size: 28px;font-weight: 500;}\n"
        "#lbTip3,#lbCount,#lbProgressTip{color: %9;font-size: 14px;}\n"
        "#lbProgress{color: %4;font-size: 14px;font-weight: 600;}\n"
        "#progressBar{background: #1A2A60;border: none;border-radius: 4px;min-height: 8px;max-height: 8px;}\n"
        "#progressBar::chunk{background: #2070F6;border-radius: 4px;}\n"
        "#pbClose{background:transparent;border:none;color:%7;font-size: 16px;padding:0px;}")
        .arg(QLatin1String(Color::PanelBorder), QLatin1String(Color::Panel), QLatin1String(Color::Field),
            QLatin1String(Color::Text), QLatin1String(Color::FieldPressed), QLatin1String(Color::TextDisabled),
            QLatin1String(Color::Action), QLatin1String(Color::AccentPressed), QLatin1String(Color::TextSoft));
}

QString updateProgress()
{
    return QStringLiteral("#wdBack{background: %1;border-radius: 4px;}\n"
                          "QLabel{font-weight: 400;font-size: 20px;color:%2;}\n"
                          "#pbClose{background: %3;color:%2;border-radius:4px;border:none;}\n"
                          "#pbClose:pressed{background:%4;}\n"
                          "#progressBar{background: #1A2A60;border: none;border-radius: 4px;max-height: 8px;}\n"
                          "#progressBar::chunk{background: #2070F6;border-radius: 4px;}")
        .arg(QLatin1String(Color::Field), QLatin1String(Color::Text), QLatin1String(Color::Action),
            QLatin1String(Color::FieldPressed));
}

} // namespace Theme::Sheet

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
        .arg(QString::number(fontPx, 'g', 6));
}

} // namespace Theme::Sheet

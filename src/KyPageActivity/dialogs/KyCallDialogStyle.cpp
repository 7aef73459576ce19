/*
 * Supplies the window flags and style sheets for the call dialogs; each sheet applies to the one
 * widget whose object name is passed in.
 */
#include "dialogs/KyCallDialogStyle.h"

#include "theme/KyTheme.h"

#include <QWidget>

namespace KyCallDialogStyle {

void makeFrameless(QWidget *window, Qt::WindowFlags extra)
{
    // Call it before the window is shown, since setWindowFlags hides a visible one. The existing
    // flags are kept.
    window->setWindowFlags(window->windowFlags() | extra | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
}

QString panelSheet(const QString &id)
{
    // Chained arg calls fill the lowest marker left: the first takes %1 and %2, the next %3, the
    // last %4.
    return QStringLiteral("#%1{background:%2;border-radius:%3px;border:1px solid %4;}")
        .arg(id, QLatin1String(Theme::Color::Panel))
        .arg(Theme::Radius)
        .arg(QLatin1String(Theme::Color::PanelBorder));
}

QString buttonSheet(const QString &id)
{
    return QStringLiteral("#%1{background:%2;color:%3;font-size:20px;border:none;border-radius:%4px;padding:0px;}"
                          "#%1:pressed{background:%5;}")
        .arg(id, QLatin1String(Theme::Color::Field), QLatin1String(Theme::Color::Text))
        .arg(Theme::Radius)
        .arg(QLatin1String(Theme::Color::Action));
}

QString inputSheet(const QString &id, bool empty)
{
    return QStringLiteral("#%1{background:%2;color:%3;font-size:20px;padding-left:24px;border:none;"
                          "border-radius:%4px;}")
        .arg(id, QLatin1String(Theme::Color::Field),
            empty ? QLatin1String(Theme::Color::TextPlaceholder) : QLatin1String(Theme::Color::Text))
        .arg(Theme::Radius);
}

} // namespace KyCallDialogStyle

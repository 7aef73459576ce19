/*
 * Builds the style sheets for the file page's buttons, bars and labels. Most templates name their
 * colours as @ tokens and go through Theme::sheet, while panel inserts its colour directly. The
 * special tool buttons append a rule to the sheet of toolButton or smallToolButton; Qt lets the
 * later of two equally specific rules win, so the addition must stay at the end.
 */
#include "page/KyPageFileSheets.h"

#include "theme/KyTheme.h"

namespace KyFileSheet {

QString titleButton()
{
    return Theme::sheet(
        QStringLiteral("QPushButton{border:none;font-size:24px;color:@Text;text-align:left;padding-left:24px;"
                       "outline:none;}QPushButton:pressed{background:@PanelPressed;}"));
}

QString tabButton(const QString &icon, const QString &checkedIcon)
{
    // The icons are filled in after Theme::sheet, so %1 and %2 must come through it intact.
    // Passing both to one arg() call replaces them in a single pass, so a percent sign in the
    // first path is not taken for a marker.
    return Theme::sheet(
        QStringLiteral("QPushButton{background:@Panel;font-size:24px;font-weight:500;color:@Text;"
                       "text-align:left;padding-left:16px;border-radius:4px;border:none;icon:url(%1);outline:none;}"
                       "QPushButton:checked{background:@Action;icon:url(%2);}"))
        .arg(icon, checkedIcon);
}

QString toolBar()
{
    // The %1 is still in the returned text: the caller has to fill in the widget's object name, or
    // the rule matches nothing.
    return Theme::sheet(QStringLiteral("QWidget#%1{background:@Panel;border:none;border-bottom:1px solid @RowLine;"
                                       "border-top-left-radius:4px;border-top-right-radius:4px;}"));
}

QString toolButton()
{
    // The padding keeps a widened button's words off its edges.
    return Theme::sheet(QStringLiteral(
        "QPushButton{border:none;border-bottom:1px solid @RowLine;font-size:24px;font-weight:500;"
        "color:@Text;background:@Panel;padding:0px 12px;"
        "outline:none;}QPushButton:disabled{color:@TextDisabledGrey;}QPushButton:pressed{background:@PanelPressed;}"));
}

QString selectAllFile()
{
    return toolButton() + QStringLiteral("QPushButton{text-align:left;}");
}

QString smallToolButton()
{
    return toolButton() + QStringLiteral("QPushButton{font-size:20px;}");
}

QString recycleButton()
{
    // Shorter than its bar: a line of its own would stand a little above the bar's.
    return smallToolButton() + QStringLiteral("QPushButton{border-bottom:none;}");
}

QString recycleBar()
{
    return Theme::sheet(QStringLiteral("QLabel{color:@Link;font-size:20px;background:transparent;border:none;}"));
}

QString hint()
{
    return Theme::sheet(QStringLiteral("QLabel{color:@TextDim;font-size:20px;background:transparent;}"));
}

QString placeholder()
{
    return Theme::sheet(
        QStringLiteral("QLabel{color:@TextGrey;font-size:20px;font-weight:400;background:transparent;}"));
}

QString panel(const char *objectName)
{
    // Selecting by object name keeps the background on that one widget instead of passing it to
    // its children.
    return QStringLiteral("QWidget#%1{background:%2;}")
        .arg(QLatin1String(objectName), QLatin1String(Theme::Color::Panel));
}

} // namespace KyFileSheet

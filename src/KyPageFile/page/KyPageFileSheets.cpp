#include "page/KyPageFileSheets.h"

#include "theme/KyTheme.h"

namespace KyFileSheet {

QString titleButton()
{
    return QStringLiteral("QPushButton{border:none;font-size:24px;color:#FFFFFF;text-align:left;padding-left:24px;"
                          "outline:none;}QPushButton:pressed{background:#1F1F1F;}");
}

QString tabButton(const QString &icon, const QString &checkedIcon)
{
    return QStringLiteral("QPushButton{background:#242424;font-size:24px;font-weight:500;color:#FFFFFF;"
                          "text-align:left;padding-left:16px;border-radius:4px;border:none;icon:url(%1);outline:none;}"
                          "QPushButton:checked{background:#1F74FB;icon:url(%2);}")
        .arg(icon, checkedIcon);
}

QString toolBar()
{
    return QStringLiteral("QWidget#%1{background:#242424;border:none;border-bottom:1px solid #FF4B4B4B;"
                          "border-top-left-radius:4px;border-top-right-radius:4px;}");
}

QString toolButton()
{
    // The padding keeps a widened button's words off its edges.
    return QStringLiteral("QPushButton{border:none;border-bottom:1px solid #4B4B4B;font-size:24px;font-weight:500;"
                          "color:#FFFFFF;background:#242424;padding:0px 12px;"
                          "outline:none;}QPushButton:disabled{color:#8C8C8C;}QPushButton:pressed{background:#1F1F1F;}");
}

QString selectAllFile()
{
    return toolButton()
        + QStringLiteral("QPushButton{text-align:left;icon:url(:/icon/res/uncheck.svg);}"
                         "QPushButton:checked{icon:url(:/icon/res/check.svg);}");
}

QString smallToolButton()
{
    return toolButton() + QStringLiteral("QPushButton{font-size:20px;}");
}

QString recycleBar()
{
    return QStringLiteral("QLabel{color:#309CFF;font-size:20px;background:transparent;border:none;}");
}

QString hint()
{
    return QStringLiteral("QLabel{color:rgba(255,255,255,0.50);font-size:20px;background:transparent;}");
}

QString placeholder()
{
    return QStringLiteral("QLabel{color:#929292;font-size:20px;font-weight:400;background:transparent;}");
}

QString panel(const char *objectName)
{
    return QStringLiteral("QWidget#%1{background:%2;}")
        .arg(QLatin1String(objectName), QLatin1String(Theme::Color::Panel));
}

} // namespace KyFileSheet

/*
 * Builds the style sheets of the directing panels as strings; callers set them on a container or a
 * button, and the rules reach the children by type, name and checked state.
 */
#include "directing/KyDirectSheet.h"

#include "theme/KyTheme.h"

namespace KyDirectSheet {

// Shows the on picture only for a checkable button. The selector goes by type, so on a container
// it affects every push button inside.
QString switchButton()
{
    return QStringLiteral("QPushButton{border:none;background:transparent;image:url(:/KySetting/images/check-off.svg);}"
                          "QPushButton:checked{image:url(:/KySetting/images/check-on.svg);}");
}

QString meeting()
{
    // arg belongs to the second sheet only, where it replaces both %1 marks with the same colour.
    return switchButton()
        + Theme::sheet(u"QComboBox{font-size:16px;color:@Text;background:%1;border:none;border-radius:4px;"
                       "padding-left:10px;}"
                       "QComboBox:disabled{color:@TextDim;}"
                       "QComboBox::drop-down{border:none;width:30px;}"
                       "QComboBox::down-arrow{image:url(:/KySetting/images/down-arror.svg);width:24px;height:24px;}"
                       "QComboBox QAbstractItemView{background:%1;color:@Text;outline:none;}"
                       "QComboBox QAbstractItemView::item{height:40px;}"
                       "QLabel{color:@Text;background:transparent;}")
              .arg(QLatin1String(Theme::Color::Field));
}

// Unchecked tabs carry a transparent bottom border of the same 4px, so the text does not shift
// when a tab is checked. The rules need the strip to be named wdTop.
QString tabs()
{
    return Theme::sheet(u"#wdTop{border:none;border-bottom:1px solid @DirectTabLine;}"
                        "#wdTop QPushButton{font-size:24px;color:@Text;background:transparent;border:none;"
                        "border-bottom:4px solid transparent;padding:0px 20px;}"
                        "#wdTop QPushButton:checked{color:%1;border:none;border-bottom:4px solid %1;}")
        .arg(QLatin1String(Theme::Color::Action));
}

} // namespace KyDirectSheet

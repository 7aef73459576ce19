#include "KyRemoteStyle.h"

#include "theme/KyTheme.h"

namespace KyRemoteStyle {

QString messageDialog()
{
    // The thin frame of the program's own dialogs: over a dark tile the panel had no edge.
    return Theme::sheet(
        u"#backWidget{background:@Panel;border-radius:4px;border:1px solid @PanelBorder;}"
        "#closeBtn{image:url(':/kyremote/images/btn_close.svg');background:transparent;border:none;outline:none;}"
        "#closeBtn:pressed{image:url(':/kyremote/images/btn_close_press.svg');}"
        "#label{color:@RemoteTextDim;font-size:20px;font-family:'微软雅黑';font-weight:400;}"
        "#cancelButton{border-radius:4px;background:@Field;color:@Text;font-size:20px;font-family:'微软雅黑';"
        "outline:none;}"
        "#cancelButton:hover,#cancelButton:pressed{background:@FieldPressed;}"
        "#cancelButton:disabled{background:@FieldDisabled;color:@RemoteTextDim;}"
        "#okButton{border-radius:4px;background:@Action;color:@Text;font-size:20px;font-family:'微软雅黑';"
        "outline:none;}"
        "#okButton:hover,#okButton:pressed{background:@AccentPressed;}"
        "#okButton:disabled{background:@FieldDisabled;color:@RemoteTextDim;}");
}

QString floatTips()
{
    return Theme::sheet(u"#FloatTipsWidgetBg{background:black;border-radius:5px;}"
                        "#labelTips{font-size:16px;color:@Text;}");
}

} // namespace KyRemoteStyle

#include "KyRemoteStyle.h"

namespace KyRemoteStyle {

QString messageDialog()
{
    return QStringLiteral(
        "#backWidget{background:#242424;border-radius:4px;}"
        "#closeBtn{image:url(':/kyremote/images/btn_close.svg');background:transparent;border:none;outline:none;}"
        "#closeBtn:pressed{image:url(':/kyremote/images/btn_close_press.svg');}"
        "#label{color:rgba(255,255,255,128);font-size:20px;font-family:'微软雅黑';font-weight:400;}"
        "#cancelButton{border-radius:4px;background:#3E3E3E;color:#FFFFFF;font-size:20px;font-family:'微软雅黑';"
        "outline:none;}"
        "#cancelButton:hover,#cancelButton:pressed{background:#2B2B2B;}"
        "#cancelButton:disabled{background:#545454;color:rgba(255,255,255,128);}"
        "#okButton{border-radius:4px;background:#1F74FB;color:#FFFFFF;font-size:20px;font-family:'微软雅黑';"
        "outline:none;}"
        "#okButton:hover,#okButton:pressed{background:#0045B4;}"
        "#okButton:disabled{background:#545454;color:rgba(255,255,255,128);}");
}

QString floatTips()
{
    return QStringLiteral("#FloatTipsWidgetBg{background:black;border-radius:5px;}"
                          "#labelTips{font-size:16px;color:#FFFFFF;}");
}

} // namespace KyRemoteStyle

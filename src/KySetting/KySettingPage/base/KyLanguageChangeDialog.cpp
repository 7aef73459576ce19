/*
 * Builds a frameless dialog that warns that a language change restarts the host and asks for
 * confirmation. It changes nothing itself: its buttons only end it as accepted or rejected, and
 * the caller acts on that result.
 */
#include "base/KyLanguageChangeDialog.h"

#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

KyLanguageChangeDialog::KyLanguageChangeDialog(QWidget *parent) : QDialog(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyLanguageChangeDialog"));
    setWindowTitle(tr("Dialog"));
    // The frameless window and its translucent background let the panel's rounded corners show.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(523, 344);
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QWidget *panel = nullptr;
    // The local pointer named label hides the layout function, so the calls inside need the
    // qualifier.
    widget(panel, "widget", Theme::None,
        Column{Margins{20, 20, 20, 41}, Spacing{10}, Space{54},
            Layout::label(label, "label", Theme::None, tr("切换语言需要重新启动录播主机"), Qt::AlignCenter),
            Layout::label(label_2, "label_2", Theme::None, tr("确定切换吗？"), Qt::AlignCenter), Space{59},
            Row{Spacing{25}, Stretch{}, button(btnCancel, "btnCancel", tr("取消"), Theme::None),
                button(btnAccept, "btnAccept", tr("确定"), Theme::None), Stretch{}}});
    // The panel is the dialog less a 9 pixel margin on each side: 523 - 18 = 505 and 344 - 18 =
    // 326. Change these sizes together. The two 200 pixel buttons and their gap need 425 of the
    // 465 pixels between the side margins.
    panel->setFixedSize(505, 326);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(
        Theme::sheet(u"#widget{border:1px solid @PanelBorder; border-radius:4px; background:@Panel;}"
                     "QLabel{font-size:20px; color:@TextDim;}"
                     "QPushButton{min-width:200px; max-width:200px; min-height:60px; max-height:60px; font-size:20px; "
                     "color:@Text; border:none; border-radius:4px; outline:none;}"
                     "#btnCancel{background:@Field;} #btnCancel:pressed{background:@FieldPressed;}"
                     "#btnAccept{background:@Action;} #btnAccept:pressed{background:@AccentPressed;}"));
    Column{Margins{9}, panel}.attachTo(this);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAccept, &QPushButton::clicked, this, &QDialog::accept);
}

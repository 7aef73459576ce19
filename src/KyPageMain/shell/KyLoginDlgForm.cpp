/*
 * Builds the widgets of the login dialog, their layout, their style and the link to the slots. The
 * stacked pages are made first, then the frame with the two tab buttons above them is attached to
 * the dialog. Tabs, echo mode and fixed widths are set once the widgets exist, and the slots are
 * connected last. The object names given here serve twice, as selectors in the style sheet and for
 * finding the slots, so they must match in both places.
 */
#include "shell/KyLoginDlg.h"
#include "theme/KyTheme.h"

#include "theme/KyLayout.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QStackedWidget>

void KyLoginDlg::buildForm()
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyLoginDlg"));
    setWindowTitle(tr("Dialog"));
    QWidget *frame = nullptr, *title = nullptr, *page = nullptr, *wechatPage = nullptr, *page_2 = nullptr,
            *white = nullptr;
    // The local variable named label hides the function of that name, which is why the calls below
    // are written as Layout::label.
    QLabel *label = nullptr, *label_2 = nullptr, *label_4 = nullptr, *label_5 = nullptr, *label_3 = nullptr,
           *label_6 = nullptr, *label_7 = nullptr;
    make(stackedWidget, "stackedWidget");
    // The order of the three addWidget calls fixes the page numbers that the dialog switches by:
    // this one is 0, the QR page 1 and the last one 2.
    stackedWidget->addWidget(Layout::widget(page, "page", Theme::None,
        // 422 px rows inside the frame's 460: a 20 px margin ran them 2 px past the right one.
        Column{Margins{19, 24, 19, 24}, Spacing{8},
            Row{Spacing{10}, fixed(Layout::label(label, "label", Theme::None), 22, 24),
                Layout::label(label_2, "label_2", Theme::None, tr("账号")), Stretch{}},
            fixedHeight(make(accountLe, "accountLe"), 60),
            fixedHeight(Layout::label(accountTip, "accountTip", Theme::None, tr("账号格式不正确")), 18),
            Row{Spacing{10}, fixed(Layout::label(label_4, "label_4", Theme::None), 22, 24),
                Layout::label(label_5, "label_5", Theme::None, tr("密码")), Stretch{}},
            Row{fixedHeight(make(passwordLe, "passwordLe"), 60),
                fixed(button(visibleBtn, "visibleBtn", {}, Theme::None), 60, 60),
                fixed(button(cleanBtn, "cleanBtn", {}, Theme::None), 60, 60)},
            fixedHeight(Layout::label(passwordTip, "passwordTip", Theme::None, tr("请输入密码")), 18), Stretch{},
            Row{Spacing{22}, fixed(button(cancelBtn, "cancelBtn", tr("取消"), Theme::None), 200, 60),
                fixed(button(loginBtn, "loginBtn", tr("登录"), Theme::None), 200, 60)}}));
    // The code label of 230 and a margin of 10 on each side fill the box of 250. showQRCode takes
    // the image size from this label.
    stackedWidget->addWidget(Layout::widget(wechatPage, "wechatPage", Theme::None,
        Column{Margins{20, 24, 20, 24}, Spacing{14},
            Aligned{fixed(Layout::widget(white, "widget_4", Theme::None,
                              Column{Margins{10}, fixed(Layout::label(wechatLbl, "wechatLbl", Theme::None), 230, 230)}),
                        250, 250),
                Qt::AlignHCenter},
            Aligned{Layout::label(label_3, "label_3", Theme::None, tr("请用 微信 扫码登录")), Qt::AlignHCenter},
            Stretch{},
            Aligned{
                fixed(button(cancelScanBtn, "cancelScanBtn", tr("取消"), Theme::None), 200, 60), Qt::AlignHCenter}}));
    // Carries no button of its own; the tabs above stay usable and lead back to the other pages.
    stackedWidget->addWidget(Layout::widget(page_2, "page_2", Theme::None,
        Column{Stretch{}, Aligned{fixed(Layout::label(label_7, "label_7", Theme::None), 136, 142), Qt::AlignHCenter},
            Aligned{Layout::label(label_6, "label_6", Theme::None, tr("未绑定平台快去绑定吧!")), Qt::AlignHCenter},
            Stretch{}}));
    // The margin of 1 leaves room for the frame's border. Together with the side margins of 19 and
    // the rows of 422 it makes up the fixed width: 422 + 38 + 2 = 462.
    Column{Layout::widget(frame, "widget", Theme::None,
               Column{Margins{1},
                   fixedHeight(Layout::widget(title, "titleWidget", Theme::None,
                                   Row{Margins{20, 0, 20, 0},
                                       fixed(button(scanCodeBtn, "scanCodeBtn", tr("扫码登录"), Theme::None), 136, 76),
                                       fixed(button(accountBtn, "accountBtn", tr("账号登录"), Theme::None), 136, 76),
                                       Stretch{}}),
                       76),
                   Stretched{stackedWidget, 1}})}
        .attachTo(this);
    // Both tabs must be checkable for the group below and the :checked style to have any effect.
    for (QPushButton *tab : {scanCodeBtn, accountBtn})
        tab->setCheckable(true);
    auto *tabs = new QButtonGroup(this);
    tabs->addButton(scanCodeBtn);
    tabs->addButton(accountBtn);
    // Checking one tab unchecks the other, and a click on the checked tab cannot switch it off.
    tabs->setExclusive(true);
    // Makes clicked carry the new state, which on_visibleBtn_clicked uses to show or hide the
    // password. The :checked rule swaps the icon by the same state.
    visibleBtn->setCheckable(true);
    passwordLe->setEchoMode(QLineEdit::Password);
    accountLe->setPlaceholderText(tr("请输入账号"));
    passwordLe->setPlaceholderText(tr("请输入密码"));
    accountLe->setFixedWidth(422);
    // The password field shares its row with two buttons of 60, so 302 + 60 + 60 gives the same
    // 422 as the account field.
    passwordLe->setFixedWidth(302);
    label->setStyleSheet(QStringLiteral("image:url(:/KyPageMain/images/Account.svg);"));
    label_4->setStyleSheet(QStringLiteral("image:url(:/KyPageMain/images/password.svg);"));
    label_7->setStyleSheet(QStringLiteral("image:url(:/KyPageMain/images/bindPlatform.svg);"));
    // Set on the frame, the sheet reaches the widgets inside it. The password field and its two
    // buttons share one background and round only the outer corners, so they look like a single
    // field. The :disabled rule shows the login button dimmed while no account is entered.
    frame->setStyleSheet(Theme::sheet(QStringLiteral(
        "#widget{background:@Panel;border-radius:4px;border:1px solid @PanelBorder;}\n"
        "#titleWidget{background:@Panel;border:none;border-bottom:1px solid @TitleRule;"
        "border-top-left-radius:4px;border-top-right-radius:4px;}\n"
        "#scanCodeBtn,#accountBtn{font-size:24px;color:@Text;background:@Panel;border:none;"
        "border-bottom:1px solid transparent;}\n"
        "#scanCodeBtn:checked,#accountBtn:checked{color:@Action;border:none;border-bottom:4px solid @Action;}\n"
        "#stackedWidget,#page,#wechatPage,#page_2{background:transparent;}\n"
        "QLabel{color:@Text;font-size:18px;}\n#accountTip,#passwordTip{color:@Error;font-size:18px;}\n"
        "#label_3{color:@TextDim;}\n#label_6{font-size:20px;}\n"
        "#widget_4{background:@Text;border-radius:4px;}\n"
        "QLineEdit{background:@Field;color:@Text;font-size:20px;padding-left:24px;border:none;"
        "border-top-left-radius:4px;border-bottom-left-radius:4px;}\n"
        "#visibleBtn,#cleanBtn{background:@Field;border:none;icon-size:24px 24px;}\n"
        "#visibleBtn{qproperty-icon:url(:/KyUiFrameworks/icons/hidePassword.svg);}\n"
        "#visibleBtn:checked{qproperty-icon:url(:/KyUiFrameworks/icons/DisplayPassword.svg);}\n"
        "#cleanBtn{qproperty-icon:url(:/KyPageMain/images/clean.svg);border-top-right-radius:4px;"
        "border-bottom-right-radius:4px;}\n"
        "#cancelBtn,#cancelScanBtn{background:@Field;color:@Text;font-size:20px;border:none;border-radius:4px;}\n"
        "#cancelBtn:pressed,#cancelScanBtn:pressed{background:@Action;}\n"
        "#loginBtn{background:@Action;color:@Text;font-size:20px;border:none;border-radius:4px;}\n"
        "#loginBtn:pressed{background:@AccentPressed;}\n#loginBtn:disabled{background:@Field;color:@TextDim;}")));
    // Must come last: it searches the dialog's children by object name, so a widget that is not
    // yet attached or named would get no connection.
    QMetaObject::connectSlotsByName(this);
}

/*
 * Builds the widget tree of the protocol tab and stores the widgets in the form's members. The
 * helpers take a member by reference, create the widget into it and return it, which lets them
 * nest inside the layout expressions. setupUi builds the three pages first, stacks them in the
 * order the protocol combo counts on, then frames the stack with the combo and the save button and
 * attaches the result to the form. Object names matter here, since both the style sheet and the
 * automatic slot connections look widgets up by them.
 */
#include "call/KyAActivitySettingForm.h"

#include "forms/KySettingForms.h"
#include "settings/KyConfigManager.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

using namespace Layout;

// Resolutions as they travel: item text "width*height".
const QList<QPair<QString, QVariant>> resolutions{{QStringLiteral("1920*1080"), {}}, {QStringLiteral("1280*720"), {}}};

// The member is assigned by make, so it is usable once this returns. The text is a starting value
// that stays until the tab is loaded from the appliance.
QLineEdit *field(QLineEdit *&member, const char *objectName, const QString &text = {}, int width = 360)
{
    make(member, objectName, Theme::TextField)->setText(text);
    member->setFixedSize(width, 60);
    return member;
}

// Item order is a contract with KyAActivitySetting::resolutionAt, which turns the position back
// into width and height. The item text must keep the "width*height" form that selectResolution
// searches for.
QComboBox *resolution(QComboBox *&member, const char *objectName)
{
    return fixed(KySettingForms::combo(member, objectName, resolutions), 264, 60);
}

// The sheet goes through Theme::sheet because @SectionMark is a theme colour name, not something
// Qt style sheets understand.
QLabel *groupTitle(QLabel *&member, const char *objectName, const QString &text)
{
    QLabel *title = Layout::label(member, objectName, Theme::None, text);
    title->setStyleSheet(Theme::sheet(u"font-size:24px;font-weight:500;border:none;border-left:4px solid @SectionMark;"
                                      "padding-left:12px;"));
    return title;
}

// Does not hide the box itself; KyAActivitySetting::initUi does that after setupUi.
QCheckBox *hiddenBox(QCheckBox *&member, const char *objectName, const QString &text)
{
    make(member, objectName)->setText(text);
    return member;
}

} // namespace

void KyAActivitySettingForm::setupUi(QWidget *form)
{
    using KySettingForms::row;
    // A name the caller has already given is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("KyAActivitySetting"));

    // Cross mode: the speaker and the listener stream side by side.
    Layout::widget(page, "page", Theme::None,
        Row{Spacing{60},
            Column{Spacing{30}, groupTitle(label_2, "label_2", tr("主讲设置")),
                row(label_3, "label_3", tr("分辨率"), resolution(speakerResCmb, "speakerResCmb"), 160),
                Row{row(label_4, "label_4", tr("码率"), field(speakerBitrateLe, "speakerBitrateLe", "2000", 264), 160),
                    Layout::label(label_5, "label_5", Theme::None, QStringLiteral("Kbps"))},
                Stretch{}},
            Column{Spacing{30}, groupTitle(label_6, "label_6", tr("听讲设置")),
                row(label_7, "label_7", tr("分辨率"), resolution(listenerResCmb, "listenerResCmb"), 160),
                Row{row(label_8, "label_8", tr("码率"), field(listenerBitrateLe, "listenerBitrateLe", "2000", 264),
                        160),
                    Layout::label(label_9, "label_9", Theme::None, QStringLiteral("Kbps"))},
                Stretch{}},
            Stretch{}});

    // The account rows sit in widget_3 so that the register state can show or hide them as one
    // block. The closing Stretch takes up the freed height, so the rows above stay at the top.
    Layout::widget(page_2, "page_2", Theme::None,
        Column{Spacing{24}, row(label_11, "label_11", tr("监听端口"), field(HPortLe, "HPortLe", "80")),
            row(label_13, "label_13", tr("呼叫速率"), field(callRateLe, "callRateLe", "2000")),
            row(label_12, "label_12", tr("分辨率"), resolution(HResCmb, "HResCmb")),
            Row{hiddenBox(HRegisterChb, "HRegisterChb", tr("启动注册")),
                hiddenBox(HAutoAnswerChb, "HAutoAnswerChb", tr("自动接听")), Stretch{}},
            Layout::widget(widget_3, "widget_3", Theme::None,
                Column{Spacing{24}, groupTitle(label_14, "label_14", tr("H323设置")),
                    row(label_17, "label_17", tr("网关"), field(HGatewayLe, "HGatewayLe")),
                    row(label_18, "label_18", tr("用户名"), field(HUserNameLe, "HUserNameLe")),
                    row(label_15, "label_15", tr("密码"), field(HPasswordLe, "HPasswordLe")),
                    row(label_16, "label_16", QStringLiteral("E164"), field(E164Le, "E164Le"))}),
            Stretch{}});

    // Created ahead of the page because the layout expression below needs the finished pointer.
    // UDP must stay at 0 and TCP at 1, the positions loadProtocol selects.
    KySettingForms::combo(protocolCb, "protocolCb", {{QStringLiteral("UDP"), {}}, {QStringLiteral("TCP"), {}}});
    // Same shape as the H.323 page, with widget_4 as the block that is shown or hidden. The proxy
    // and password fields start from built-in configuration values; loading the account reply
    // replaces them, with empty text if a key is absent.
    Layout::widget(page_3, "page_3", Theme::None,
        Column{Spacing{24}, row(label_27, "label_27", tr("显示名字"), field(sNameLe, "sNameLe")),
            row(label_20, "label_20", tr("服务器端口"), field(SPortLe, "SPortLe", "80")),
            row(label_28, "label_28", tr("比特率"), field(sBitrate, "sBitrate")),
            row(label_19, "label_19", tr("分辨率"), resolution(SResCmb, "SResCmb")),
            row(label_21, "label_21", tr("传输协议"), fixed(protocolCb, 264, 60)),
            Row{hiddenBox(SRegisterChb, "SRegisterChb", tr("启动注册")),
                hiddenBox(SAutoAnswerChb, "SAutoAnswerChb", tr("自动接听")), Stretch{}},
            Layout::widget(widget_4, "widget_4", Theme::None,
                Column{Spacing{24}, groupTitle(label_22, "label_22", tr("SIP注册")),
                    row(label_23, "label_23", tr("代理服务器"),
                        field(serverLe, "serverLe", KyConfigManager::instance()->builtIn(KyConfig::SipProxy))),
                    row(label_24, "label_24", tr("用户名"), field(SUserNameLe, "SUserNameLe", QStringLiteral("abc"))),
                    row(label_25, "label_25", tr("验证名"), field(verifyNameLe, "verifyNameLe", QStringLiteral("abc"))),
                    row(label_26, "label_26", tr("密码"),
                        field(
                            SPasswordLe, "SPasswordLe", KyConfigManager::instance()->builtIn(KyConfig::SipPassword)))}),
            Stretch{}});
    // Affects display only: text() still returns what was typed, which is what saveProtocol posts.
    HPasswordLe->setEchoMode(QLineEdit::Password);
    SPasswordLe->setEchoMode(QLineEdit::Password);

    // The order of insertion sets the page index: cross 0, H.323 1, SIP 2. It must match wireModes
    // in KyAActivitySetting.cpp, because the combo's index is passed straight to this stack.
    Layout::make(stackedWidget, "stackedWidget");
    stackedWidget->addWidget(page);
    stackedWidget->addWidget(page_2);
    stackedWidget->addWidget(page_3);

    // protocolCmb is created without items here; initUi adds them. The stack has stretch 1, so it
    // takes the spare height and the save button stays at the bottom.
    Column{Margins{0},
        Layout::widget(wdBack, "wdBack", Theme::None,
            Column{Margins{40, 30, 40, 30}, Spacing{30}, groupTitle(label, "label", tr("协议选择")),
                fixed(KySettingForms::combo(protocolCmb, "protocolCmb"), 264, 60), Stretched{stackedWidget, 1},
                Row{Stretch{}, fixed(button(saveBtn, "saveBtn", tr("保存"), Theme::None), 160, 60)}})}
        .attachTo(form);
    // The selectors use object names, so renaming wdBack or a bitrate field means changing this
    // sheet too.
    wdBack->setStyleSheet(Theme::sheet(u"#wdBack{background:@SettingsGroup;border-radius:4px;}"
                                       "#wdBack QLineEdit{background:@Field;border-radius:4px;padding-left:16px;}"
                                       "#speakerBitrateLe,#listenerBitrateLe{background:transparent;"
                                       "border-radius:0px;border:none;border-bottom:4px solid @Accent;}"));
    // Has to come last: it searches the form's children by object name, so a widget not yet in the
    // tree would be missed. It links saveBtn and the two register boxes to their on_ slots.
    QMetaObject::connectSlotsByName(form);
}

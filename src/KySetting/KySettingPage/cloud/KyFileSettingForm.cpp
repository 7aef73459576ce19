/*
 * Lays out the FTP form as rows of caption and input inside one styled panel, with the save button
 * at the bottom right. The helpers set the form's members while the nested layout is built; object
 * names, styling and slot connection all belong to setupUi().
 */
#include "cloud/KyFileSettingForm.h"

#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// Sets no style of its own: the KyFileSetting constructor gives each input a sheet that changes
// with its content.
QLineEdit *field(QLineEdit *&member, const char *name, const QString &placeholder)
{
    Layout::make(member, name);
    member->setPlaceholderText(placeholder);
    member->setFixedSize(560, 60);
    return member;
}
QLabel *caption(QLabel *&member, const char *name, const QString &text)
{
    return Layout::fixedWidth(Layout::label(member, name, Theme::None, text), 220);
}
} // namespace

void KyFileSettingForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("KyFileSetting"));
    page->setWindowTitle(tr("Form"));
    // The radio buttons get their texts here because the layout below takes them as ready
    // pointers.
    make(openUploadRb, "openUploadRb")->setText(tr("开启"));
    make(closeUploadRb, "closeUploadRb")->setText(tr("关闭"));
    Column{Margins{0},
        Layout::widget(wdBack, "wdBack", Theme::None,
            Column{Margins{60, 40, 60, 40}, Spacing{24},
                Row{caption(label_5, "label_5", tr("平台类型")),
                    Layout::label(label_10, "label_10", Theme::None, tr("FTP")), Stretch{}},
                Row{caption(label_16, "label_16", tr("平台地址")),
                    field(addressLe, "addressLe", tr("例:192.168.1.100")), Stretch{}},
                Row{caption(label_7, "label_7", tr("用户名")), field(nameLe, "nameLe", tr("请输入用户名")), Stretch{}},
                Row{caption(label_9, "label_9", tr("密码")), field(passwordLe, "passwordLe", tr("请输入密码")),
                    Stretch{}},
                Row{caption(label_15, "label_15", tr("端口")), field(portLe, "portLe", tr("请输入端口")), Stretch{}},
                Row{caption(label_11, "label_11", tr("上传目录")),
                    field(dirLe, "dirLe", tr("自动新建目录，请输入目录名称")), Stretch{}},
                Row{Spacing{40}, caption(label_8, "label_8", tr("是否开启")), openUploadRb, closeUploadRb, Stretch{}},
                Stretch{}, Row{Stretch{}, fixed(button(saveFtpBtn, "saveFtpBtn", tr("保存"), Theme::None), 200, 60)}})}
        .attachTo(page);
    // Hides the characters on screen only; text() still returns the real password, which
    // formParams() reads.
    passwordLe->setEchoMode(QLineEdit::Password);
    // The group makes the two buttons exclusive, so initData() need only check one of them. The
    // page owns the group.
    auto *group = new QButtonGroup(page);
    group->addButton(openUploadRb);
    group->addButton(closeUploadRb);
    // Uploading shows as on until initData() applies the stored value.
    openUploadRb->setChecked(true);
    wdBack->setAttribute(Qt::WA_StyledBackground);
    wdBack->setStyleSheet(
        Theme::sheet(u"#wdBack{background:@Panel;border-radius:4px;}"
                     "QLabel{color:@Text;font-size:20px;}"
                     "QRadioButton{color:@Text;font-size:18px;spacing:10px;}"
                     "QRadioButton::indicator{width:30px;height:30px;}"
                     "QRadioButton::indicator:unchecked{image:url(:/KySetting/images/radiobutton_unchecked.svg);}"
                     "QRadioButton::indicator:checked{image:url(:/KySetting/images/radiobutton_checked.svg);}"
                     "QPushButton{color:@Text;font-size:20px;background:@Action;border:none;border-radius:4px;}"
                     "QPushButton:pressed{background:@AccentPressed;}"));
    // Connects the save button to on_saveFtpBtn_clicked() by its object name, so it has to come
    // after the button exists under the page.
    QMetaObject::connectSlotsByName(page);
}

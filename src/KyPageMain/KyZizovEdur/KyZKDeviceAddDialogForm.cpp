#include "KyZizovEdur/KyZKDeviceAddDialogForm.h"
#include "theme/KyTheme.h"

#include "theme/KyLayout.h"

#include <QDialog>
#include <QLineEdit>

namespace {
const char *const kBack = "#backWidget{\nborder-radius: 12px;\nbackground: @Panel;\n}"
                          "QLabel{color: white;font-size: 20px;}"
                          "QLineEdit{color: white;font-size: 20px;background: @Field;border-radius: 10px;border: none;"
                          "padding-left: 16px;}";
const char *const kCancel = "#cancelButton{background: @Field;border-radius: 8px;color: white;font-size: 20px;}"
                            "#cancelButton:hover{background: @FieldHover;}";
const char *const kOk
    = "#okButton{background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 @DeviceAdd, stop:1 @DeviceAddLight);"
      "border-radius: 8px;color: white;font-size: 20px;}"
      "#okButton:hover{background: @DeviceAddLight;}#okButton:pressed{background: @DeviceAdd;}"
      "#okButton:disabled{background: @DeviceAddDisabled;color: @DeviceAddDisabledText;}";
} // namespace

void KyZKDeviceAddDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KyZKDeviceAddDialog"));
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    dialog->setFixedSize(490, 316);

    make(ipEdit, "ipEdit");
    ipEdit->setMinimumSize(300, 50);
    ipEdit->setPlaceholderText(tr("请输入设备ip地址"));
    Column{Margins{0},
        Layout::widget(backWidget, "backWidget", Theme::None,
            Column{Margins{40, 30, 40, 30}, Spacing{0},
                Aligned{Layout::label(label_4, "label_4", Theme::None, tr("添加设备")), Qt::AlignHCenter}, Space{36},
                // A narrow caption: the field's hint is a sentence in most languages.
                Row{Spacing{0}, fixedWidth(Layout::label(label_2, "label_2", Theme::None, QStringLiteral("IP")), 60),
                    ipEdit},
                Space{8}, Row{Space{60}, wrapped(Layout::label(tipLabel, "tipLabel", Theme::None))}, Stretch{},
                Row{Stretch{}, fixed(button(cancelButton, "cancelButton", tr("取消"), Theme::None), 160, 60), Space{30},
                    fixed(button(okButton, "okButton", tr("完成"), Theme::None), 160, 60), Stretch{}}})}
        .attachTo(dialog);
    backWidget->setStyleSheet(Theme::sheet(QString::fromLatin1(kBack)));
    label_4->setStyleSheet(QStringLiteral("font-size:24px;"));
    tipLabel->setStyleSheet(Theme::sheet(QStringLiteral("font-size: 20px;\ncolor:@Countdown;")));
    cancelButton->setStyleSheet(Theme::sheet(QString::fromLatin1(kCancel)));
    okButton->setStyleSheet(Theme::sheet(QString::fromLatin1(kOk)));
    QMetaObject::connectSlotsByName(dialog);
}

#include "system/KyRestoreDefaultDialogForm.h"

#include "theme/KyLayout.h"

#include <QCheckBox>
#include <QDialog>

void KyRestoreDefaultDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    dialog->setObjectName(QStringLiteral("KyRestoreDefaultDialog"));
    dialog->resize(560, 420);
    dialog->setWindowTitle(tr("Dialog"));

    cbFormatDisk = make(cbFormatDisk, "cbFormatDisk");
    cbFormatDisk->setText(tr("格式化磁盘"));
    cbUnbind = make(cbUnbind, "cbUnbind");
    cbUnbind->setText(tr("解绑设备"));
    Column{Margins{0},
        Layout::widget(wdBack, "wdBack", Theme::None,
            Column{Margins{0, 0, 0, 32}, Spacing{0},
                Layout::label(lbTitle, "lbTitle", Theme::None, tr("恢复出厂设置"), Qt::AlignCenter), Space{32},
                Row{Margins{48, 0, 48, 0}, cbFormatDisk, Stretch{}}, Space{20},
                Layout::widget(widget, "widget", Theme::None, Row{Margins{48, 0, 48, 0}, cbUnbind, Stretch{}}),
                Space{24},
                Row{Margins{48, 0, 48, 0},
                    wrapped(Layout::label(lbTip, "lbTip", Theme::None, tr("清空所有用户设置，请谨慎操作")))},
                Stretch{},
                Row{Margins{48, 0, 48, 0}, Spacing{24},
                    fixedHeight(button(pbCancel, "pbCancel", tr("取消"), Theme::None), 60),
                    fixedHeight(button(pbOk, "pbOk", tr("确定"), Theme::None), 60)}})}
        .attachTo(dialog);
    pbCancel->setFocusPolicy(Qt::NoFocus);
    pbOk->setFocusPolicy(Qt::NoFocus);
    wdBack->setAttribute(Qt::WA_StyledBackground);
    wdBack->setStyleSheet(QStringLiteral(
        "#wdBack{border-radius:8px;border:1px solid #505050;background:#242424;}"
        "#lbTitle{color:#FFFFFF;font-size:24px;padding:20px;border:none;border-bottom:1px solid #33E6E6E6;}"
        "#lbTip{color:#E75454;font-size:18px;}"
        "QCheckBox{color:#FFFFFF;font-size:18px;spacing:10px;}"
        "QCheckBox::indicator{width:30px;height:30px;}"
        "QCheckBox::indicator:unchecked{image:url(:/KySetting/images/checkbox_unchecked.svg);}"
        "QCheckBox::indicator:checked{image:url(:/KySetting/images/checkbox_checked.svg);}"
        "QPushButton{color:#FFFFFF;font-size:20px;border:none;border-radius:4px;}"
        "#pbCancel{background:#3E3E3E;}#pbCancel:pressed{background:#2B2B2B;}"
        "#pbOk{background:#E75454;}#pbOk:pressed{background:#D54242;}"));
    QMetaObject::connectSlotsByName(dialog);
}

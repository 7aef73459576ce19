/*
 * Builds the factory reset dialog's widgets and layout in one call. The check boxes are made first
 * because the layout expression takes them as ready pointers; that expression creates the other
 * widgets, stores them in the members and attaches the tree to the dialog. The style sheet and the
 * by-name slot connection follow, and both rely on the object names given before.
 */
#include "system/KyRestoreDefaultDialogForm.h"

#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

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
    // Keeps both buttons out of the focus chain, so neither a click nor Tab moves the focus to
    // them.
    pbCancel->setFocusPolicy(Qt::NoFocus);
    pbOk->setFocusPolicy(Qt::NoFocus);
    wdBack->setAttribute(Qt::WA_StyledBackground);
    // Set on the panel, the sheet also reaches its children, so one QCheckBox rule and one
    // QPushButton rule style both widgets of each kind.
    wdBack->setStyleSheet(Theme::sheet(
        u"#wdBack{border-radius:8px;border:1px solid @PanelBorder;background:@Panel;}"
        "#lbTitle{color:@Text;font-size:24px;padding:20px;border:none;border-bottom:1px solid @RestoreTitleLine;}"
        "#lbTip{color:@Error;font-size:18px;}"
        "QCheckBox{color:@Text;font-size:18px;spacing:10px;}"
        "QCheckBox::indicator{width:30px;height:30px;}"
        "QCheckBox::indicator:unchecked{image:url(:/KySetting/images/checkbox_unchecked.svg);}"
        "QCheckBox::indicator:checked{image:url(:/KySetting/images/checkbox_checked.svg);}"
        "QPushButton{color:@Text;font-size:20px;border:none;border-radius:4px;}"
        "#pbCancel{background:@Field;}#pbCancel:pressed{background:@FieldPressed;}"
        "#pbOk{background:@DangerButton;}#pbOk:pressed{background:@DangerButtonPressed;}"));
    // Matches slots to children by object name, so it needs the finished tree with its names in
    // place.
    QMetaObject::connectSlotsByName(dialog);
}

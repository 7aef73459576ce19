/*
 * Lays out the system page. Small builders give the action buttons, toggles and headings their
 * common sizes and store each widget in the form's member. The auto screen-off, power and USB copy
 * rows sit in widgets of their own, so that the page can hide a caption together with its control.
 * The page column takes the finished rows, the captions are aligned once they exist, and the slots
 * are connected by name at the end.
 */
#include "system/KySysSettingForm.h"

#include "forms/KySettingForms.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QComboBox>

namespace {
constexpr int captionWidth = 340;
constexpr int actionWidth = 220;

QPushButton *action(QPushButton *&member, const char *name, const QString &text)
{
    return Layout::widening(Layout::fixedHeight(Layout::button(member, name, text, Theme::None), 60), actionWidth);
}
// The button carries no text: its picture comes from the sheet and changes with the checked state.
// Being checkable, it flips before clicked is emitted, so the page's slots receive the new state.
QPushButton *toggle(QPushButton *&member, const char *name)
{
    Layout::make(member, name);
    member->setCheckable(true);
    member->setFlat(true);
    member->setFixedSize(50, 30);
    member->setStyleSheet(
        QStringLiteral("QPushButton{border:none;background:transparent;image:url(:/KySetting/images/check-off.svg);}"
                       "QPushButton:checked{image:url(:/KySetting/images/check-on.svg);}"));
    return member;
}
QLabel *heading(QLabel *&member, const char *name, const QString &text)
{
    return Layout::fixedWidth(
        Layout::label(member, name, Theme::None, text, Qt::AlignRight | Qt::AlignVCenter), captionWidth);
}
} // namespace

void KySysSettingForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("pageASys"));

    // The combo box and the toggles come first because the rows below take their pointers by
    // value.
    KySettingForms::combo(cbAutoOffScreen, "cbAutoOffScreen");
    cbAutoOffScreen->setFixedSize(220, 50);
    toggle(pbStartOnPower, "pbStartOnPower");
    toggle(pbWOL, "pbWOL");
    toggle(pbUSBCopy, "pbUSBCopy");

    // A hidden widget takes no room in a box layout, so hiding this wrapper closes the gap as
    // well.
    wdAutoOffScreen = new QWidget;
    wdAutoOffScreen->setObjectName(QStringLiteral("wdAutoOffScreen"));
    // A layout set on a widget takes margins from the style by default. Zero margins keep the
    // wrapped rows in line with the heading rows.
    KySettingForms::row(lbAutoOffScreen, "lbAutoOffScreen", tr("自动息屏"), cbAutoOffScreen, captionWidth)
        .attachTo(wdAutoOffScreen)
        ->setContentsMargins(0, 0, 0, 0);
    wdStartOnPower = new QWidget;
    wdStartOnPower->setObjectName(QStringLiteral("wdStartOnPower"));
    KySettingForms::row(label_64, "label_64", tr("通电自动开机"), pbStartOnPower, captionWidth)
        .attachTo(wdStartOnPower)
        ->setContentsMargins(0, 0, 0, 0);
    wdWOL = new QWidget;
    wdWOL->setObjectName(QStringLiteral("wdWOL"));
    KySettingForms::row(label_69, "label_69", tr("远程开机"), pbWOL, captionWidth)
        .attachTo(wdWOL)
        ->setContentsMargins(0, 0, 0, 0);
    wdUSBCopy = new QWidget;
    wdUSBCopy->setObjectName(QStringLiteral("wdUSBCopy"));
    KySettingForms::row(label_70, "label_70", tr("允许USB拷贝"), pbUSBCopy, captionWidth)
        .attachTo(wdUSBCopy)
        ->setContentsMargins(0, 0, 0, 0);

    Column{Margins{60, 50, 60, 50}, Spacing{36},
        Row{Spacing{20}, heading(label_66, "label_66", tr("磁盘")), action(formatBtn, "formatBtn", tr("格式化")),
            Stretch{}},
        Row{Spacing{20}, heading(label_12, "label_12", tr("更新")),
            action(pbOnlineUpdate, "pbOnlineUpdate", tr("在线更新")),
            action(pbLocalUpdate, "pbLocalUpdate", tr("本地更新")), Stretch{}},
        Row{Spacing{20}, heading(label_65, "label_65", tr("调试")), action(pbExportLog, "pbExportLog", tr("导出日志")),
            Stretch{}},
        Row{Spacing{20}, heading(label_67, "label_67", tr("系统")),
            action(pbExportConf, "pbExportConf", tr("导出配置")), action(pbImportConf, "pbImportConf", tr("导入配置")),
            action(pbRestoreDefault, "pbRestoreDefault", tr("恢复出厂设置")), Stretch{}},
        wdAutoOffScreen, wdStartOnPower, wdWOL, wdUSBCopy, Stretch{}}
        .attachTo(page);
    // Gives the grey look while a format is running, when on_formatBtn_clicked has disabled the
    // button.
    formatBtn->setStyleSheet(Theme::sheet(u"QPushButton:disabled{background:@Field;color:@TextDim;}"));
    // Must follow the column above, which creates the first four of these labels.
    KySettingForms::alignCaptions(
        {label_66, label_12, label_65, label_67, lbAutoOffScreen, label_64, label_69, label_70});
    QMetaObject::connectSlotsByName(page);
}

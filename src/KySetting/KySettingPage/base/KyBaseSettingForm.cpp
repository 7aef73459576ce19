/*
 * Builds the basic settings page in code: setupUi creates the widgets, gives them object names and
 * starting texts, and arranges them in a wide left column and a narrow right one. Small helpers
 * create a widget, store it in the struct's member and return it, so that it can be placed
 * straight into a layout expression. The members stay null until setupUi has run. The rows are
 * described first and attached to the form near the end, because the final steps search the
 * finished widget tree by type and by object name.
 */
#include "base/KyBaseSettingForm.h"

#include "forms/KySettingForms.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>

namespace {
using namespace Layout;

// Returns the label it has just stored in the member, so one expression can create it, place it in
// a row or set it up further, as is done for lbSN.
QLabel *value(QLabel *&member, const char *objectName, const QString &text)
{
    return label(member, objectName, Theme::None, text);
}
// The button is created without a parent, so the caller has to put it into the page's layout. The
// 60 is a minimum height that matches the other rows; a caller may still fix the size afterwards,
// as is done for pbEditCustom.
QPushButton *plain(QPushButton *&member, const char *objectName, const QString &text, int minWidth)
{
    member = new QPushButton(text);
    member->setObjectName(QString::fromLatin1(objectName));
    member->setMinimumSize(minWidth, 60);
    member->setFocusPolicy(Qt::NoFocus);
    return member;
}
// A titled block of name and value pairs in two columns.
QWidget *pairs(QLabel *&title, const char *titleName, const QString &titleText, std::array<QLabel *, 6> &names,
    const char *const nameObjects[6], const QString nameTexts[6], std::array<QLabel *, 6> &values,
    const char *const valueObjects[6], const QString &empty)
{
    // Row i takes its object name, caption and value label from index i of each array, so the
    // arrays must hold six entries in the same order. Names go to column 0 and right-aligned
    // values to column 1 of a block fixed at 300 pixels.
    auto *block = new QWidget;
    block->setFixedWidth(300);
    Grid grid{Margins{0}, GridSpacing{20, 16}};
    auto *layout = grid.attachTo(block);
    for (int i = 0; i < 6; ++i) {
        label(names[i], nameObjects[i], Theme::None, nameTexts[i]);
        label(values[i], valueObjects[i], Theme::None, empty, Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(names[i], i, 0);
        layout->addWidget(values[i], i, 1);
    }
    // The title is created here but not added to the grid. The caller places it above the block,
    // and would lose it from the page if it placed the block alone.
    label(title, titleName, Theme::None, titleText);
    return block;
}
} // namespace

// The order matters: the row helpers fill the caption members, alignCaptions then reads them, the
// columns are attached to the form, and after that the button loop and the slot connection can
// find the children.
void KyBaseSettingForm::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("KyBaseSetting"));
    form->resize(1644, 940);
    // Stands in for a value until the first real one is set.
    const QString dashes = QStringLiteral("----");

    KySettingForms::combo(comboBoxLanguage, "comboBoxLanguage");
    comboBoxLanguage->setFixedSize(264, 60);
    radioButtonFontScrollOn = new QRadioButton(tr("开启"));
    radioButtonFontScrollOn->setObjectName(QStringLiteral("radioButtonFontScrollOn"));
    radioButtonFontScrollOff = new QRadioButton(tr("关闭"));
    radioButtonFontScrollOff->setObjectName(QStringLiteral("radioButtonFontScrollOff"));
    // Scrolling starts as off. The group makes the two buttons exclude each other and belongs to
    // the form, which deletes it.
    radioButtonFontScrollOff->setChecked(true);
    auto *fontGroup = new QButtonGroup(form);
    fontGroup->addButton(radioButtonFontScrollOn);
    fontGroup->addButton(radioButtonFontScrollOff);
    QWidget *fontButtons = nullptr;
    widget(fontButtons, "fontButtons", Theme::None,
        Row{Margins{0}, Spacing{40}, radioButtonFontScrollOn, radioButtonFontScrollOff});

    // The zone box imitates a combo box with two buttons: 232 for the text, 2 of spacing and 30
    // for the arrow give 264, the same width as the language box and the time label.
    zoneBtn = new QPushButton;
    zoneBtn->setObjectName(QStringLiteral("zoneBtn"));
    zoneBtn->setFixedSize(232, 60);
    zoneBtn->setStyleSheet(QStringLiteral("QPushButton{background:transparent; text-align:left; padding-left:20px;}"));
    zoneBtn1 = new QPushButton;
    zoneBtn1->setObjectName(QStringLiteral("zoneBtn1"));
    zoneBtn1->setFixedSize(30, 60);
    zoneBtn1->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent; image:url(:/KySetting/images/down-arror.svg); "
                       "padding:19px 4px;}"));
    // The qualifier is needed in this method: the struct has a member called label, which hides
    // the layout function of that name. The free helpers above can call it unqualified.
    Layout::label(label_17, "label_17", Theme::None);
    label_17->setFixedHeight(4);
    label_17->setStyleSheet(Theme::sheet(u"background:@SectionMark;"));
    QWidget *zoneBox = nullptr;
    widget(zoneBox, "zoneBox", Theme::None,
        Column{Margins{0}, Spacing{0}, Row{Margins{0}, Spacing{2}, zoneBtn, zoneBtn1}, label_17});
    zoneBtn->setFocusPolicy(Qt::NoFocus);
    zoneBtn1->setFocusPolicy(Qt::NoFocus);

    Layout::label(lbDatetime, "lbDatetime", Theme::None, {}, Qt::AlignCenter);
    lbDatetime->setFixedSize(264, 60);
    lbDatetime->setStyleSheet(Theme::sheet(u"background:@Field; border-radius:4px;"));
    QWidget *timeBox = nullptr;
    widget(timeBox, "timeBox", Theme::None,
        Row{Margins{0}, Spacing{20}, lbDatetime,
            // As wide as its longest words from the start: a sync moves neither Modify nor the page.
            widening(
                plain(pbSyncTime, "pbSyncTime", tr("时间校准"), 120), 120, 16, {tr("Sync time"), tr("Time syncing")}),
            widening(plain(btnEditDateTime, "btnEditDateTime", tr("修改时间"), 120), 120)});

    Layout::label(label_47, "label_47", Theme::None);
    label_47->setFixedWidth(36);
    label_47->setMinimumHeight(60); // the chart's line as high as the other rows
    label_47->setStyleSheet(QStringLiteral("image:url(:/KySetting/images/disk2.svg);"));
    wdDiskInfo = new QWidget; // replaced by the disk chart in the form's constructor
    wdDiskInfo->setObjectName(QStringLiteral("wdDiskInfo"));
    // Leaves room for the figures beside it, or the page outgrows the screen.
    wdDiskInfo->setMinimumWidth(260);
    KySettingForms::combo(cbAutoTrash, "cbAutoTrash");
    cbAutoTrash->setFixedSize(100, 60);
    QWidget *diskBox = nullptr;
    // The recycle-bin choice on a line of its own under the chart: beside it, a long language's
    // words pushed the temperatures off the page.
    widget(diskBox, "diskBox", Theme::None,
        Column{Margins{0}, Spacing{12},
            Row{Margins{0}, Spacing{12}, label_47, Stretched{wdDiskInfo, 0}, value(lbDiskInfo, "lbDiskInfo", dashes),
                Stretch{}},
            Row{Margins{0}, Spacing{12}, value(lbDiskInfo_3, "lbDiskInfo_3", tr("回收站自动清理")), cbAutoTrash,
                value(lbDiskInfo_4, "lbDiskInfo_4", tr("天前的视频")), Stretch{}}});

    QWidget *loadBox = nullptr;
    widget(loadBox, "loadBox", Theme::None,
        Row{Margins{0}, Spacing{12}, value(lbMemTotal, "lbMemTotal", dashes), Space{40},
            value(label_43, "label_43", tr("内存使用率：")), value(lbMemUse, "lbMemUse", dashes), Space{40},
            value(label_46, "label_46", tr("CPU使用率：")), value(lbCpuUse, "lbCpuUse", dashes)});

    // A flat button instead of a label, because the page handles its pressed and released signals.
    // The minimum width of 0 lets a short model name stay narrow.
    plain(pbDeviceModel, "pbDeviceModel", dashes, 0);
    pbDeviceModel->setFlat(true);
    pbDeviceModel->setStyleSheet(QStringLiteral("QPushButton{background:transparent; text-align:left; padding:0px;}"));
    // Without text and with a transparent background this button draws nothing of its own, yet it
    // still takes presses on a 100 by 60 area right after the model name.
    plain(pbEditCustom, "pbEditCustom", {}, 100);
    pbEditCustom->setFixedSize(100, 60);
    pbEditCustom->setStyleSheet(QStringLiteral("QPushButton{background:transparent;}"));
    QWidget *modelBox = nullptr;
    widget(modelBox, "modelBox", Theme::None, Row{Margins{0}, Spacing{0}, pbDeviceModel, pbEditCustom, Stretch{}});
    value(lbSN, "lbSN", dashes)->setMinimumWidth(254);

    // Describes the left column from top to bottom; it gets its widget further down. The font
    // scrolling row sits in a widget of its own, so its caption and buttons can be shown or hidden
    // together.
    Column left{Margins{40, 40, 20, 40}, Spacing{24},
        KySettingForms::row(label_44, "label_44", tr("语言切换"), comboBoxLanguage),
        widget(widgetFontScroll, "widgetFontScroll", Theme::None,
            Column{Margins{0}, KySettingForms::row(label, "label", tr("字体滚动"), fontButtons)}),
        KySettingForms::row(label_6, "label_6", tr("系统时区"), zoneBox),
        KySettingForms::row(label_39, "label_39", tr("系统时间"), timeBox),
        KySettingForms::row(label_28, "label_28", tr("磁盘空间"), diskBox),
        KySettingForms::row(label_40, "label_40", tr("运行内存："), loadBox),
        KySettingForms::row(label_53, "label_53", tr("设备编号："), lbSN),
        KySettingForms::row(label_32, "label_32", tr("录播系统："), value(lbLubo, "lbLubo", dashes)),
        KySettingForms::row(label_30, "label_30", tr("设备型号："), modelBox), Stretch{}};

    // These tables run in parallel with tempNames and tempValues: index 0 to 3 are the board
    // sensors, 4 is the CPU and 5 the battery. A changed order must be changed in each table and
    // in the colours below.
    static const char *const tempNameObjects[6]
        = {"label_38", "label_45", "label_48", "label_50", "label_52", "lbTBatteryText"};
    static const char *const tempValueObjects[6] = {"lbT1", "lbT2", "lbT3", "lbT4", "lbTCpu", "lbTBattery"};
    const QString tempTexts[6] = {tr("板载传感器1温度"), tr("板载传感器2温度"), tr("板载传感器3温度"),
        tr("板载传感器4温度"), tr("CPU温度"), tr("电池温度")};
    static const char *const versionNameObjects[6]
        = {"label_29", "label_31", "label_33", "lbAudioVersionText", "label_36", "lbAPText"};
    static const char *const versionValueObjects[6]
        = {"lbSoftVersion", "lbHardVersion", "lbSysVersion", "lbAudioVersion", "lbMCUVersion", "lbAPVersion"};
    const QString versionTexts[6]
        = {tr("软件"), tr("硬件"), tr("系统"), tr("音频"), QStringLiteral("MCU"), QStringLiteral("AP")};
    QWidget *temps = pairs(label_34, "label_34", tr("温度："), tempNames, tempNameObjects, tempTexts, tempValues,
        tempValueObjects, QStringLiteral("--"));
    QWidget *versions = pairs(label_37, "label_37", tr("版本："), versionNames, versionNameObjects, versionTexts,
        versionValues, versionValueObjects, dashes);
    // The colours are fixed by position and do not follow the measured temperature: the four board
    // sensors get the success colour, CPU and battery the error colour.
    for (int i = 0; i < 4; ++i)
        tempValues[i]->setStyleSheet(Theme::sheet(u"color: @Success;"));
    tempValues[4]->setStyleSheet(Theme::sheet(u"color: @Error;"));
    tempValues[5]->setStyleSheet(Theme::sheet(u"color: @Error;"));

    // Must come after the rows, which create these labels; before that the members are still null.
    // The titles of the right column are left out, as they stand above their blocks and not beside
    // a field.
    KySettingForms::alignCaptions(
        {label_44, label, label_6, label_39, label_28, label_40, label_53, label_32, label_30});
    QWidget *leftBox = new QWidget;
    leftBox->setObjectName(QStringLiteral("leftBox"));
    left.attachTo(leftBox);
    QWidget *rightBox = nullptr;
    widget(rightBox, "rightBox", Theme::None,
        Column{Margins{20, 40, 40, 40}, Spacing{16}, label_34, temps, Space{24}, label_37, versions, Stretch{}});
    // The left box takes the spare width. The right one needs 20 + 300 + 40 = 360 pixels, which
    // leaves 1284 of the form's 1644 to the left.
    Row{Margins{0}, Spacing{0}, Stretched{leftBox, 1}, rightBox}.attachTo(form);
    // The search follows the parent tree, so it finds the buttons only once both boxes are
    // attached to the form.
    for (QPushButton *b : form->findChildren<QPushButton *>())
        b->setFocusPolicy(Qt::NoFocus);
    // Connects slots named on_<object name>_<signal> of the form, such as on_zoneBtn_clicked, to
    // the child with that object name. Renaming an object or a slot alone breaks the connection
    // without a compile error.
    QMetaObject::connectSlotsByName(form);
}

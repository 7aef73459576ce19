/*
 * Builds the widget tree of the live and record form in code and stores the pointers that the
 * owning page works with. The small helpers create a control, write it to the member passed by
 * reference and return it, so that creation can sit inside a nested layout expression. Sub-panels
 * are built first, because the final column takes their pointers by value. Connecting slots by
 * name comes last, once the controls are named and placed under the form.
 */
#include "base/KyBaseLiveRecSettingForm.h"

#include "forms/KySettingForms.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {
using namespace Layout;

// A 50 x 30 on/off switch drawn with the two switch pictures.
QPushButton *toggle(QPushButton *&member, const QString &objectName)
{
    // Created without a parent; it gets one when the layout holding it is set on a widget. Being
    // checkable, it flips its own state before clicked is emitted, so slots see the new value.
    member = new QPushButton;
    member->setObjectName(objectName);
    member->setCheckable(true);
    member->setFixedSize(50, 30);
    member->setFocusPolicy(Qt::NoFocus);
    member->setStyleSheet(QStringLiteral("QPushButton{background:transparent; border:none; "
                                         "image:url(:/KySetting/images/check-off.svg);}"
                                         "QPushButton:checked{image:url(:/KySetting/images/check-on.svg);}"));
    return member;
}
QPushButton *help(QPushButton *&member, const char *objectName)
{
    member = new QPushButton;
    member->setObjectName(QString::fromLatin1(objectName));
    member->setFixedSize(30, 30);
    member->setFocusPolicy(Qt::NoFocus);
    member->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent; border:none; image:url(:/KySetting/images/help.svg);}"));
    return member;
}
QRadioButton *radio(QRadioButton *&member, const char *objectName, const QString &text)
{
    member = new QRadioButton(text);
    member->setObjectName(QString::fromLatin1(objectName));
    member->setFocusPolicy(Qt::NoFocus);
    return member;
}
// Puts the help button to the left of the field, the reverse of the parameter order.
QWidget *pair(QWidget *field, QPushButton *helpButton)
{
    auto *box = new QWidget;
    Row{Margins{0}, Spacing{10}, helpButton, field}.attachTo(box);
    return box;
}
} // namespace

void KyBaseLiveRecSettingForm::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("KyBaseLiveRecSetting"));
    form->resize(1644, 940);
    KySettingForms::combo(fileTimeRecCmb, "fileTimeRecCmb");
    fileTimeRecCmb->setMinimumSize(200, 60);

    // Each On/Off pair has its own exclusive group, so choosing in one never unchecks the other.
    // The link between the two pairs is made in the page's slots instead.
    auto *cloudGroup = new QButtonGroup(form);
    auto *startGroup = new QButtonGroup(form);
    QWidget *cloudBox = nullptr;
    widget(cloudBox, "cloudBox", Theme::None,
        Row{Margins{0}, Spacing{40}, radio(rbLiveCloudOn, "rbLiveCloudOn", tr("开")),
            radio(rbLiveCloudOff, "rbLiveCloudOff", tr("关")),
            Layout::label(lbLiveCloudTip, "lbLiveCloudTip", Theme::None,
                tr("同时开启平台和三方推流，若出现视频卡顿，请尝试减少推流数量"))});
    widget(wdLiveCloud, "wdLiveCloud", Theme::None,
        Column{Margins{0}, KySettingForms::row(label_6, "label_6", tr("平台直播"), cloudBox)});
    // Has to follow the expression above, which is what creates the label.
    lbLiveCloudTip->setStyleSheet(Theme::sheet(u"font-size:20px; color:@TextDim;"));
    cloudGroup->addButton(rbLiveCloudOn);
    cloudGroup->addButton(rbLiveCloudOff);
    // Only gives the group a checked button to begin with. No slot is connected yet, so nothing
    // reacts; updateLocalLive sets the real state.
    rbLiveCloudOn->setChecked(true);
    QWidget *startBox = nullptr;
    widget(startBox, "startBox", Theme::None,
        Row{Margins{0}, Spacing{40}, radio(rbAutoStartOn, "rbAutoStartOn", tr("开")),
            radio(rbAutoStartOff, "rbAutoStartOff", tr("关"))});
    widget(wdAutoStart, "wdAutoStart", Theme::None,
        Column{Margins{0}, KySettingForms::row(label_7, "label_7", tr("开机自动开始"), startBox)});
    startGroup->addButton(rbAutoStartOn);
    startGroup->addButton(rbAutoStartOff);
    rbAutoStartOn->setChecked(true);

    const char *const rowNames[rows] = {"widget_4", "widget_14", "widget_15", "widget_16"};
    const char *const rtmpNames[rows] = {"label_67", "label_68", "label_71", "label_73"};
    // The left margin indents the push rows past the caption column, so they sit under the fields
    // and not under the captions.
    Column pushRows{Margins{KySettingForms::captionWidth + 20, 0, 0, 0}, Spacing{16}};
    auto *pushBox = new QWidget;
    auto *pushLayout = pushRows.attachTo(pushBox);
    for (int i = 0; i < rows; ++i) {
        KySettingForms::combo(cbLocalLive[i], "cbLocalLive");
        // Replaces the shared name given above with one per row, cbLocalLive0 to cbLocalLive3, so
        // each box can be found by name.
        cbLocalLive[i]->setObjectName(QStringLiteral("cbLocalLive%1").arg(i));
        cbLocalLive[i]->setFrame(false);
        cbLocalLive[i]->setMinimumContentsLength(14);
        cbLocalLive[i]->setMinimumHeight(50);
        leLocalLiveUrl[i] = new QLineEdit;
        leLocalLiveUrl[i]->setObjectName(QStringLiteral("leLocalLiveUrl%1").arg(i));
        leLocalLiveUrl[i]->setFixedHeight(50);
        leLocalLiveUrl[i]->setMinimumWidth(560);
        leLocalLiveUrl[i]->setPlaceholderText(tr("输入流地址"));
        // Kept local because the prefix is fixed text. It is not part of the field, so the "url"
        // that is saved holds only what follows it.
        QLabel *rtmp = nullptr;
        auto *row = new QWidget;
        row->setObjectName(QString::fromLatin1(rowNames[i]));
        Row{Margins{0}, Spacing{16}, toggle(pbLocalLiveRow[i], QStringLiteral("pbLocalLive%1").arg(i)), cbLocalLive[i],
            Layout::label(rtmp, rtmpNames[i], Theme::None, QStringLiteral("rtmp://")), leLocalLiveUrl[i], Stretch{}}
            .attachTo(row);
        pushLayout->addWidget(row);
    }
    // Must be set before the column below is built, which would otherwise receive a null pointer.
    wdLocalLive = pushBox;
    wdLocalLive->setObjectName(QStringLiteral("wdLocalLive"));

    saveRecBtn = new QPushButton(tr("保存"));
    saveRecBtn->setObjectName(QStringLiteral("saveRecBtn"));
    saveRecBtn->setFixedSize(160, 60);
    saveRecBtn->setFocusPolicy(Qt::NoFocus);

    Column{Margins{40, 40, 40, 30}, Spacing{24},
        KySettingForms::row(
            label_60, "label_60", tr("单文件时长"), pair(fileTimeRecCmb, help(durationHelpBtn, "durationHelpBtn"))),
        KySettingForms::row(label_58, "label_58", tr("循环录制"),
            pair(toggle(pbRecLoop, QStringLiteral("pbRecLoop")), help(recordHelpBtn, "recordHelpBtn"))),
        KySettingForms::row(label_62, "label_62", tr("录制到U盘"),
            pair(toggle(pbRecUSB, QStringLiteral("pbRecUSB")), help(recordUSBHelpBtn, "recordUSBHelpBtn"))),
        KySettingForms::row(label_65, "label_65", tr("第三方推流"),
            pair(toggle(pbLocalLive, QStringLiteral("pbLocalLive")), help(pbLocalLiveHelp, "pbLocalLiveHelp"))),
        wdLocalLive, wdLiveCloud, wdAutoStart, Stretch{}, Row{Stretch{}, saveRecBtn}}
        .attachTo(form);
    // A language's long caption moves every field of the column with it, not its own alone.
    KySettingForms::alignCaptions({label_60, label_58, label_62, label_65, label_6, label_7});
    // No selection marks a box as not yet chosen, which lets updateSourceNames pick the default
    // for its row on the first fill.
    for (QComboBox *box : cbLocalLive)
        box->setCurrentIndex(-1);
    // Matches slots such as on_saveRecBtn_clicked to children by object name, so it has to run
    // after everything is attached. Renaming an object or its slot breaks the link without a
    // compile error.
    QMetaObject::connectSlotsByName(form);
}

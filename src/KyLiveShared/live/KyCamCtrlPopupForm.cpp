#include "live/KyCamCtrlPopupForm.h"

#include "live/KyCamCtrlRockBar.h"
#include "theme/KyLayout.h"

#include <QLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>

namespace {
QString sheet()
{
    return Theme::sheet(
        u"#wdBack{background:@Panel;border-radius:4px;}\n"
        u"#widget{background:@Panel;}\n"
        u"#rollBackBtn{border:none;background:transparent;}\n"
        u"#rollBackBtn1{border:none;background:transparent;font-size:20px;color:@Text;text-align:left;}\n"
        u"#rollBackBtn1:pressed{color:@TextSoft;}\n"
        u"#ctrlRollBackBtn,#ctrlMenuBtn{border:none;border-radius:30px;background:@Field;}\n"
        u"#ctrlRollBackBtn:pressed,#ctrlMenuBtn:pressed{background:@RoundKeyPressed;}\n"
        u"#widget_4{background:@PopupDivider;}\n"
        u"#label_4{font-size:16px;color:@Text;}\n"
        u"#label_2{font-size:18px;color:@Text;}\n"
        u"#autoNetRadioButton{font-size:14px;color:@Text;}\n"
        u"#autoNetRadioButton::indicator{width:50px;height:30px;}\n"
        u"#autoNetRadioButton::indicator:unchecked{image:url(:/KyUiFrameworks/icons/check-off.svg);}\n"
        u"#autoNetRadioButton::indicator:checked{image:url(:/KyUiFrameworks/icons/check-on.svg);}\n"
        u"QPushButton[mode=\"true\"]{border-radius:10px;border:2px solid @ChoiceOutline;font-size:16px;color:@Text;"
        u"background:transparent;}\n"
        u"QPushButton[mode=\"true\"]:pressed,QPushButton[mode=\"true\"]:checked{border:2px solid @ModeChosen;}\n"
        u"#label,#label_3{font-size:12px;color:@TextSoft;}");
}

QPushButton *modeButton(QPushButton *&member, const char *name, const QString &text)
{
    Layout::fixed(Layout::button(member, name, text, Theme::None), 151, 55);
    member->setCheckable(true);
    member->setProperty("mode", true);
    return member;
}
} // namespace

void KyCamCtrlPopupForm::setupUi(QWidget *popup)
{
    using namespace Layout;
    if (popup->objectName().isEmpty())
        popup->setObjectName(QStringLiteral("KyCamCtrlPopup"));
    popup->setFixedHeight(254);

    auto *stackPage = new QWidget;
    Column{Margins{0}, Spacing{6},
        Aligned{Layout::label(label_4, "label_4", Theme::None, tr("摄像机遥控器")), Qt::AlignHCenter},
        Aligned{make(widget_5, "widget_5"), Qt::AlignHCenter}}
        .attachTo(stackPage);
    make(StackedWidget, "StackedWidget");
    StackedWidget->addWidget(stackPage);

    Row{Margins{0},
        Layout::widget(wdBack, "wdBack", Theme::None,
            Row{Margins{10, 10, 20, 10}, Spacing{16},
                Layout::widget(widget_2, "widget_2", Theme::None,
                    Row{Spacing{4}, fixed(button(rollBackBtn, "rollBackBtn", {}, Theme::None), 30, 30),
                        button(rollBackBtn1, "rollBackBtn1", tr("返回"), Theme::None), Stretch{}}),
                fixed(button(ctrlRollBackBtn, "ctrlRollBackBtn", {}, Theme::None), 60, 60), StackedWidget,
                fixed(button(ctrlMenuBtn, "ctrlMenuBtn", {}, Theme::None), 60, 60),
                fixed(make(widget_4, "widget_4"), 1, 206),
                Layout::widget(widget, "widget", Theme::None,
                    Column{Spacing{10},
                        // The gap keeps the heading off the switch's caption where both are long.
                        Row{Spacing{16}, Layout::label(label_2, "label_2", Theme::None, tr("模式设置")), Stretch{},
                            make(autoNetRadioButton, "autoNetRadioButton")},
                        Grid{GridSpacing{20, 12}, Cell{0, 0, modeButton(pbMode1, "pbMode1", tr("室内模式"))},
                            Cell{0, 1, modeButton(pbMode3, "pbMode3", tr("背光模式"))},
                            Cell{1, 0, modeButton(pbMode2, "pbMode2", tr("室外模式"))},
                            Cell{1, 1, modeButton(pbMode4, "pbMode4", tr("大屏模式"))}},
                        fixedWidth(wrapped(Layout::label(label, "label", Theme::None,
                                       tr("背光模式：适用于较强背景光场景，例如教室内使用大屏"))),
                            324),
                        fixedWidth(wrapped(Layout::label(label_3, "label_3", Theme::None,
                                       tr("大屏模式：适用于超亮背景光场景，例如报告厅带LED屏幕"))),
                            324),
                        Stretch{}})})}
        .attachTo(popup);
    widget_2->setMinimumWidth(100);
    autoNetRadioButton->setText(tr("优先有线网络"));
    autoNetRadioButton->setLayoutDirection(Qt::RightToLeft);
    autoNetRadioButton->setAutoExclusive(false);
    rollBackBtn->setIcon(QIcon(QStringLiteral(":/KyLive/icons/leftArrow.svg")));
    rollBackBtn->setIconSize(QSize(30, 30));
    ctrlRollBackBtn->setIcon(QIcon(QStringLiteral(":/KyLive/icons/rollback.svg")));
    ctrlRollBackBtn->setIconSize(QSize(30, 30));
    ctrlMenuBtn->setIcon(QIcon(QStringLiteral(":/KyLive/icons/menu.svg")));
    ctrlMenuBtn->setIconSize(QSize(30, 30));
    wdBack->setStyleSheet(sheet());
    // 748 wide at least; a longer caption or a wider mode column widens the panel, since the
    // key pad, the mode buttons and the notes below them keep their sizes.
    popup->ensurePolished();
    const QLayout *row = popup->layout();
    popup->setFixedWidth(std::max({748, row->totalMinimumSize().width(), row->totalSizeHint().width()}));
    QMetaObject::connectSlotsByName(popup);
}

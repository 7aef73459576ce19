#include "home/KyPageMainForm.h"
#include "theme/KyTheme.h"

#include "charts/KyAIChartView.h"
#include "controls/KyRefreshButton.h"
#include "controls/KyZkTitleButtonWidget.h"
#include "home/KyPageButton.h"
#include "statusbar/KyBatteryTipButton.h"
#include "statusbar/KyLoginButton.h"
#include "statusbar/KyNetworkTipButton.h"
#include "statusbar/KyStatusTipButtons.h"
#include "theme/KyLayout.h"

#include <QStackedWidget>

namespace {
template<typename W> W *tip(W *&member, const char *name, const QString &text, int width)
{
    Layout::make(member, name);
    member->setText(text);
    member->setFocusPolicy(Qt::NoFocus);
    if (width > 0)
        member->setFixedWidth(width);
    member->setFixedHeight(58);
    return member;
}

QString homeSheet()
{
    using namespace Theme::Color;
    return Theme::sheet(
        QStringLiteral(
            "#wdBack{background:%1;}\nQLabel{color:%2;}\nQPushButton{padding:0px;}\n"
            "#widget_2 QPushButton,#widget_2 "
            "QToolButton{background:%3;border-radius:4px;border:none;color:%2;font-size:20px;}\n"
            "#widget_2 QPushButton:pressed,#widget_2 QToolButton:pressed{background:@PanelPressed;}\n"
            "#zizovedurVersionLabel{color:%2;font-size:16px;}\n"
            "#wdAI,#wdList{background:%3;border-radius:4px;}\n"
            "#wdClass{background:%4;border-radius:4px;}\n#lbName{color:%2;font-size:24px;}\n"
            "#lbTip{color:%2;font-size:20px;}\n#stackedWidget,#pageData,#pageTip,#rates{background:transparent;}\n"
            "#lbPersonCount,#lbHandRaise,#lbStand{color:%2;font-size:18px;}\n"
            "#pbYU{font-size:24px;color:%2;border:none;background:transparent;}\n"
            "#lbCount{font-size:24px;color:@TextDim;}\n"
            "#pbSetting{image:url(:/KyPageMain/images/menu.svg);padding:15px 18px;}\n"
            "#zkButtonWidget{background:transparent;}\n"
            "#widget_3 QPushButton{font-size:37px;background:%5;border-radius:4px;border:none;color:%2;}\n"
            "#widget_3 QPushButton:pressed{background:%6;}"))
        .arg(QLatin1String(Backdrop), QLatin1String(Text), QLatin1String(Panel), QLatin1String(Action),
            QLatin1String(PanelHeader), QLatin1String(FieldPressed));
}

QLabel *icon(QLabel *&member, const char *name, const char *image)
{
    Layout::make(member, name);
    member->setFixedSize(50, 50);
    member->setStyleSheet(QStringLiteral("image:url(:/KyPageMain/images/%1);").arg(QLatin1String(image)));
    return member;
}
} // namespace

void KyPageMainForm::setupUi(QWidget *page)
{
    using namespace Layout;
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("KyPageMain"));
    page->resize(1920, 1080);

    QWidget *rates = nullptr, *leftColumn = nullptr, *classRow = nullptr;
    make(stackedWidget, "stackedWidget");
    make(wdAIView, "wdAIView");
    stackedWidget->addWidget(Layout::widget(pageData, "pageData", Theme::None,
        Column{Margins{0, 0, 0, 20},
            Layout::widget(rates, "rates", Theme::None,
                Row{Margins{10, 10, 44, 6}, Spacing{10}, icon(label_4, "label_4", "ai-person.svg"),
                    label(lbPersonCount, "lbPersonCount", Theme::None, tr("人数：0人")), Stretch{},
                    icon(lbHandRaiseIcon, "lbHandRaiseIcon", "ai-handraise.svg"),
                    label(lbHandRaise, "lbHandRaise", Theme::None, tr("举手：0人")), Stretch{},
                    icon(lbStandIcon, "lbStandIcon", "ai-stand.svg"),
                    label(lbStand, "lbStand", Theme::None, tr("站立：0人"))}),
            Stretched{wdAIView, 1}}));
    stackedWidget->addWidget(Layout::widget(pageTip, "pageTip", Theme::None,
        Column{
            Stretch{}, Aligned{label(lbTip, "lbTip", Theme::None, {}, Qt::AlignCenter), Qt::AlignCenter}, Stretch{}}));
    wdAIView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    Column{Margins{0},
        Layout::widget(wdBack, "wdBack", Theme::None,
            Column{
                fixedHeight(
                    Layout::widget(widget_2, "widget_2", Theme::None,
                        Row{Margins{20, 0, 0, 0}, Spacing{20},
                            fixed(label(lbLogo, "lbLogo", Theme::None, {}, Qt::AlignLeft | Qt::AlignVCenter), 250, 80),
                            label(zizovedurVersionLabel, "zizovedurVersionLabel", Theme::None, {},
                                Qt::AlignLeft | Qt::AlignBottom),
                            Stretch{},
                            Row{Margins{0, 7, 10, 35}, Spacing{18}, tip(btnDateTime, "btnDateTime", tr("时间"), 101),
                                tip(pbUDisk, "pbUDisk", tr("优盘"), 101), tip(pbDVD, "pbDVD", {}, 0),
                                tip(pbCpu, "pbCpu", QStringLiteral("cpu"), 125),
                                tip(pbDiskInfo, "pbDiskInfo", tr("磁盘使用率"), 130),
                                tip(pbBattery, "pbBattery", tr("电池电量"), 76),
                                tip(pbSim, "pbSim", QStringLiteral("sim"), 78), tip(pbWifi, "pbWifi", tr("无线"), 78),
                                tip(pbEth, "pbEth", tr("有线"), 78), tip(pbSetting, "pbSetting", {}, 78),
                                tip(pbLogin, "pbLogin", tr("登录"), 0),
                                fixed(make(zkButtonWidget, "zkButtonWidget"), 140, 58)}}),
                    100),
                Row{Margins{20, 0, 20, 20}, Spacing{20},
                    Stretched{
                        Layout::widget(leftColumn, "leftColumn", Theme::None,
                            Column{Spacing{20},
                                Stretched{
                                    Layout::widget(wdAI, "wdAI", Theme::None,
                                        Column{
                                            Stretched{
                                                Layout::widget(classRow, "wdClassRow", Theme::None,
                                                    Row{Stretch{138},
                                                        Stretched{Layout::widget(wdClass, "wdClass", Theme::None,
                                                                      Row{Spacing{20}, Stretch{},
                                                                          fixed(label(label_2, "label_2", Theme::None),
                                                                              30, 30),
                                                                          label(lbName, "lbName", Theme::None,
                                                                              tr("（无教室信息）")),
                                                                          Stretch{}}),
                                                            290},
                                                        Stretch{138}}),
                                                3},
                                            Stretched{stackedWidget, 14}}),
                                    327},
                                Stretched{
                                    Layout::widget(wdList, "wdList", Theme::None,
                                        Column{Margins{20, 0, 20, 20}, Spacing{20},
                                            Row{Spacing{12},
                                                fixedHeight(button(pbYJ, "pbYJ", tr("永久课"), Theme::None), 72),
                                                fixedHeight(Layout::widget(wdYU, "wdYU", Theme::None,
                                                                Row{Margins{20, 0, 20, 0}, Spacing{6},
                                                                    button(pbYU, "pbYU", tr("今日预约"), Theme::None),
                                                                    label(lbCount, "lbCount", Theme::None,
                                                                        QStringLiteral("0"))}),
                                                    72),
                                                Stretch{}, fixed(make(pbRefresh, "pbRefresh"), 36, 36)},
                                            Stretched{make(wdInfoView, "wdInfoView"), 1}}),
                                    623}}),
                        582},
                    Stretched{Layout::widget(widget, "widget", Theme::None,
                                  Column{Stretch{},
                                      Layout::widget(widget_3, "widget_3", Theme::None,
                                          Row{Stretch{},
                                              Column{Spacing{20},
                                                  Row{Spacing{20}, fixed(make(pbLive, "pbLive"), 490, 280),
                                                      fixed(make(pbVK, "pbVK"), 490, 280)},
                                                  Row{Spacing{20}, fixed(make(pbActivity, "pbActivity"), 490, 280),
                                                      fixed(make(pbFile, "pbFile"), 490, 280)}},
                                              Stretch{}}),
                                      Stretch{}}),
                        1338}}})}
        .attachTo(page);

    // At most 60 high and centred in the bar, so the line ends above the room's name below it.
    zizovedurVersionLabel->setMaximumHeight(60);
    lbName->setTextFormat(Qt::PlainText); // the room name comes from the platform
    pbYU->setCheckable(true);
    pbYU->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(pbLive), static_cast<QWidget *>(pbVK), static_cast<QWidget *>(pbActivity),
             static_cast<QWidget *>(pbFile), static_cast<QWidget *>(pbRefresh)})
        w->setFocusPolicy(Qt::NoFocus);
    pbLogin->setMinimumWidth(100);
    pbDVD->setMinimumWidth(101);
    pbCpu->setEnabled(false);
    pbDiskInfo->setEnabled(false);
    pbBattery->setEnabled(false);
    label_2->setStyleSheet(QStringLiteral("image:url(:/KyPageMain/images/class.svg);"));
    wdBack->setStyleSheet(homeSheet());
    pbLogin->setStyleSheet(
        QStringLiteral("QPushButton{font-size:20px;color:%1;background:%2;border:none;border-radius:4px;}"
                       "QPushButton:pressed{background:%3;}")
            .arg(QLatin1String(Theme::Color::Text), QLatin1String(Theme::Color::Action),
                QLatin1String(Theme::Color::AccentPressed)));
    // The clock and the wired button keep their shade while pressed.
    for (QWidget *w : {static_cast<QWidget *>(btnDateTime), static_cast<QWidget *>(pbEth)})
        w->setStyleSheet(w->styleSheet()
            + QStringLiteral("\nQPushButton:pressed{background:%1;}").arg(QLatin1String(Theme::Color::Panel)));
    QMetaObject::connectSlotsByName(page);
}

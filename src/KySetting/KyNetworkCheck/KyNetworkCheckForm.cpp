/*
 * Builds the page's widget tree in one call and leaves pointers in the form's members for the page
 * to use. The order matters: single controls first, then the scrolling column of seven panels,
 * then the nested layout that takes both in, then the remaining style sheets and the connections
 * by name. The controls and panels are made without a parent and get one when the layout that
 * holds them is attached, so the page ends up owning them.
 */
#include "KyNetworkCheckForm.h"

#include "KyNetworkCheckButton.h"
#include "KyNetworkCheckCard.h"
#include "KyNetworkDetailInfoWidget.h"
#include "KyNetworkSpeedCurve.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QScrollArea>
#include <QToolButton>

namespace {
QLabel *styled(QLabel *l, const char16_t *sheet)
{
    l->setStyleSheet(Theme::sheet(sheet));
    return l;
}
QLabel *iconLabel(const char *resource)
{
    auto *l = new QLabel;
    l->setFixedSize(40, 40);
    l->setStyleSheet(QStringLiteral("image: url(%1);").arg(QLatin1String(resource)));
    return l;
}
// A traffic curve with its value and unit in the top-left corner.
KyNetworkSpeedCurve *curve(KyNetworkSpeedCurve *&member, const char *name, QLabel *&value, const char *valueName,
    QLabel *&unit, const char *unitName, const char *unitColor)
{
    using namespace Layout;
    member = new KyNetworkSpeedCurve;
    member->setObjectName(QString::fromLatin1(name));
    member->setFixedSize(450, 200);
    // The layout sits on the curve itself, so the labels are its children and are painted over it.
    Column{Margins{16, 10, 16, 10},
        Row{styled(
                Layout::label(value, valueName, Theme::None, QStringLiteral("64.8")), u"font-size:40px;color:@Text;"),
            Space{6},
            Layout::label(unit, unitName, Theme::None, QStringLiteral("Mbps"), Qt::AlignLeft | Qt::AlignBottom),
            Stretch{}},
        Stretch{}}
        .attachTo(member);
    // The colour goes in after sheet() has dealt with the @ names, so unitColor must be a finished
    // colour and not such a name.
    unit->setStyleSheet(Theme::sheet(u"font-size:18px;color:%1;").arg(QLatin1String(unitColor)));
    return member;
}
// The member's declared type picks the class that is made, and the object is returned for use
// inside the column.
template<typename P> P *panel(P *&member, const char *name)
{
    member = new P;
    member->setObjectName(QString::fromLatin1(name));
    return member;
}
} // namespace

void KyNetworkCheckForm::setupUi(QWidget *page)
{
    using namespace Layout;
    // The #KyNetworkCheck selector below matches this name; change both together.
    page->setObjectName(QStringLiteral("KyNetworkCheck"));
    page->resize(1922, 1011);
    // Without this attribute a QWidget subclass does not paint a style sheet background, unless
    // its own paintEvent() does.
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(Theme::sheet(u"#KyNetworkCheck{\n\tbackground:@Backdrop;\n}\n*{\n\toutline:none;\n}"));

    btnBack = new QPushButton(tr("返回"));
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setMinimumSize(90, 58);
    btnBack->setFixedHeight(58);
    btnBack->setIcon(QIcon(QStringLiteral(":/KySetting/images/back.svg")));
    btnBack->setIconSize(QSize(30, 30));
    btnBack->setStyleSheet(Theme::sheet(u"QPushButton{font-size:24px;color:@Text;border:none;background:transparent;}"
                                        "QPushButton:pressed{color:@BackPressed;}"));

    checkWidget = new KyNetworkCheckButton;
    // KyNetworkCheckButton paints with radii and offsets made for 510, such as the corner radius
    // of 255, so the size cannot change alone.
    checkWidget->setFixedSize(510, 510);
    reCheckingBtn = new QToolButton;
    reCheckingBtn->setObjectName(QStringLiteral("reCheckingBtn"));
    reCheckingBtn->setFixedSize(170, 80);
    reCheckingBtn->setText(tr("  重新检测"));
    reCheckingBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    reCheckingBtn->setIcon(QIcon(QStringLiteral(":/KySetting/images/rechecking.svg")));
    reCheckingBtn->setIconSize(QSize(40, 40));
    reCheckingBtn->setStyleSheet(
        Theme::sheet(u"QToolButton{background:@NetCard;border-radius:40px;font-size:20px;color:@Text;}"));

    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFixedWidth(800);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No bars, but the column still scrolls by wheel or from code.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the contents follow the panels when one changes its height, as the network card does on
    // folding.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background:transparent;}"));
    // A viewport fills itself with a palette colour by default, which would cover the panel behind
    // the column.
    scrollArea->viewport()->setAutoFillBackground(false);
    // Elements of a braced list are evaluated from left to right, so the panels are made in the
    // order of KyNetworkCheck::Panel, which is also their order on screen. The closing stretch
    // takes up spare height.
    Column{Spacing{6}, Margins{0}, panel(serverConnectWidget, "serverConnectWidget"),
        panel(networkStabilizeWidget, "networkStabilizeWidget"), panel(upSpeedWidget, "upSpeedWidget"),
        panel(downSpeedWidget, "downSpeedWidget"), panel(networkTrackWidget, "networkTrackWidget"),
        panel(networkCardWidget, "networkCardWidget"), panel(channelWidget, "channelWidget"), Stretch{}}
        .attachTo(contents);
    for (QWidget *p : {static_cast<QWidget *>(serverConnectWidget), static_cast<QWidget *>(networkStabilizeWidget),
             static_cast<QWidget *>(upSpeedWidget), static_cast<QWidget *>(downSpeedWidget),
             static_cast<QWidget *>(networkTrackWidget), static_cast<QWidget *>(channelWidget)})
        p->setMinimumHeight(120);
    // The card sets its own height, 120 with its lower part hidden, so it gets no floor here.
    networkCardWidget->setMinimumHeight(0);
    // Comes after the layout is attached: contents that get their layout after setWidget() may
    // stay invisible.
    scrollArea->setWidget(contents);

    QWidget *all = nullptr;
    QWidget *body = nullptr;
    QWidget *left = nullptr;
    QWidget *right = nullptr;
    const char16_t *caption = u"font-size:24px;color:@Text;";
    // The outer column has the title bar of 80 on top and the body below. The body gives both
    // halves the same stretch of 1: the check button and curves on the left, the 800 wide column
    // centred on the right.
    Column{Margins{0},
        widget(all, "widget_14", Theme::None,
            Column{Margins{0}, Spacing{0},
                fixedHeight(
                    widget(widgetTop, "widgetTop", Theme::None, Row{Margins{30, 0, 0, 0}, btnBack, Stretch{}}), 80),
                Column{Margins{20},
                    widget(body, "widget", Theme::None,
                        Row{Stretched{widget(left, "widget_2", Theme::None,
                                          Column{Stretch{},
                                              Row{Stretch{}, checkWidget, Space{10},
                                                  Aligned{reCheckingBtn, Qt::AlignBottom}, Stretch{}},
                                              Space{40},
                                              Row{Stretch{}, Spacing{31},
                                                  Column{Row{iconLabel(":/KySetting/images/speedDown.svg"), Space{10},
                                                             styled(Layout::label(
                                                                        label, "label", Theme::None, tr("下载速度")),
                                                                 caption),
                                                             Stretch{}},
                                                      curve(widgetSpeedDown, "widgetSpeedDown", label_3, "label_3",
                                                          label_2, "label_2", Theme::Color::NetDownload)},
                                                  Column{Row{iconLabel(":/KySetting/images/speedUp.svg"), Space{10},
                                                             styled(Layout::label(label_4, "label_4", Theme::None,
                                                                        tr("上传速度")),
                                                                 caption),
                                                             Stretch{}},
                                                      curve(widgetSpeedUp, "widgetSpeedUp", label_5, "label_5", label_6,
                                                          "label_6", Theme::Color::NetUpload)},
                                                  Stretch{}},
                                              Stretch{}}),
                                1},
                            Stretched{widget(right, "widget_3", Theme::None,
                                          Row{Margins{0, 9, 0, 0}, Stretch{}, scrollArea, Stretch{}}),
                                1}})}})}
        .attachTo(page);
    for (QWidget *w : {all, widgetTop, body})
        w->setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name keeps these backgrounds off the child widgets.
    all->setStyleSheet(Theme::sheet(u"#widget_14{background:@Backdrop;}"));
    widgetTop->setStyleSheet(Theme::sheet(u"#widgetTop{background:@Panel;}"));
    body->setStyleSheet(Theme::sheet(u"#widget{background:@Panel;border-radius:4px;}"));
    // Comes last, as it finds only children already under the page: this ties btnBack and
    // reCheckingBtn to the page's slots on_btnBack_clicked() and on_reCheckingBtn_clicked().
    QMetaObject::connectSlotsByName(page);
}

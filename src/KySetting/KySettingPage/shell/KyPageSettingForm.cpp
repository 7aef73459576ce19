#include "shell/KyPageSettingForm.h"

#include "controls/KyKinetic.h"
#include "controls/KyZkTitleButtonWidget.h"
#include "forms/KySettingForms.h"
#include "shell/KySettingStack.h"
#include "theme/KyFitText.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The caption's room in a tab: the button less its left padding, the icon, the style's gap of 4
// after it and a margin before the right edge, so a long caption does not run up to the edge.
constexpr int TabTextWidth = 216 - 36 - 36 - 4 - 12;
constexpr int TabPixelSize = 24;

QPushButton *tabButton(QPushButton *&member, const char *objectName, const QString &text, const char *icon)
{
    QFont font = QApplication::font();
    font.setPixelSize(TabPixelSize);
    font.setWeight(QFont::DemiBold); // what the sheet's font-weight:500 becomes
    // A translation longer than the tab shrinks or takes a second line instead of being cut.
    const KyFitText::Caption caption = KyFitText::fitCaption(font, text, TabTextWidth, 16);
    member = new QPushButton(caption.text);
    if (caption.pixelSize != TabPixelSize)
        member->setStyleSheet(QStringLiteral("font-size:%1px;").arg(caption.pixelSize));
    if (caption.text != text)
        member->setProperty("textScroll", false);
    member->setObjectName(QString::fromLatin1(objectName));
    member->setCheckable(true);
    member->setFixedSize(216, 80);
    QIcon pictures;
    const QString base = QStringLiteral(":/KySetting/images/%1").arg(QLatin1String(icon));
    pictures.addFile(base + QStringLiteral(".svg"), {}, QIcon::Normal, QIcon::Off);
    pictures.addFile(base + QStringLiteral("-checked.svg"), {}, QIcon::Normal, QIcon::On);
    member->setIcon(pictures);
    member->setIconSize({36, 36});
    // The text scroller adds the icon and its padding to the label's width.
    member->setProperty("offsetW", 72);
    return member;
}

const char16_t *const leftSheet = u"#swLeft, #pageSimple, #pageAdvanced{background:transparent;}"
                                  "#swLeft QPushButton{background:@Panel; border:none; border-radius:4px; "
                                  "font-size:24px; font-weight:500; color:@Text; text-align:left; padding-left:36px;}"
                                  "#swLeft QPushButton:checked{background:@Action;}";
} // namespace

void KyPageSettingForm::applyStyleSheet(QWidget *page)
{
    page->setStyleSheet(
        Theme::sheet(u"#wdMain{border:none; background:@Backdrop;}"
                     "#wdTop{background:@Panel;}"
                     "QPushButton, QRadioButton, QCheckBox{outline:none;}"
                     "QPushButton{padding:0px;}"
                     "#saRight, #saRight > QWidget{background:transparent;}"
                     "#saRight QScrollBar:vertical{background:transparent; width:8px; margin:0px;}"
                     "#saRight QScrollBar::handle:vertical{border-radius:4px; min-height:60px; background:")
        + QLatin1String(Theme::Color::BarOff)
        + QStringLiteral(";}"
                         "#saRight QScrollBar::add-line:vertical, #saRight QScrollBar::sub-line:vertical, "
                         "#saRight QScrollBar::add-page:vertical, #saRight QScrollBar::sub-page:vertical"
                         "{height:0px; background:transparent;}")
        + Theme::sheet(leftSheet) + KySettingForms::styleSheet(QStringLiteral("#swRight")));
}

void KyPageSettingForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("KyPageSetting"));
    page->setWindowTitle(tr("Form"));
    page->resize(1920, 1000);

    pbBack = new QPushButton(tr("    返回"));
    pbBack->setObjectName(QStringLiteral("pbBack"));
    pbBack->setIcon(QIcon(QStringLiteral(":/KySetting/images/back.svg")));
    pbBack->setIconSize({36, 36});
    pbBack->setStyleSheet(Theme::sheet(
        u"QPushButton{font-size:24px; font-weight:500; color:@Text; border:none; background:transparent;}"));
    zkButtonWidget = new KyZkTitleButtonWidget;
    zkButtonWidget->setObjectName(QStringLiteral("zkButtonWidget"));

    swLeft = new QStackedWidget;
    swLeft->setObjectName(QStringLiteral("swLeft"));
    swLeft->setFixedWidth(216);
    widget(pageSimple, "pageSimple", Theme::None,
        Column{Margins{0}, Spacing{20}, tabButton(pbSBase, "pbSBase", tr("基础设置"), "tab-base"),
            tabButton(pbSRecord, "pbSRecord", tr("直播/录制"), "tab-record"),
            tabButton(pbSAdvanced, "pbSAdvanced", tr("高级设置"), "tab-advanced"), Stretch{}});
    widget(pageAdvanced, "pageAdvanced", Theme::None,
        Column{Margins{0}, Spacing{20}, tabButton(pbANetwork, "pbANetwork", tr("网络设置"), "tab-network"),
            tabButton(pbAAudio, "pbAAudio", tr("音频设置"), "tab-audio"),
            tabButton(pbAVideo, "pbAVideo", tr("视频设置"), "tab-video"),
            tabButton(pbADirect, "pbADirect", tr("导播设置"), "tab-sourceloop"),
            tabButton(pbALive, "pbALive", tr("录制/直播"), "tab-live"),
            tabButton(pbAActivity, "pbAActivity", tr("远程互动"), "tab-activity"),
            tabButton(pbASys, "pbASys", tr("系统设置"), "tab-sysinfo"),
            tabButton(pbAOther, "pbAOther", tr("其它设置"), "tab-other"),
            tabButton(pbABind, "pbABind", tr("绑定"), "tab-bind"), Stretch{}});
    swLeft->addWidget(pageSimple);
    swLeft->addWidget(pageAdvanced);

    auto *stack = new KySettingStack;
    swRight = stack;
    swRight->setObjectName(QStringLiteral("swRight"));
    swRight->setAttribute(Qt::WA_StyledBackground);

    // A form taller than the screen scrolls inside the page instead of stretching it.
    saRight = new QScrollArea;
    saRight->setObjectName(QStringLiteral("saRight"));
    saRight->setFrameShape(QFrame::NoFrame);
    saRight->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    saRight->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    saRight->setWidgetResizable(true);
    // The scroll area sizes its widget by the layout inside it: a plain column whose one item
    // answers for the form shown.
    auto *rightColumn = new QWidget;
    rightColumn->setObjectName(QStringLiteral("wdRightColumn"));
    auto *rightLayout = new QVBoxLayout(rightColumn);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    stack->setParent(rightColumn);
    rightLayout->addItem(stack->shownFormItem());
    saRight->setWidget(rightColumn);
    // The scroll area makes its widget fill with the platform's light window colour, which
    // showed at the form's rounded corners.
    rightColumn->setAutoFillBackground(false);
    saRight->viewport()->setAutoFillBackground(false);
    KyKinetic::enable(saRight);

    widget(wdTop, "wdTop", Theme::None,
        Row{Margins{40, 0, 0, 0}, pbBack, Stretch{}, Aligned{zkButtonWidget, Qt::AlignTop}});
    wdTop->setFixedHeight(80);
    wdTop->setAttribute(Qt::WA_StyledBackground);
    widget(wdMain, "wdMain", Theme::None,
        Column{Margins{0}, Spacing{20}, wdTop,
            Row{Name{"contentRow"}, Margins{20, 0, 20, 20}, Spacing{20}, swLeft, Stretched{saRight, 1}}});
    wdMain->setAttribute(Qt::WA_StyledBackground);
    Column{Margins{0}, wdMain}.attachTo(page);
    // The forms join the stack only once it sits in the page: every move of a built form into
    // a new parent repolishes each widget with a sheet of its own, and everything inside it.
    for (int i = 0; i < KySettingTab::StackCount; ++i) {
        const KySettingTab::Entry &e = KySettingTab::entry(KySettingTab::Page(i));
        QWidget *form = e.make ? e.make(swRight) : KySettingTab::emptyTab();
        form->setObjectName(QString::fromLatin1(e.objectName));
        pages[i] = form;
        swRight->addWidget(form);
    }
    for (QPushButton *b : wdMain->findChildren<QPushButton *>()) {
        if (b->isCheckable() || b == pbBack)
            b->setFocusPolicy(Qt::NoFocus);
    }
    QMetaObject::connectSlotsByName(page);
}

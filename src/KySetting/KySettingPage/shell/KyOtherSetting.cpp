#include "shell/KyOtherSetting.h"

#include "data/KySettingHTTP.h"
#include "link/KyController.h"
#include "shell/KySettingStack.h"
#include "shell/KySettingTab.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QStackedWidget>

namespace {
using KySettingTab::Page;
constexpr Page pages[] = {KySettingTab::OtherAI, KySettingTab::OtherFile, KySettingTab::OtherSmartPen};

QPushButton *topButton(QPushButton *&member, const char *objectName, const QString &text)
{
    QPushButton *b = Layout::button(member, objectName, text, Theme::None);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
} // namespace

KyOtherSetting::KyOtherSetting(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyOtherSetting"));
    setWindowTitle(tr("Form"));
    // As tall as the form shown: the file form is much shorter than the AI form, and would
    // otherwise stretch to its height and put its save button below the screen.
    auto *stack = new KySettingStack;
    stackedWidget = stack;
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    QWidget *wdTop = nullptr;
    QWidget *wdBack = nullptr;
    widget(wdBack, "wdBack", Theme::None,
        Column{Margins{0}, Spacing{0},
            widget(wdTop, "wdTop", Theme::None,
                Row{Margins{20, 0, 20, 0}, Spacing{4}, topButton(pbAI, "pbAI", tr("AI分析")),
                    topButton(pbFile, "pbFile", tr("文件上传")), topButton(pbSmartPen, "pbSmartPen", tr("智能笔")),
                    Stretch{}}),
            Stretched{stackedWidget, 1}});
    stack->askShownFormInLayout();
    wdTop->setFixedHeight(74);
    wdTop->setAttribute(Qt::WA_StyledBackground);
    wdBack->setAttribute(Qt::WA_StyledBackground);
    wdBack->setStyleSheet(Theme::sheet(
        u"#wdBack{background:@Panel; border-radius:4px;}"
        "#wdTop{background:transparent; border:none;border-bottom:1px solid @ListDivider;}"
        "#wdTop QPushButton{background:transparent; color:@Text; font-size:24px; font-weight:500; "
        "padding:0px 20px; border:none; border-bottom:4px solid transparent; border-radius:0px; min-height:70px;}"
        "#wdTop QPushButton:checked{color:@Action; border:none;border-bottom:4px solid @Action;}"));
    Column{Margins{0}, wdBack}.attachTo(this);
    // The forms go in last, into the stack where they stay: a built form moved into a new
    // parent repolishes every widget with a sheet of its own inside it.
    for (Page p : pages) {
        const KySettingTab::Entry &e = KySettingTab::entry(p);
        QWidget *form = e.make ? e.make(stackedWidget) : KySettingTab::emptyTab();
        form->setObjectName(QString::fromLatin1(e.objectName));
        stackedWidget->addWidget(form);
    }

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(pbAI, 0);
    m_group->addButton(pbFile, 1);
    m_group->addButton(pbSmartPen, 2);
    // The file form refreshes itself before it is shown.
    connect(pbFile, &QPushButton::clicked, this, [this] {
        const KySettingTab::Entry &e = KySettingTab::entry(KySettingTab::OtherFile);
        if (e.refresh)
            e.refresh(page(1));
    });
    connect(m_group, &QButtonGroup::idClicked, stackedWidget, &QStackedWidget::setCurrentIndex);
    pbAI->click();
    refreshAI();
    pbSmartPen->hide();
}

QWidget *KyOtherSetting::page(int index) const
{
    return stackedWidget->widget(index);
}

void KyOtherSetting::refreshAI()
{
    const KySettingTab::Entry &e = KySettingTab::entry(KySettingTab::OtherAI);
    if (e.refresh)
        e.refresh(page(0));
    KySettingHTTP::instance()->getAiAllInfoNew();
}

void KyOtherSetting::initData()
{
    pbAI->click();
    refreshAI();
    if (KyController::instance()->deviceType() == 3)
        pbSmartPen->show();
}

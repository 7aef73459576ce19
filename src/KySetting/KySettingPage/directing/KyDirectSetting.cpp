/*
 * Puts the three directing panels in a stack and switches between them with an exclusive group of
 * tab buttons. A button's id in the group is its panel's index in the stack, so a click passes
 * straight through to setCurrentIndex. updateData reloads all panels and then returns to the
 * first.
 */
#include "directing/KyDirectSetting.h"

#include "directing/KyAutoFullSetting.h"
#include "directing/KyDirectMeeting.h"
#include "directing/KyDirectSheet.h"
#include "directing/KySourceLoop.h"
#include "theme/KyLayout.h"

#include <QButtonGroup>
#include <QStackedWidget>

KyDirectSetting::KyDirectSetting(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyDirectSetting"));
    QWidget *top = nullptr;
    QPushButton *meetingBtn = nullptr, *autoBtn = nullptr;
    make(m_stack, "stackedWidget");
    m_loop = new KySourceLoop;
    m_meeting = new KyDirectMeeting;
    m_autoFull = new KyAutoFullSetting;
    m_loop->setObjectName(QStringLiteral("pageLoop"));
    m_meeting->setObjectName(QStringLiteral("pageMeeting"));
    m_autoFull->setObjectName(QStringLiteral("pageAutoFull"));
    m_stack->addWidget(m_loop);
    m_stack->addWidget(m_meeting);
    m_stack->addWidget(m_autoFull);
    Column{Margins{0},
        fixedHeight(
            Layout::widget(top, "wdTop", Theme::None,
                Row{Margins{20, 0, 20, 0}, Spacing{40}, button(m_loopBtn, "pbLoop", tr("自动轮巡"), Theme::None),
                    button(meetingBtn, "pbMeeting", tr("会议模式"), Theme::None),
                    button(autoBtn, "pbAutoFull", tr("全自动"), Theme::None), Stretch{}}),
            74),
        Stretched{m_stack, 1}}
        .attachTo(this);
    top->setStyleSheet(KyDirectSheet::tabs());
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    int id = 0;
    // The order here has to match the addWidget calls above, since ids 0, 1 and 2 pick the loop,
    // meeting and automatic panels.
    for (QPushButton *b : {m_loopBtn, meetingBtn, autoBtn}) {
        b->setCheckable(true);
        b->setFixedHeight(74);
        m_group->addButton(b, id++);
    }
    connect(m_group, &QButtonGroup::idClicked, m_stack, &QStackedWidget::setCurrentIndex);
    m_loopBtn->setChecked(true);
    // Set separately because setChecked does not emit idClicked.
    m_stack->setCurrentIndex(0);
}

void KyDirectSetting::updateData()
{
    m_loop->initData();
    m_meeting->initData();
    m_autoFull->initData();
    // click, unlike setChecked, emits idClicked even when the tab is already checked, so the
    // button and the stack move together.
    m_loopBtn->click();
}

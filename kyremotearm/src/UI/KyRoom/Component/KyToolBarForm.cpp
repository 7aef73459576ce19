/*
 * Builds the widgets of the room's bottom bar once and gives them their first captions. setupUi
 * creates the live and record buttons and the tool panel as children of the tool bar, then the two
 * page buttons as children of the room window. The helpers store each new widget in the form's
 * member through a reference and also return it, so a tool can be created in the middle of a
 * layout expression. retranslateUi comes last because it writes to tools that must already exist.
 */
#include "Component/KyToolBar.h"
#include "ToolBar/KyRemoteLiveButton.h"
#include "ToolBar/KyRemoteRecordButton.h"
#include "ToolBar/KyToolButton.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QLabel>
#include <QPushButton>

namespace {
// A thin light line between tools, centred vertically.
Layout::Column separator(QWidget *parent)
{
    // Stretches above and below keep the line in the middle, and the zero margins leave the gap to
    // its neighbours to the spacing of the row around it.
    auto *line = new QLabel(parent);
    line->setFixedSize(1, 80);
    line->setStyleSheet(Theme::sheet(u"background:@ToolBarDivider;"));
    return Layout::Column{Layout::Margins{0}, Layout::Spacing{0}, Layout::Stretch{}, line, Layout::Stretch{}};
}

// Tools are built inside the panel that shows them: a styled widget moved into a new parent
// has its whole sheet applied again, its pictures read once more.
KyToolButton *tool(
    KyToolButton *&member, QWidget *parent, const char *icon, bool checkable, const char *objectName = nullptr)
{
    member = new KyToolButton(QString::fromLatin1(icon), parent);
    member->setCheckable(checkable);
    // Without a name the object name stays empty. A decimal name is a Tool_Button_Type value, so
    // changing it changes the action the button stands for.
    if (objectName)
        member->setObjectName(QString::fromLatin1(objectName));
    return member;
}

// Creates a round floating button: the sheets passed in use a radius of 40, half of the 80 pixel
// side. It takes no keyboard focus, so a tap leaves the focus where it was.
QPushButton *pageButton(QPushButton *&member, QWidget *roomWindow, const char *objectName, const QString &sheet)
{
    member = new QPushButton(roomWindow);
    member->setObjectName(QString::fromLatin1(objectName));
    member->setFixedSize(80, 80);
    member->setFocusPolicy(Qt::NoFocus);
    member->setCursor(Qt::PointingHandCursor);
    member->setStyleSheet(sheet);
    return member;
}
} // namespace

void KyToolBarForm::setupUi(QWidget *toolBar, QWidget *roomWindow)
{
    using namespace Layout;
    liveButton = fixed(new KyRemoteLiveButton(toolBar), 220, 160);
    liveButton->setObjectName(QStringLiteral("liveButton"));
    // The live button begins in the state from which slotLiveStatusChanged asks for a start.
    liveButton->setStatus(KyRemoteLiveButton::Live_Ready);
    recordButton = fixed(new KyRemoteRecordButton(toolBar), 220, 160);
    recordButton->setObjectName(QStringLiteral("recordButton"));

    // Reachable only through answers: built hidden and outside every layout.
    tool(hideVideoButton, toolBar, ":/images/hide_video", true, "hideVideoButton");
    // An explicit hide is needed: Qt shows a child together with its parent unless the child was
    // hidden by a call.
    hideVideoButton->hide();
    tool(aiButton, toolBar, ":/images/Ai", true, "aiButton");
    aiButton->hide();

    operatePanel = new QWidget(toolBar);
    // The name must match the selector in the sheet below, which keeps the background and radius
    // on the panel and off the tools inside it.
    operatePanel->setObjectName(QStringLiteral("WidgetOperate"));
    // Its sheet goes on while it is empty: given later, it would restyle every tool in it.
    operatePanel->setAttribute(Qt::WA_StyledBackground);
    operatePanel->setStyleSheet(Theme::sheet(u"#WidgetOperate{background: @Panel;border-radius: 4px 4px 4px 4px;}"));
    QWidget *panel = operatePanel;
    // The braces are evaluated from left to right, so the tools are created in the order they
    // appear. The names "4", "7" and "6" are Tool_Button_Double, Tool_Button_FullScreen and
    // Tool_Button_Asr.
    Row{Margins{40, 0, 40, 0}, Spacing{0},
        Row{Margins{0}, Spacing{30}, tool(directorButton, panel, ":/images/broadcast_settings", true, "directorButton"),
            separator(panel), tool(layoutButton, panel, ":/images/layout", true, "layoutButton"), separator(panel),
            tool(doubleButton, panel, ":/images/double_stream", true, "4"), separator(panel),
            tool(fullScreenButton, panel, ":/images/widget_full_screen", false, "7"), separator(panel), Stretch{}},
        Row{Margins{30, 0, 0, 0}, Spacing{60}, tool(asrButton, panel, ":/images/asr", true, "6"),
            tool(muteButton, panel, ":/images/tool_mic", true, "muteButton"), Stretch{}},
        Stretch{}, tool(quitButton, panel, ":/images/quit", false, "quitButton")}
        .attachTo(panel);
    Row{Margins{0}, Spacing{10}, liveButton, recordButton, operatePanel}.attachTo(toolBar);
    doubleButton->setTipVisible(true);

    // The names "0" and "1" are Tool_Button_PageUp and Tool_Button_PageDown.
    pageButton(pageUpButton, roomWindow, "0",
        QStringLiteral("background:transparent;border:none;border-radius:40px;"
                       "border-image: url(:/images/last_page_icon.svg);"));
    pageButton(pageDownButton, roomWindow, "1",
        QStringLiteral("background:transparent;border:none;border-radius:40px;"
                       "image: url(:/images/next_page_icon.svg);"));
    // A child created under a window that is already visible stays hidden until it is shown.
    pageUpButton->show();
    pageDownButton->show();
    retranslateUi();
}

// The texts are looked up in KyToolBar's context because this struct has no tr() of its own.
// "mute" and "hide video" are the captions of the unchecked state, as the buttons are after
// setupUi.
void KyToolBarForm::retranslateUi()
{
    hideVideoButton->setText(KyToolBar::tr("hide video"));
    directorButton->setText(KyToolBar::tr("broadcast settings"));
    aiButton->setText(KyToolBar::tr("Ai Track"));
    layoutButton->setText(KyToolBar::tr("layout settings"));
    doubleButton->setText(KyToolBar::tr("double stream"));
    muteButton->setText(KyToolBar::tr("mute"));
    fullScreenButton->setText(KyToolBar::tr("full screen"));
    asrButton->setText(KyToolBar::tr("ASR"));
    quitButton->setText(KyToolBar::tr("remote-quit"));
}

// The room's command answers, as every control surface of the room applies them.
#include "Component/KyToolBar.h"

#include "ToolBar/KyBroadcastPopWidget.h"
#include "ToolBar/KyLayoutPopWidget.h"
#include "ToolBar/KyToolButton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// A button that mirrors an "open"/"close" answer.
struct MirroredButton
{
    // The answer's "type" value this row handles, compared as exact text.
    const char *type;
    // A pointer to member, so one constant table serves whichever tool bar runs the loop;
    // ui.*entry.button finds the real button.
    KyToolButton *KyToolBarForm::*button;
    Tool_Button_Type toolType;
    bool onlyOnChange;  // the answer acts only when it changes the button
    const char *onText; // texts in the tool bar's context, or null to keep the text
    const char *offText;
};

// QT_TRANSLATE_NOOP only marks the captions for translation; slotCommandRS looks them up with tr()
// when it sets them. A row with an on text needs an off text too, because only onText is tested.
const MirroredButton mirroredButtons[] = {
    {"double", &KyToolBarForm::doubleButton, Tool_Button_Double, true, nullptr, nullptr},
    {"roomaudio", &KyToolBarForm::muteButton, Tool_Button_RoomAudio, true, QT_TRANSLATE_NOOP("KyToolBar", "unmute"),
        QT_TRANSLATE_NOOP("KyToolBar", "mute")},
    {"hide", &KyToolBarForm::hideVideoButton, Tool_Button_HideVideo, false,
        QT_TRANSLATE_NOOP("KyToolBar", "show video"), QT_TRANSLATE_NOOP("KyToolBar", "hide video")},
    {"asr", &KyToolBarForm::asrButton, Tool_Button_Asr, false, nullptr, nullptr},
};

// The "data" entry is JSON text inside the map. Missing, malformed or non-object data gives an
// empty map, so the number reads that follow yield 0.
QVariantMap dataOf(const QVariantMap &map)
{
    const QJsonDocument doc = QJsonDocument::fromJson(map.value(QStringLiteral("data")).toByteArray());
    return doc.isObject() ? doc.object().toVariantMap() : QVariantMap();
}
} // namespace

// Answers for a room other than the current one are dropped. The signals sent from here carry
// bSendData false, which marks an answer being applied rather than an action of the user. Types
// found in mirroredButtons are finished inside the loop; the branches after it handle the rest,
// and an unknown type changes nothing.
void KyToolBar::slotCommandRS(const QString &roomId, const QVariantMap &map, bool sync)
{
    if (roomId != m_roomId)
        return;
    const QString type = map.value(QStringLiteral("type")).toString();
    const QString action = map.value(QStringLiteral("action")).toString();
    const QVariantMap data = dataOf(map);

    for (const MirroredButton &entry : mirroredButtons) {
        if (type != QLatin1String(entry.type))
            continue;
        // "double" speaks "start"/"stop", the others "open"/"close".
        const bool isDouble = entry.toolType == Tool_Button_Double;
        const QLatin1String on(isDouble ? "start" : "open");
        const QLatin1String off(isDouble ? "stop" : "close");
        // An unknown action must not be read as "off", so it leaves the button as it is.
        if (action != on && action != off)
            return;
        const bool open = action == on;
        KyToolButton *button = ui.*entry.button;
        // A repeated "double" or "roomaudio" answer stops here: "open" for an already checked mute
        // button emits nothing. "hide" and "asr" are announced again even when the button already
        // agrees.
        if (entry.onlyOnChange && button->isChecked() == open)
            return;
        {
            // setChecked would emit toggled; with it blocked, the change is announced once, by
            // sigToolButtonClick below.
            const QSignalBlocker blocker(button);
            button->setChecked(open);
        }
        if (entry.onText)
            button->setText(tr(open ? entry.onText : entry.offText));
        Q_EMIT sigToolButtonClick(entry.toolType, open, false);
        return;
    }

    if (type == QLatin1String("page")) {
        if (action == QLatin1String("up")) {
            Q_EMIT sigToolButtonClick(Tool_Button_PageUp, false, false);
        } else if (action == QLatin1String("down")) {
            Q_EMIT sigToolButtonClick(Tool_Button_PageDown, false, false);
        } else if (action == QLatin1String("changed")) {
            const int current = data.value(QStringLiteral("curpage")).toInt();
            const int last = data.value(QStringLiteral("maxpage")).toInt();
            // Page numbers start at 1. With curpage 1 and maxpage 5 only the down button shows,
            // with 3 of 5 both do, and with 1 of 1 neither.
            ui.pageUpButton->setVisible(current != 1);
            ui.pageDownButton->setVisible(current != last);
        }
    } else if (type == QLatin1String("layout") && action == QLatin1String("select")) {
        // The answer and sigLayoutChecked count layouts from 1, the popup from 0: type 3 checks
        // index 2 and is emitted as 3.
        const int layout = data.value(QStringLiteral("type")).toInt();
        bool changed = false;
        {
            // The popup's own signals are held back; its return value decides whether the change
            // is passed on, once and with bSendData false.
            const QSignalBlocker blocker(m_layoutPop);
            changed = m_layoutPop->setLayoutChecked(layout - 1);
        }
        if (changed)
            Q_EMIT sigLayoutChecked(layout, false, sync);
    } else if (type == QLatin1String("fullscreen")) {
        if (action == QLatin1String("open") || action == QLatin1String("close"))
            Q_EMIT sigToolButtonClick(Tool_Button_FullScreen, action == QLatin1String("open"), false);
    } else if (type == QLatin1String("director") && action == QLatin1String("change")) {
        // Only these three settings reach the popup, and no signal of the tool bar is emitted
        // here.
        if (m_broadcastPop) {
            m_broadcastPop->setDirectorSetting({{QStringLiteral("autoType"), data.value(QStringLiteral("autoType"))},
                {QStringLiteral("videoType"), data.value(QStringLiteral("videoType"))},
                {QStringLiteral("compound"), data.value(QStringLiteral("compound"))}});
        }
    }
}

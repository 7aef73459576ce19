/*
 * Builds the create-course form inside a given dialog and fits its captions to their column. The
 * helpers in the unnamed namespace each create a widget, store it in the form's own pointer
 * through a reference parameter, and hand back the widget or a layout row. setupUi first creates
 * the widgets that several steps need, then nests them all in one layout expression attached to
 * the dialog, and last applies what needs the finished tree. No signals are connected here, so
 * behaviour stays with the dialog that owns the form.
 */
#include "KyCourseAddForm.h"

#include "Component/KyCourseButton.h"
#include "Component/KyCourseImages.h"
#include "Component/KyCourseLEComboBox.h"
#include "Component/KyCourseLineEdit.h"
#include "KyBaseStyleWidget.h"
#include "KyRemoteButtons.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QDialog>
#include <QRadioButton>
#include <QRegExpValidator>

namespace {
const QString TipSheet = Theme::sheet(u"QLabel{font-size: 18px;font-weight: 400;color: @Error;}");
// %1: the pixel size, smaller for a caption that would not fit its column.
const QString CaptionSheet = Theme::sheet(u"QLabel{font-size: %1px;font-weight: 400;color: @Text;}");
const QString SwitchLabelSheet = Theme::sheet(u"QLabel{font-size: 20px;font-weight: 400;color: @Text;}");

// The returned pointer lets setupUi set the object name in the same statement. The 18 px font and
// 18 px height are starting values that alignCaptions replaces; the width of 72 stays.
QLabel *caption(QLabel *&member, const QString &text)
{
    member = new QLabel(text);
    member->setFixedSize(72, 18);
    member->setStyleSheet(CaptionSheet.arg(18));
    return member;
}

// Starts hidden, and Qt layouts give a hidden label no place, so the text has to be set and the
// label shown when there is something to report.
QLabel *tip(QLabel *&member, const char *name)
{
    member = new QLabel;
    member->setObjectName(QLatin1String(name));
    member->setStyleSheet(TipSheet);
    member->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    member->hide();
    return member;
}

// Shared by the title and the lecturer. The clear icon starts hidden because the field starts
// empty; leOpenDate is built separately since it shows a calendar icon and takes no typing.
KyCourseLineEditIcon *textField(KyCourseLineEditIcon *&member, const char *name, const QString &placeholder)
{
    member = new KyCourseLineEditIcon;
    member->setObjectName(QLatin1String(name));
    member->setEditSize(432, 60);
    member->setPlaceholderText(placeholder);
    member->setMaxLength(25);
    member->setIconPath(KyCourseImages::Clear);
    member->setIconVisible(false);
    return member;
}

// Two of these share the time row with gaps of 22 and 21 px: 185 + 22 + 21 + 185 = 413, which
// leaves 19 px for labTimeTo if the row is to end level with the 432 px fields.
KyCourseLEComboBox *timeBox(KyCourseLEComboBox *&member, const char *name)
{
    member = new KyCourseLEComboBox;
    member->setObjectName(QLatin1String(name));
    member->setBoxSize(185, 60);
    member->setUpIcon(KyCourseImages::ComboUp);
    member->setDownIcon(KyCourseImages::ComboDown);
    return member;
}

QWidget *icon(const QString &path)
{
    auto *label = new KyImageLabel(path, true);
    return label;
}

// A field row: icon, caption and field, with the form's indents.
Layout::Row fieldRow(int top, const QString &iconPath, QWidget *captionLabel, QWidget *field)
{
    using namespace Layout;
    // The fixed parts add up to 20 + 12 + 72 + 20 + 432 = 556 px of the 600 px dialog, so icon and
    // right-hand gap share 44 px. A wider caption would push the field to the right, which is why
    // alignCaptions shrinks the font instead.
    return Row{
        Margins{20, top, 0, 0}, Spacing{0}, icon(iconPath), Space{12}, captionLabel, Space{20}, field, Stretch{}};
}

Layout::Row tipRow(QLabel *label)
{
    using namespace Layout;
    // The stretch stands before the label, so a message of any length that fits ends 20 px from
    // the right edge of its row.
    return Row{Margins{0, 10, 20, 0}, Stretch{}, label};
}

// Fills two members at once, the label and its switch, so both pointers are valid only after the
// row has been built.
Layout::Row switchRow(
    QLabel *&label, const char *labelName, const QString &text, KySwitchBtn *&button, const char *buttonName)
{
    using namespace Layout;
    label = new QLabel(text);
    label->setObjectName(QLatin1String(labelName));
    label->setStyleSheet(SwitchLabelSheet);
    // At least its font's height: a 20 px box cut the descenders of a 20 px font flat.
    label->ensurePolished();
    // Must follow the style sheet and the polishing, or the metrics would describe the default
    // font. A font height of 27 gives 27; one of 15 still gives 20.
    const int height = qMax(20, label->fontMetrics().height());
    // Only the width is left open, so a longer translation can widen the label past 138 px;
    // minimum and maximum together fix the height.
    label->setMinimumSize(138, height);
    label->setMaximumHeight(height);
    button = new KySwitchBtn;
    button->setObjectName(QLatin1String(buttonName));
    button->setFixedSize(50, 30);
    button->setCheckable(true);
    // Without focus the switch is skipped by Tab, and a click on it leaves the keyboard in the
    // text field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    return Row{Margins{20, 20, 0, 0}, Spacing{0}, label, Stretch{}, button, Space{12}};
}

// Hover and press show the checked picture too, so the picture alone does not tell the state;
// isChecked() does. The two-argument arg() fills %1 and %2 in one pass.
QRadioButton *radio(QRadioButton *&member, const char *name, const QString &text)
{
    member = new QRadioButton(text);
    member->setObjectName(QLatin1String(name));
    member->setMinimumWidth(80);
    member->setFixedHeight(30);
    member->setFocusPolicy(Qt::NoFocus);
    member->setStyleSheet(Theme::sheet(u"QRadioButton{font-size: 18px;font-weight: 400;color: @Text;"
                                       "outline:none;}"
                                       "QRadioButton::indicator{width: 30px;height: 30px;}"
                                       "QRadioButton::indicator:unchecked{image:url(%1);}"
                                       "QRadioButton::indicator:checked,QRadioButton::indicator:hover,"
                                       "QRadioButton::indicator:pressed{image:url(%2);}")
                              .arg(KyCourseImages::RadioUnchecked, KyCourseImages::RadioChecked));
    return member;
}
} // namespace

// Call it once per dialog, before any field is used. The widgets are created without a parent and
// get one when the layout is attached, after which the dialog's widget tree owns them.
void KyCourseAddForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    dialog->setObjectName(QStringLiteral("KyCourseAdd"));
    dialog->setFixedSize(600, 906);
    dialog->setWindowTitle(tr("CreateTask"));

    // The text is copied from the window title at this moment; a later setWindowTitle does not
    // reach this label.
    m_pLabTopbarTitle = new QLabel(dialog->windowTitle());
    m_pLabTopbarTitle->setObjectName(QStringLiteral("m_pLabTopbarTitle"));
    m_pLabTopbarTitle->setFixedHeight(76);
    m_pLabTopbarTitle->setAlignment(Qt::AlignCenter);
    m_pLabTopbarTitle->setStyleSheet(Theme::sheet(u"QLabel{font-size: 24px;font-weight: 500;color: @Text;}"));
    pbClose = new KyCourseButton(nullptr, 1);
    pbClose->setObjectName(QStringLiteral("pbClose"));
    pbClose->setFixedSize(52, 52);
    // While hidden it takes no room, so the two stretches centre the title over the full width.
    pbClose->hide();
    auto *separator = new QLabel;
    separator->setFixedHeight(1);
    separator->setStyleSheet(Theme::sheet(u"border: 1px solid @CourseSeparator;"));

    caption(labCourseTitle, tr("TitleName"))->setObjectName(QStringLiteral("labCourseTitle"));
    caption(labUserName, tr("Username"))->setObjectName(QStringLiteral("labUserName"));
    caption(labOpenTime, tr("Start day"))->setObjectName(QStringLiteral("labOpenTime"));
    caption(labCruseDuration, tr("Start time"))->setObjectName(QStringLiteral("labCruseDuration"));

    textField(leTitle, "leTitle", tr("Input course name"));
    textField(leUserName, "leUserName", tr("Input user name"));
    leOpenDate = new KyCourseLineEditIcon;
    leOpenDate->setObjectName(QStringLiteral("leOpenDate"));
    leOpenDate->setReadOnlyMode(true);
    leOpenDate->setIconPath(KyCourseImages::Calendar);
    leOpenDate->setEditSize(432, 60);
    timeBox(cbBegin, "cbBegin");
    timeBox(cbEnd, "cbEnd");
    labTimeTo = new QLabel(tr("To"));
    labTimeTo->setObjectName(QStringLiteral("labTimeTo"));
    labTimeTo->setStyleSheet(SwitchLabelSheet);

    labCourseMode = new QLabel(tr("Check type"));
    labCourseMode->setObjectName(QStringLiteral("labCourseMode"));
    labCourseMode->setStyleSheet(SwitchLabelSheet);
    // Public is the starting choice and goes with the password field being hidden below; a change
    // to one default needs the other changed too.
    radio(cbCourseMode, "cbCourseMode", tr("Public"))->setChecked(true);
    radio(cbMeetingMode, "cbMeetingMode", tr("Private"));

    lePassword = new KyCourseLineEdit;
    lePassword->setObjectName(QStringLiteral("lePassword"));
    lePassword->setFixedSize(560, 60);
    lePassword->setPlaceholderText(tr("Input password"));
    // Letters and digits are accepted, so "ab12" can be typed and the dash in "ab-1" is refused.
    // Together with the limit of 4 this bounds the input but does not demand four characters: "a"
    // passes as well.
    lePassword->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9]+$")), lePassword));
    lePassword->setMaxLength(4);
    lePassword->hide();

    pbCancel = new KyCourseButton(nullptr, 4);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbCancel->setFixedSize(265, 60);
    pbCancel->setText(tr("Cancel"));
    pbSubmit = new KyCourseButton(nullptr, 2);
    pbSubmit->setObjectName(QStringLiteral("pbSubmit"));
    pbSubmit->setFixedSize(265, 60);
    pbSubmit->setText(tr("Create"));

    QWidget *modeRow = nullptr;
    // Captions and fields are passed as pointers and must exist by now, while tip() and
    // switchRow() create theirs as the braces are evaluated, left to right. The stretch before the
    // buttons takes the spare height, so showing a tip or the password uses up that space and
    // leaves the buttons at the bottom.
    Column{Margins{0},
        Layout::widget(widgetContainer, "widgetContainer", Theme::None,
            Column{Margins{0}, Spacing{0}, Row{Margins{0}, Stretch{}, m_pLabTopbarTitle, Stretch{}, pbClose}, separator,
                fieldRow(30, KyCourseImages::Theme, labCourseTitle, leTitle), tipRow(tip(labTitleTips, "labTitleTips")),
                fieldRow(20, KyCourseImages::Speaker, labUserName, leUserName), tipRow(tip(labUserTips, "labUserTips")),
                fieldRow(20, KyCourseImages::Date, labOpenTime, leOpenDate),
                Row{Margins{20, 20, 0, 0}, Spacing{0}, icon(KyCourseImages::Time), Space{12}, labCruseDuration,
                    Space{20}, cbBegin, Space{22}, labTimeTo, Space{21}, cbEnd, Stretch{}},
                tipRow(tip(labTimeTips, "labTimeTips")),
                switchRow(labelStage, "labelStage", tr("成员加入课程自动上台"), stageSwitchBtn, "stageSwitchBtn"),
                switchRow(labelMute, "labelMute", tr("成员加入课程自动静音"), muteSwitchBtn, "muteSwitchBtn"),
                switchRow(labelMute_2, "labelMute_2", tr("成员加入课程自动授权"), limitSwitchBtn, "limitSwitchBtn"),
                Layout::widget(modeRow, "modeRow", Theme::None,
                    Row{Margins{20, 20, 0, 0}, Spacing{0}, labCourseMode, Space{29}, cbCourseMode, Space{67},
                        cbMeetingMode, Stretch{}}),
                Column{Margins{20}, Spacing{10}, lePassword, tipRow(tip(labPasswordTips, "labPasswordTips"))},
                Stretch{}, Row{Margins{0, 12, 0, 0}, Spacing{0}, Stretch{}, pbCancel, Space{30}, pbSubmit, Stretch{}},
                Space{26}})}
        .attachTo(dialog);
    // Makes Qt paint the background from the style sheet. The sheet below selects by object name,
    // so the border does not repeat on the child widgets.
    widgetContainer->setAttribute(Qt::WA_StyledBackground);
    widgetContainer->setStyleSheet(Theme::sheet(
        u"QWidget#widgetContainer{background: @Panel;border: 1px solid @PanelBorder;border-radius: 4px;}"));
    modeRow->setMinimumHeight(45);
    alignCaptions();
    // The members' authorisation stays as the service's default: nobody sees or changes it.
    labelMute_2->hide();
    // Hidden rather than left out, so the pointers stay valid for code that handles the form as a
    // whole.
    limitSwitchBtn->hide();
}

// Needs setupUi to have run. Each pass starts again from 18 px, so it can be repeated after a
// caption's text changes.
void KyCourseAddForm::alignCaptions()
{
    // The captions have 72 px before their fields; a longer text gets a smaller font, not more room.
    for (QLabel *label : {labCourseTitle, labUserName, labOpenTime, labCruseDuration}) {
        int px = 18;
        QFont font = label->font();
        // Tries 18 down to 13 and falls through to 12 without measuring, so a very long caption
        // can still be cut. A text 90 px wide at 18 px takes about 75 at 15 and 70 at 14, so it
        // gets 14.
        for (; px > 12; --px) {
            font.setPixelSize(px);
            if (QFontMetrics(font).horizontalAdvance(label->text()) <= 72)
                break;
        }
        label->setStyleSheet(CaptionSheet.arg(px));
        // As tall as its font: an 18 px box cut the descenders.
        label->ensurePolished();
        label->setFixedHeight(qMax(18, label->fontMetrics().height()));
    }
}

/*
 * Builds the widgets of the create-live dialog, fills the form's pointers and sets the starting
 * state. setupUi composes a left and a right column, joins them between a heading and the two
 * bottom buttons, and only then groups the radio buttons, sets limits and hints and applies the
 * style sheet. The sheet finds many widgets by object name, so the names given while composing and
 * the selectors in sheet() must stay in step. The last step measures styled widgets, so it has to
 * come after whatever sets texts, fonts or widths. No signals are connected here.
 */
#include "live/KyCreateLiveDialogForm.h"

#include "controls/KyComboBox.h"
#include "theme/KyLayout.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {
// A selector that matches no object name is ignored without a warning, so renaming a widget in
// setupUi silently loses its look. A rule by name outranks one by type: label_17 gets 16px
// although the QLabel rule asks for 20px. The @ words are not Qt syntax; Theme::sheet has to
// resolve them before Qt reads the text.
QString sheet()
{
    return Theme::sheet(
        u"#widget{background:@Panel;border:1px solid @PanelBorder;border-radius:4px;}\n"
        u"QLabel{font-size:20px;color:@Text;}\n"
        u"#label{font-size:24px;border:none;border-bottom:1px solid @DialogRule;}\n"
        u"#label_4,#label_5,#label_6,#label_11,#label_14,#label_15{font-size:18px;color:@Error;}\n"
        u"#label_17{font-size:16px;color:@TextDim;}\n"
        u"QLineEdit,QPlainTextEdit{background:@Field;border-radius:4px;padding-left:24px;padding-right:25px;"
        u"font-size:20px;color:@FieldHint;border:none;}\n"
        u"#widget_2,#widget_6{background:@Field;border-radius:4px;}\n"
        u"QDateTimeEdit{background:transparent;border:none;font-size:20px;color:@Text;}\n"
        u"#widgetCalendar,#widgetCalendar_2{image:url(:/KyLive/icons/calendar.svg);}\n"
        u"QRadioButton{font-size:20px;color:@Text;spacing:10px;}\n"
        u"QRadioButton::indicator{width:30px;height:30px;}\n"
        u"QRadioButton::indicator:unchecked{image:url(:/KyLive/icons/radioOff.svg);}\n"
        u"QRadioButton::indicator:checked{image:url(:/KyLive/icons/radioOn.svg);}\n"
        u"#btnMore{background:transparent;border:none;font-size:20px;color:@Link;text-align:left;}\n"
        u"#btnCreate{background:@Action;border:none;border-radius:4px;font-size:20px;color:@Text;}\n"
        u"#btnCreate:pressed{background:@AccentPressed;}#btnCreate:disabled{background:@FieldDisabled;}\n"
        u"#btnCancel{background:@Field;border:none;border-radius:4px;font-size:20px;color:@Text;}\n"
        u"#btnCancel:pressed{background:@FieldPressed;}\n"
        u"QComboBox{background:@Field;border-radius:4px;font-size:20px;color:@Text;padding-left:20px;border:none;}\n"
        u"QComboBox::drop-down{border:none;width:40px;}\n"
        u"QComboBox::down-arrow{image:url(:/KyLive/icons/comboDown.svg);width:24px;height:24px;}");
}

// The pointer is taken by reference so that the form's member is filled in passing, and returned
// so that the call can stand inside a Row expression.
QRadioButton *radio(QRadioButton *&member, const char *name, const QString &text)
{
    Layout::make(member, name);
    member->setText(text);
    return member;
}

// The box only displays a time: read-only, without step buttons or a calendar of its own, so its
// value changes only through code.
QDateTimeEdit *timeBox(QDateTimeEdit *&member, const char *name)
{
    Layout::make(member, name);
    member->setReadOnly(true);
    member->setButtonSymbols(QAbstractSpinBox::NoButtons);
    member->setAlignment(Qt::AlignCenter);
    member->setCalendarPopup(false);
    member->setFixedWidth(300);
    // Characters without a meaning in a date format are shown as they are, so the run of spaces is
    // the visible gap between date and time inside the 300 wide box.
    member->setDisplayFormat(QStringLiteral("yyyy-MM-dd              hh:mm"));
    return member;
}
} // namespace

// Needs a non-null dialog, which is used at once. The form's members are null until this has run,
// so callers may touch them only afterwards.
void KyCreateLiveDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KyCreateLiveDialog"));
    dialog->resize(1230, 684);

    // An error line starts empty but always takes 30 in height, so a message can appear later
    // without pushing the rows below it down.
    auto errorLabel
        = [](QLabel *&member, const char *name) { return fixedHeight(Layout::label(member, name, Theme::None), 30); };
    // The two stretches share the spare width, which keeps the time box midway between the caption
    // on the left and the 40 x 40 icon on the right. The height of 60 matches the line edits.
    auto timeRow = [&](QWidget *&row, const char *rowName, QLabel *&caption, const char *captionName,
                       const QString &text, QDateTimeEdit *&box, const char *boxName, QWidget *&icon,
                       const char *iconName) {
        return fixedHeight(Layout::widget(row, rowName, Theme::None,
                               Row{Margins{24, 0, 20, 0}, Layout::label(caption, captionName, Theme::None, text),
                                   Stretch{}, timeBox(box, boxName), Stretch{}, fixed(make(icon, iconName), 40, 40)}),
            60);
    };

    // This container has no parent yet and no member points to it; it gets its parent when it is
    // placed in the row beside widget_5 further down.
    QWidget *left = new QWidget;
    Column{Margins{40, 20, 40, 0},
        Layout::widget(widget_10, "widget_10", Theme::None,
            // Tight: the English second choice alone takes half the column.
            Row{Spacing{12}, Layout::label(label_21, "label_21", Theme::None, tr("直播类型")),
                radio(radioButton_8, "radioButton_8", tr("直播活动")),
                radio(radioButton_9, "radioButton_9", tr("直播教研")), Stretch{}}),
        Space{10}, Layout::label(label_2, "label_2", Theme::None, tr("标题")), Space{10},
        fixedHeight(make(lineEdit, "lineEdit"), 60), errorLabel(label_4, "label_4"),
        Layout::label(label_3, "label_3", Theme::None, tr("起始时间")), Space{10},
        timeRow(widget_2, "widget_2", label_9, "label_9", tr("开始时间"), dateTimeEdit, "dateTimeEdit", widgetCalendar,
            "widgetCalendar"),
        errorLabel(label_5, "label_5"),
        timeRow(widget_6, "widget_6", label_10, "label_10", tr("结束时间"), dateTimeEdit_2, "dateTimeEdit_2",
            widgetCalendar_2, "widgetCalendar_2"),
        errorLabel(label_6, "label_6"), Row{button(btnMore, "btnMore", tr("高级设置"), Theme::None), Stretch{}},
        Stretch{}}
        .attachTo(left);
    // With widget_5 at 580 the columns take 1190 of the dialog's initial 1230, so at most 40 is
    // left to the stretch behind them.
    left->setFixedWidth(610);

    Column{Margins{20, 20, 40, 0}, Spacing{10}, Layout::label(label_16, "label_16", Theme::None, tr("活动地点")),
        fixedHeight(make(lineEditPosition, "lineEditPosition"), 60),
        Layout::label(label_19, "label_19", Theme::None, tr("活动简介")),
        fixedHeight(make(plainTextEdit, "plainTextEdit"), 120),
        Layout::widget(widgetSchoolType, "widgetSchoolType", Theme::None,
            Row{Spacing{20},
                Column{Layout::label(label_12, "label_12", Theme::None, tr("年级")), make(comboBox, "comboBox"),
                    Layout::label(label_14, "label_14", Theme::None)},
                Column{Layout::label(label_13, "label_13", Theme::None, tr("学科")), make(comboBox_2, "comboBox_2"),
                    Layout::label(label_15, "label_15", Theme::None)}}),
        Layout::widget(widget_3, "widget_3", Theme::None,
            Column{Row{Spacing{30}, Layout::label(label_7, "label_7", Theme::None, tr("公网直播")),
                       radio(radioButton, "radioButton", tr("是")), radio(radioButton_2, "radioButton_2", tr("否")),
                       Stretch{}},
                Layout::label(label_17, "label_17", Theme::None, tr("公网可支持大规模直播活动"))}),
        Layout::widget(widget_4, "widget_4", Theme::None,
            Column{Spacing{10},
                Row{Spacing{30}, Layout::label(label_8, "label_8", Theme::None, tr("是否可见")),
                    radio(radioButton_3, "radioButton_3", tr("公开")),
                    radio(radioButton_4, "radioButton_4", tr("不公开")),
                    radio(radioButton_5, "radioButton_5", tr("加密")), Stretch{}}}),
        fixedHeight(Layout::widget(widget_7, "widget_7", Theme::None,
                        Column{fixedHeight(make(lineEditPwd, "lineEditPwd"), 60), errorLabel(label_11, "label_11")}),
            91),
        Stretch{}}
        .attachTo(make(widget_5, "widget_5"));
    // The side margins of 20 and 40 leave 520 for the rows. Fixing the width also resizes the
    // widget at once, so width() already returns 580 for the check at the end, before any layout
    // has run.
    widget_5->setFixedWidth(580);

    // Of the panel's 670, the heading takes 76, the buttons 60 and the margin below them 30, so
    // the columns have at most 504 in height. Rows added to either column must fit in that.
    Column{Margins{0},
        fixedHeight(
            Layout::widget(widget, "widget", Theme::None,
                Column{fixedHeight(Layout::label(label, "label", Theme::None, tr("创建直播"), Qt::AlignCenter), 76),
                    Row{left, widget_5, Stretch{}},
                    Row{Margins{0, 0, 0, 30}, Spacing{20}, Stretch{},
                        fixed(button(btnCancel, "btnCancel", tr("取消"), Theme::None), 200, 60),
                        fixed(button(btnCreate, "btnCreate", tr("创建直播"), Theme::None), 200, 60), Stretch{}}}),
            670)}
        .attachTo(dialog);

    // One choice per row is checked from the start. A click cannot clear the checked button of an
    // exclusive group, so each row keeps an answer from here on.
    radioButton_8->setChecked(true);
    radioButton->setChecked(true);
    radioButton_3->setChecked(true);
    // The dialog as parent keeps all three groups alive after this function returns and deletes
    // them with itself, which is why two of them can be mere locals.
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(radioButton);
    buttonGroup->addButton(radioButton_2);
    // Each row's choices exclude each other only within the row.
    auto *types = new QButtonGroup(dialog);
    types->addButton(radioButton_8);
    types->addButton(radioButton_9);
    auto *visibility = new QButtonGroup(dialog);
    visibility->addButton(radioButton_3);
    visibility->addButton(radioButton_4);
    visibility->addButton(radioButton_5);
    lineEdit->setPlaceholderText(tr("直播活动名称"));
    // Typed or pasted text beyond the limit is cut off. QPlainTextEdit has no such property, so
    // the introduction's length is not limited here.
    lineEdit->setMaxLength(256);
    lineEditPosition->setPlaceholderText(tr("请输入活动地点"));
    lineEditPosition->setMaxLength(500);
    plainTextEdit->setPlaceholderText(tr("请输入活动简介"));
    comboBox->setPlaceholderText(tr("请选择年级"));
    comboBox_2->setPlaceholderText(tr("请选择学科"));
    // Two boxes of 188 and the spacing of 20 need 396, which fits the 520 of the right column.
    comboBox->setMinimumSize(188, 60);
    comboBox_2->setMinimumSize(188, 60);
    lineEditPwd->setPlaceholderText(tr(" 密码仅支持6位数字"));
    lineEditPwd->setMaxLength(6);
    btnMore->setCheckable(true);
    btnMore->setIcon(QIcon(QStringLiteral(":/KyLive/icons/rightArrow.svg")));
    // A button puts its icon before the text; the reversed direction places the arrow after it.
    btnMore->setLayoutDirection(Qt::RightToLeft);
    // The password row belongs to the third visibility choice, while the first is checked above.
    // An explicit hide survives showing the dialog, so the row appears only when code shows it,
    // and until then it takes no space.
    widget_7->hide();
    // Set on the panel once both columns and the buttons are inside it, so the sheet reaches them
    // all.
    widget->setStyleSheet(sheet());
    // In some languages the visibility caption leaves its choices too little room beside it;
    // there it stands above them, as the form's other captions stand above their fields.
    auto *column = static_cast<QBoxLayout *>(widget_4->layout());
    // This relies on the row of choices being the first item in widget_4's column and on both
    // layouts being box layouts. Putting anything ahead of that row breaks the cast.
    auto *row = static_cast<QBoxLayout *>(column->itemAt(0)->layout());
    // Fonts from a style sheet take effect when a widget is polished, which otherwise waits until
    // it is first shown. Without this call the row would be measured in the wrong font.
    widget->ensurePolished();
    const QMargins margins = widget_5->layout()->contentsMargins();
    // The room is 580 - 20 - 40 = 520: a row that needs 520 stays as it is, one that needs 521
    // loses its caption to the line above.
    if (row->minimumSize().width() > widget_5->width() - margins.left() - margins.right()) {
        // Leaving the row does not change the label's parent, which is still widget_4, so it can
        // go straight into that widget's column.
        row->removeWidget(label_8);
        column->insertWidget(0, label_8);
    }
}

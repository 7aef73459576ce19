/*
 * Builds and styles the widget tree of the dialog that asks whether to extend a live. setupUi
 * creates the two stacked pages first, lays them into the column on backWidget, then sets the
 * starting choices and applies the sheet. No signals are connected here; the dialog does that once
 * setupUi has filled the pointers.
 */
#include "live/KyPageLiveDurationDialogForm.h"

#include "theme/KyLayout.h"

#include <QButtonGroup>
#include <QDialog>
#include <QRadioButton>
#include <QStackedWidget>

namespace {
// Qt matches the # selectors against object names, so a widget renamed in setupUi must be renamed
// here too.
QString sheet()
{
    return Theme::sheet(u"#backWidget{background:@Panel;border-radius:4px;border:1px solid @PanelBorder;}\n"
                        u"QRadioButton{font-size:18px;color:@Text;spacing:10px;}\n"
                        u"QRadioButton::indicator{width:30px;height:30px;}\n"
                        u"QRadioButton::indicator:unchecked{image:url(:/KyLive/icons/radioOff.svg);}\n"
                        u"QRadioButton::indicator:checked{image:url(:/KyLive/icons/radioOn.svg);}\n"
                        u"#stackedWidget,#page,#page_2{background:transparent;}\n"
                        u"#label,#numLabel,#label_2{font-size:20px;color:@TextDim;}\n"
                        u"#label_3{font-size:20px;color:@Text;}\n"
                        u"#cancelBtn{background:@Field;border-radius:4px;border:none;font-size:20px;color:@Text;}\n"
                        u"#cancelBtn:pressed{background:@FieldPressed;}\n"
                        u"#okBtn{background:@Accent;border-radius:4px;border:none;font-size:20px;color:@Text;}\n"
                        u"#okBtn:pressed{background:@AccentPressed;}");
}

// Fills the caller's pointer through the reference and also returns it, so a radio button can be
// created right inside a layout expression.
QRadioButton *radio(QRadioButton *&member, const char *name, const QString &text, int minWidth = 0)
{
    Layout::make(member, name);
    member->setText(text);
    if (minWidth)
        member->setMinimumWidth(minWidth);
    return member;
}
} // namespace

void KyPageLiveDurationDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KyPageLiveDurationDialog"));
    dialog->resize(502, 420);

    make(page, "page");
    Row{Space{35}, radio(radio_5, "radio_5", tr("15分钟")), Space{35}, radio(radio_10, "radio_10", tr("30分钟")),
        Space{35}, radio(radio_15, "radio_15", tr("60分钟")), Space{35}}
        .attachTo(page);
    // page_2 stays empty: it takes the place of the lengths when the live is to be ended by hand.
    make(page_2, "page_2");
    make(stackedWidget, "stackedWidget");
    // The first page added becomes the current one, which fits radio_12 being checked below.
    stackedWidget->addWidget(page);
    stackedWidget->addWidget(page_2);
    // The fixed height keeps the rows underneath in place when the pages switch.
    stackedWidget->setFixedHeight(40);

    Column{Margins{0},
        Layout::widget(backWidget, "backWidget", Theme::None,
            Column{Margins{0}, Space{60},
                Row{Space{30},
                    wrapped(
                        Layout::label(label, "label", Theme::None, tr("直播即将结束，是否延后？"), Qt::AlignCenter)),
                    Space{30}},
                Space{35},
                Row{Stretch{}, Layout::label(label_3, "label_3", Theme::None, tr("是否手动结束：")),
                    radio(radio_11, "radio_11", tr("是"), 100), radio(radio_12, "radio_12", tr("否"), 100), Stretch{}},
                Space{35}, Row{Stretch{}, stackedWidget, Stretch{}}, Space{35},
                Row{Stretch{}, Layout::label(numLabel, "numLabel", Theme::None, QStringLiteral("15"), Qt::AlignRight),
                    Layout::label(label_2, "label_2", Theme::None, tr("分钟后再次提醒"), Qt::AlignLeft), Stretch{}},
                Space{20},
                Row{Stretch{}, fixed(button(cancelBtn, "cancelBtn", tr("延后"), Theme::None), 200, 60), Space{20},
                    fixed(button(okBtn, "okBtn", tr("暂不延后"), Theme::None), 200, 60), Stretch{}},
                Space{41}})}
        .attachTo(dialog);
    // These two checks, the "15" in numLabel and the dialog's initial m_minutes describe one state
    // and must be changed together.
    radio_12->setChecked(true);
    radio_5->setChecked(true);
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // radio_11 and radio_12 stay out of the group, so the dialog's buttonClicked handler never
    // gets a button that has no minutes.
    buttonGroup->addButton(radio_5);
    buttonGroup->addButton(radio_10);
    buttonGroup->addButton(radio_15);
    backWidget->setStyleSheet(sheet());
}

#include "live/KyPageLiveDurationDialogForm.h"

#include "theme/KyLayout.h"

#include <QButtonGroup>
#include <QDialog>
#include <QRadioButton>
#include <QStackedWidget>

namespace {
QString sheet()
{
    return QStringLiteral("#backWidget{background:#242424;border-radius:4px;border:1px solid #505050;}\n"
                          "QRadioButton{font-size:18px;color:#FFFFFF;spacing:10px;}\n"
                          "QRadioButton::indicator{width:30px;height:30px;}\n"
                          "QRadioButton::indicator:unchecked{image:url(:/KyLive/icons/radioOff.svg);}\n"
                          "QRadioButton::indicator:checked{image:url(:/KyLive/icons/radioOn.svg);}\n"
                          "#stackedWidget,#page,#page_2{background:transparent;}\n"
                          "#label,#numLabel,#label_2{font-size:20px;color:rgba(255,255,255,0.5);}\n"
                          "#label_3{font-size:20px;color:#FFFFFF;}\n"
                          "#cancelBtn{background:#3E3E3E;border-radius:4px;border:none;font-size:20px;color:#FFFFFF;}\n"
                          "#cancelBtn:pressed{background:#2B2B2B;}\n"
                          "#okBtn{background:#2174FF;border-radius:4px;border:none;font-size:20px;color:#FFFFFF;}\n"
                          "#okBtn:pressed{background:#0045B4;}");
}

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
    make(page_2, "page_2");
    make(stackedWidget, "stackedWidget");
    stackedWidget->addWidget(page);
    stackedWidget->addWidget(page_2);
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
    radio_12->setChecked(true);
    radio_5->setChecked(true);
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(radio_5);
    buttonGroup->addButton(radio_10);
    buttonGroup->addButton(radio_15);
    backWidget->setStyleSheet(sheet());
}

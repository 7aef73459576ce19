#include "dialogs/KyPageBlockDialogForm.h"

#include "theme/KyLayout.h"
#include "theme/KySvg.h"

#include <QDialog>

void KyPageBlockDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout; // members named label and widget need Layout:: on their makers
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KyPageBlockDialog"));
    dialog->resize(505, 386);
    dialog->setWindowTitle(tr("Dialog"));

    Column{Name{"verticalLayout"}, Margins{0},
        Layout::widget(backWidget, "backWidget", Theme::DialogPanel,
            Column{Name{"verticalLayout_2"}, Margins{2, 0, 2, 0}, Spacer{20, 45},
                Aligned{fixed(Layout::label(iconLabel, "iconLabel", Theme::None), 48, 48), Qt::AlignHCenter},
                Spacer{20, 32},
                Layout::widget(widget, "widget", Theme::None,
                    Column{Name{"verticalLayout_3"}, Margins{30, 0, 30, 0}, Spacing{8},
                        wrapped(
                            Layout::label(label, "label", Theme::DialogText, tr("确定停止直播？"), Qt::AlignCenter)),
                        wrapped(Layout::label(label_2, "label_2", Theme::DialogText, QString(), Qt::AlignCenter))}),
                Spacer{20, 81},
                Row{Name{"horizontalLayout"}, Stretch{},
                    fixed(button(cancelBtn, "cancelBtn", tr("取消"), Theme::GreyButton), 200, 60),
                    Spacer{20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum},
                    fixed(button(okBtn, "okBtn", tr("停止直播"), Theme::BlueButton), 200, 60), Stretch{}},
                Spacer{20, 41}})}
        .attachTo(dialog);
    iconLabel->setPixmap(KySvg::pixmap(QStringLiteral(":/KyUiFrameworks/icons/dialog-question.svg"), QSize(48, 48)));
    // The label shrinks with the screen; the picture follows it instead of being cut.
    iconLabel->setScaledContents(true);

    QMetaObject::connectSlotsByName(dialog);
}

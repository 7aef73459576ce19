#include "dialogs/KyCustomValueDialogForm.h"

#include "theme/KyLayout.h"

#include <QDialog>
#include <QLineEdit>

void KyCustomValueDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KyCustomValueDialog"));
    dialog->resize(552, 372);
    dialog->setWindowTitle(tr("Dialog"));

    Row{Name{"horizontalLayout"}, Margins{0},
        widget(wdBack, "wdBack", Theme::None,
            Column{Name{"verticalLayout_2"}, Margins{30},
                Row{Name{"horizontalLayout_2"}, label(lbTitle, "lbTitle", Theme::Title), Stretch{}},
                Spacer{20, 66, QSizePolicy::Minimum, QSizePolicy::Expanding},
                Column{Name{"verticalLayout"}, Spacing{10},
                    fixedHeight(make(lineEdit, "lineEdit", Theme::TextField), 60), label(lbTip, "lbTip", Theme::Tip)},
                Spacer{20, 65, QSizePolicy::Minimum, QSizePolicy::Expanding},
                Row{Name{"horizontalLayout_3"}, Spacing{30}, Stretch{},
                    fixed(button(pbNo, "pbNo", tr("取消"), Theme::GreyButton), 200, 60),
                    fixed(button(pbYes, "pbYes", tr("确定"), Theme::BlueButton), 200, 60), Stretch{}}})}
        .attachTo(dialog);
    Theme::apply(wdBack, Theme::DialogPanel);
}

#include "dialogs/KyCountdownDialogForm.h"

#include "theme/KyLayout.h"

#include <QDialog>

void KyCountdownDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KyCountdownDialog"));
    dialog->resize(510, 330);
    dialog->setWindowTitle(tr("Dialog"));

    Row{Name{"horizontalLayout"}, Margins{0},
        widget(wdBack, "wdBack", Theme::None,
            Row{Name{"horizontalLayout_3"}, Margins{10, 20, 10, 20},
                Spacer{118, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                Column{Name{"verticalLayout_2"},
                    Column{Name{"verticalLayout"}, Spacing{20},
                        label(lbTitle, "lbTitle", Theme::None, {}, Qt::AlignCenter),
                        label(lbTime, "lbTime", Theme::None, {}, Qt::AlignCenter),
                        wrapped(label(lbTip, "lbTip", Theme::None, {}, Qt::AlignCenter))},
                    Spacer{20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding},
                    Row{Name{"horizontalLayout_2"}, Stretch{},
                        fixedHeight(button(pbCancel, "pbCancel", {}, Theme::None), 60), Stretch{}}},
                Spacer{118, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}})}
        .attachTo(dialog);
    pbCancel->setMinimumWidth(200);
    wdBack->setStyleSheet(Theme::Sheet::countdown());
}

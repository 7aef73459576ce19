/*
 * Builds the deletion question and reports the answer by signals; it deletes nothing but itself.
 * OK emits sigAccept and Cancel sigCancel, after which the window closes and is destroyed, so it
 * must be created with new.
 */
#include "dialogs/KyDeleteSelectCallBookWidget.h"
#include "theme/KyTheme.h"

#include "dialogs/KyCallDialogStyle.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QCloseEvent>

KyDeleteSelectCallBookWidget::KyDeleteSelectCallBookWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyDeleteSelectCallBookWidget"));
    // The two equal expanding spacers keep the question in the middle of the room above the
    // buttons.
    Column{Margins{9},
        Layout::widget(m_panel, "widget", Theme::None,
            Column{Margins{30, 0, 30, 40}, Spacer{20, 74, QSizePolicy::Minimum, QSizePolicy::Expanding},
                Layout::label(m_label, "label", Theme::None, tr("Delete the selected user？"), Qt::AlignCenter),
                Spacer{20, 74, QSizePolicy::Minimum, QSizePolicy::Expanding},
                Row{Stretch{}, fixed(button(m_cancel, "pushButton", tr("Cancel"), Theme::None), 200, 60), Space{22},
                    fixed(button(m_ok, "pushButton_2", tr("OK"), Theme::None), 200, 60), Stretch{}}})}
        .attachTo(this);
    m_panel->setStyleSheet(KyCallDialogStyle::panelSheet(QStringLiteral("widget"))
        + Theme::sheet(QStringLiteral("#label{font-size:20px;color:@Text;border:none;}"))
        + KyCallDialogStyle::buttonSheet(QStringLiteral("pushButton"))
        + KyCallDialogStyle::buttonSheet(QStringLiteral("pushButton_2")));
    // Binds the buttons to the slots below by their object names, which the sheet above uses as
    // well.
    QMetaObject::connectSlotsByName(this);
    KyCallDialogStyle::makeFrameless(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(461, 312);
    KyScaling::apply(this);
}

void KyDeleteSelectCallBookWidget::closeEvent(QCloseEvent *event)
{
    // Also runs after OK, so receivers see sigAccept first and sigCancel second.
    Q_EMIT sigCancel();
    QWidget::closeEvent(event);
}

void KyDeleteSelectCallBookWidget::on_pushButton_clicked()
{
    Q_EMIT sigCancel();
    close();
}

void KyDeleteSelectCallBookWidget::on_pushButton_2_clicked()
{
    Q_EMIT sigAccept();
    close();
}

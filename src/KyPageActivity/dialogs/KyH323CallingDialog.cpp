/*
 * Shows who is being called while a one-second timer moves the dots. The constructor builds the
 * panel and starts the timer at once, before the dialog is shown; setCallInfo fills in the callee.
 * Cancel ends the dialog through reject(), so the caller learns the outcome from the QDialog
 * result. Closing does not delete the dialog.
 */
#include "dialogs/KyH323CallingDialog.h"
#include "theme/KyTheme.h"

#include "dialogs/KyCallDialogStyle.h"
#include "scaling/KyScaling.h"
#include "theme/KyElide.h"
#include "theme/KyLayout.h"
#include "theme/KySvg.h"

#include <QTimer>

KyH323CallingDialog::KyH323CallingDialog(QWidget *parent) : QDialog(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyH323CallingDialog"));
    // The panel of 505 x 360 plus margins of 9 on each side makes up the fixed window size of 523
    // x 378 set below.
    Column{Margins{9},
        fixed(Layout::widget(m_panel, "widget", Theme::None,
                  Column{Margins{20, 75, 20, 41}, Spacing{18},
                      Aligned{fixed(Layout::label(m_logo, "widgetLogo", Theme::None), 46, 53), Qt::AlignHCenter},
                      Layout::label(m_label, "label", Theme::None, tr("Calling…"), Qt::AlignCenter),
                      Layout::label(m_callee, "label_2", Theme::None, QStringLiteral("TextLabel"), Qt::AlignCenter),
                      Stretch{},
                      Aligned{fixed(button(m_cancel, "btnCancel", tr("Cancel Calling"), Theme::None), 200, 60),
                          Qt::AlignHCenter}}),
            505, 360)}
        .attachTo(this);
    m_logo->setPixmap(KySvg::pixmap(QStringLiteral(":/KyPageActivity/images/res/calling.svg"), QSize(46, 53)));
    // The number was typed or stored; it is shown as it is.
    m_callee->setTextFormat(Qt::PlainText);
    m_panel->setStyleSheet(KyCallDialogStyle::panelSheet(QStringLiteral("widget"))
        + Theme::sheet(
            QStringLiteral("#label{font-size:20px;color:@Text;border:none;}"
                           "#label_2{font-size:20px;color:@TextPlaceholder;border:none;}"
                           "#btnCancel{background:%1;color:@Text;font-size:20px;border:none;border-radius:4px;}"
                           "#btnCancel:pressed{background:@DangerPressed;}"))
              .arg(QLatin1String(Theme::Color::Error)));
    QMetaObject::connectSlotsByName(this);
    KyCallDialogStyle::makeFrameless(this);
    setFixedSize(523, 378);
    KyScaling::apply(this);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &KyH323CallingDialog::tick);
    m_timer->start();
}

void KyH323CallingDialog::setCallInfo(const QString &number, const QString &name)
{
    // The number comes last, so eliding a long line on the right cuts the number before the name.
    const QString line = name.isEmpty() ? number : name + QStringLiteral("      ") + number;
    m_callee->ensurePolished(); // the 20 px of the sheet, before the first show
    // At the unscaled width of 523 the text may take 523 - 100 = 423 px.
    m_callee->setText(KyElide::text(m_callee->fontMetrics(), line, Qt::ElideRight, width() - 100));
}

void KyH323CallingDialog::tick()
{
    // The count runs 1, 2, 3 and returns to 0 after the third step, so the label shows one, two,
    // three dots and then one again. The constructor's text stays for the first second.
    ++m_ticks;
    m_label->setText(tr("calling") + QString(m_ticks, QLatin1Char('.')));
    if (m_ticks == 3)
        m_ticks = 0;
}

void KyH323CallingDialog::on_btnCancel_clicked()
{
    reject();
}

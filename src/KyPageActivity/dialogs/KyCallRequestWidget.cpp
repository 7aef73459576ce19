/*
 * Builds the incoming-call window and turns its two buttons into signals. The caller's address is
 * set through setRemote, and an answer emits sigCancel or sigAccept before the window closes.
 * Closing emits sigClose and then deletes the widget, so it has to be created on the heap and not
 * be used after an answer.
 */
#include "dialogs/KyCallRequestWidget.h"
#include "theme/KyTheme.h"

#include "dialogs/KyCallDialogStyle.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QCloseEvent>

KyCallRequestWidget::KyCallRequestWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyCallRequestWidget"));
    Column{Margins{9},
        Layout::widget(m_panel, "widget", Theme::None,
            Column{Margins{10, 10, 10, 20}, Spacer{20, 58, QSizePolicy::Minimum, QSizePolicy::Expanding},
                Layout::label(m_label, "label", Theme::None, tr("Whether to accept from:"), Qt::AlignCenter),
                Layout::label(m_remote, "label_2", Theme::None, QStringLiteral("192.168.1.100"), Qt::AlignCenter),
                Layout::label(m_tail, "label_3", Theme::None, tr("的呼叫"), Qt::AlignCenter),
                Spacer{20, 60, QSizePolicy::Minimum, QSizePolicy::Expanding},
                Row{Stretch{}, fixed(button(m_cancel, "pushButton", tr("Cancel"), Theme::None), 200, 60), Space{22},
                    fixed(button(m_ok, "pushButton_2", tr("OK"), Theme::None), 200, 60), Stretch{}}})}
        .attachTo(this);
    // The caller's address comes from the far end: never markup.
    m_remote->setTextFormat(Qt::PlainText);
    // The address in label_2 gets the success colour through %1; arg acts on the Theme::sheet part
    // only.
    m_panel->setStyleSheet(KyCallDialogStyle::panelSheet(QStringLiteral("widget"))
        + Theme::sheet(QStringLiteral("#label,#label_3{font-size:18px;color:@Text;border:none;}"
                                      "#label_2{font-size:28px;color:%1;border:none;}"))
              .arg(QLatin1String(Theme::Color::Success))
        + KyCallDialogStyle::buttonSheet(QStringLiteral("pushButton"))
        + KyCallDialogStyle::buttonSheet(QStringLiteral("pushButton_2")));
    // Has to follow attachTo, as it looks for the buttons among the window's children.
    QMetaObject::connectSlotsByName(this);
    KyCallDialogStyle::makeFrameless(this, Qt::ToolTip);
    setAttribute(Qt::WA_DeleteOnClose);
    // With margins of 9 on each side, the panel gets 500 x 335.
    setFixedSize(518, 353);
    KyScaling::apply(this);
}

void KyCallRequestWidget::setRemote(const QString &address)
{
    m_remote->setText(address);
}

void KyCallRequestWidget::closeEvent(QCloseEvent *event)
{
    // Follows sigCancel or sigAccept when a button was used; if the window is closed another way,
    // sigClose comes alone.
    Q_EMIT sigClose();
    QWidget::closeEvent(event);
}

void KyCallRequestWidget::on_pushButton_clicked()
{
    Q_EMIT sigCancel();
    close();
}

void KyCallRequestWidget::on_pushButton_2_clicked()
{
    Q_EMIT sigAccept();
    close();
}

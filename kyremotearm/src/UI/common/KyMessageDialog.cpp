/*
 * Builds a frameless dialog of fixed size and turns its buttons into results. The constructor has
 * the form create the widgets, then hands the dialog to the frameless helper with moving and
 * resizing off. Texts and button visibility are set from outside before the dialog is shown. A
 * click emits a signal of its own first and then ends the dialog through accept() or reject().
 */
#include "KyMessageDialog.h"

#include "KyRemoteFramelessHelper.h"
#include "KyRemoteStyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

KyMessageDialog::KyMessageDialog(QWidget *parent) : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_frameless = new KyRemoteFramelessHelper(this);
    m_frameless->setMovable(false);
    m_frameless->setResizable(false);
    m_frameless->addWidget(this);
    // The close button stays hidden until setCloseButtonVisible(true).
    ui.closeBtn->hide();
}

KyMessageDialog::~KyMessageDialog()
{
    // Runs before the base destructor, so the helper goes while the dialog's widgets still exist.
    delete m_frameless;
}

void KyMessageDialog::setText(const QString &text)
{
    ui.label->setText(text);
}

void KyMessageDialog::setOkText(const QString &text)
{
    ui.okButton->setText(text);
}

void KyMessageDialog::setCancelText(const QString &text)
{
    ui.cancelButton->setText(text);
}

void KyMessageDialog::setOkButtonVisible(bool visible)
{
    ui.okButton->setVisible(visible);
}

void KyMessageDialog::setCancelButtonVisible(bool visible)
{
    ui.cancelButton->setVisible(visible);
}

void KyMessageDialog::setCloseButtonVisible(bool visible)
{
    ui.closeBtn->setVisible(visible);
}

void KyMessageDialog::on_okButton_clicked()
{
    Q_EMIT finash();
    accept();
}

void KyMessageDialog::on_cancelButton_clicked()
{
    Q_EMIT cancel();
    reject();
}

void KyMessageDialog::on_closeBtn_clicked()
{
    // In this class close() is the signal and hides QWidget::close(), so it is reject() that ends
    // the dialog.
    Q_EMIT close();
    reject();
}

void KyMessageDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Escape; dropping the key makes the user answer with a button.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void KyMessageDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    dialog->setObjectName(QStringLiteral("KyMessageDialog"));
    // The button row needs 42 + 200 + 20 + 200 + 42 = 504 of the 505 pixels.
    dialog->setFixedSize(505, 327);
    Column{Name{"verticalLayout_2"}, Margins{0}, Spacing{0},
        widget(backWidget, "backWidget", Theme::None,
            Column{Name{"verticalLayout"}, Margins{42, 21, 42, 41},
                Row{Name{"horizontalLayout_2"}, Margins{0},
                    Spacer{40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum},
                    fixed(make(closeBtn, "closeBtn"), 16, 16)},
                Spacer{20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding},
                wrapped(Layout::label(label, "label", Theme::None, {}, Qt::AlignCenter)),
                Spacer{20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding},
                Row{Name{"horizontalLayout"}, Spacing{20}, fixed(make(cancelButton, "cancelButton"), 200, 60),
                    fixed(make(okButton, "okButton"), 200, 60)}})}
        .attachTo(dialog);
    dialog->setStyleSheet(KyRemoteStyle::messageDialog());
    closeBtn->setFocusPolicy(Qt::NoFocus);
    retranslateUi(dialog);
    // Binds on_okButton_clicked and its siblings by object name, so the names and widgets must be
    // in place by now.
    QMetaObject::connectSlotsByName(dialog);
}

// Writes default texts; a later call would replace those set through the dialog's setters.
void KyMessageDialogForm::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(KyMessageDialog::tr("Dialog"));
    label->setText(KyMessageDialog::tr("TextLabel"));
    cancelButton->setText(KyMessageDialog::tr("取消"));
    okButton->setText(KyMessageDialog::tr("确定"));
}

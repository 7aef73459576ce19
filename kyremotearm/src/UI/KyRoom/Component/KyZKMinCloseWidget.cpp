/*
 * Provides the minimise and close buttons of a window and asks before the application quits.
 * setupUi builds the two buttons and connects them by name to the on_..._clicked slots.
 * setMainWidget has to be called before the close button has any effect, because it creates the
 * exit dialog that the button shows. The dialog's answer comes back through a signal, and only a
 * result of 1 ends the program.
 */
#include "Component/KyZKMinCloseWidget.h"

#include "KyMaskWidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace {
// The button is created without a parent; adding it to the widget's layout gives it one. The
// picture name is a stem: "btn_min" yields btn_min.svg, btn_min_hover.svg and btn_min_pressed.svg.
QPushButton *windowButton(QPushButton *&member, const char *objectName, const char *picture)
{
    member = new QPushButton;
    member->setObjectName(QString::fromLatin1(objectName));
    member->setMinimumSize(56, 56);
    member->setMaximumSize(56, 56);
    member->setCursor(Qt::OpenHandCursor);
    member->setFocusPolicy(Qt::NoFocus);
    const QString base = QStringLiteral(":/images/Resources/KyRoom/images/TitleBar/") + QLatin1String(picture);
    member->setStyleSheet(QStringLiteral("QPushButton{border:none;image:url(%1.svg);}"
                                         "QPushButton:hover{image:url(%1_hover.svg);}"
                                         "QPushButton:pressed{image:url(%1_pressed.svg);}")
                              .arg(base));
    return member;
}
} // namespace

void KyZKMinCloseWidgetForm::setupUi(QWidget *widget)
{
    widget->setObjectName(QStringLiteral("KyZKMinCloseWidget"));
    // Two buttons of 56 leave 20 of the 132 pixels to the spacer, which grows with the widget and
    // keeps the buttons at its ends.
    widget->resize(132, 56);
    widget->setWindowTitle(QStringLiteral("Form"));
    auto *row = new QHBoxLayout(widget);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(windowButton(minButton, "minButton", "btn_min"));
    row->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(windowButton(closeButton, "closeButton", "btn_close"));
    // Must come after the buttons are named and added: it searches the widget's children and ties
    // "minButton" to on_minButton_clicked and "closeButton" to on_closeButton_clicked.
    QMetaObject::connectSlotsByName(widget);
}

KyZKMinCloseWidget::KyZKMinCloseWidget(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
}

// A later call moves the existing dialog to the new window instead of creating another, so the
// finished signal stays connected once and one answer is handled once.
void KyZKMinCloseWidget::setMainWidget(QWidget *w)
{
    if (m_exitDialog) {
        m_exitDialog->setParent(w);
        m_exitDialog->hide();
        return;
    }
    m_exitDialog = new KyMaskMessageDialog(w);
    m_exitDialog->setObjectName(QStringLiteral("exitCentralControlDialog"));
    m_exitDialog->setCloseButtonVisible(false);
    m_exitDialog->setText(tr("Exit central control?"));
    m_exitDialog->setCancelText(tr("cancel"));
    m_exitDialog->setOkText(tr("ok"));
    m_exitDialog->hide();
    connect(m_exitDialog, &KyMaskMessageDialog::sigMsgBoxFinished, this, [](int result) {
        qInfo() << "quit dailog:" << result;
        if (result == 1)
            QCoreApplication::quit();
    });
}

// If the active window has a parent, as a dialog does, the parent is minimised instead. With no
// active window the click does nothing.
void KyZKMinCloseWidget::on_minButton_clicked()
{
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return;
    if (QWidget *parent = active->parentWidget())
        parent->showMinimized();
    else
        active->showMinimized();
}

void KyZKMinCloseWidget::on_closeButton_clicked()
{
    if (!m_exitDialog)
        return;
    // The size is taken anew at each opening, since the window may have been resized; together
    // with the move to 0, 0 the dialog covers its whole parent.
    if (QWidget *parent = m_exitDialog->parentWidget())
        m_exitDialog->setFixedSize(parent->size());
    m_exitDialog->move(0, 0);
    m_exitDialog->showDialog();
    // Puts the dialog above siblings that were added or raised since it was created.
    m_exitDialog->raise();
}

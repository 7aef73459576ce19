/*
 * Runs the add, edit and delete dialogs of the call book. Each one is created as a child of the
 * main widget, shown over the mask layer, and answers by signal, so the slot has returned before
 * the user decides. On acceptance the book is changed, recent rows with the same address follow,
 * and both lists are saved.
 */
#include "KySipH323CallWidget.h"

#include "book/KyRecentCallListModel.h"
#include "dial/KySipH323CallWidgetForm.h"
#include "dialogs/KyCallAddWidget.h"
#include "dialogs/KyCallRequestWidget.h"
#include "dialogs/KyDeleteSelectCallBookWidget.h"
#include "dialogs/KyH323CallingDialog.h"
#include "link/KyController.h"

#include <QPushButton>

void KySipH323CallWidget::showOverMask(QWidget *editor)
{
    KyController *controller = KyController::instance();
    controller->showMaskLayer({}, editor, false);
    if (QWidget *main = controller->mainWidget()) {
        QRect r = editor->geometry();
        // Uses the main widget's own coordinates, as the editor is its child; without a main
        // widget the editor stays where it is.
        r.moveCenter(main->rect().center());
        editor->move(r.topLeft());
    }
    editor->show();
    editor->raise();
}

void KySipH323CallWidget::slotAddCallBook()
{
    auto *add = new KyCallAddWidget(KyController::instance()->mainWidget());
    connect(add, &KyCallAddWidget::sigCancel, this, [] { KyController::instance()->closeMaskLayer(false); });
    connect(add, &KyCallAddWidget::sigAdd, this, [this](const QString &name, const QString &address) {
        m_book->addItem(name, address, false);
        KyController::instance()->closeMaskLayer(false);
        saveBooks();
        // Key and new address are equal, so only the name changes.
        m_recent->updateItem(address, name, address);
    });
    showOverMask(add);
}

void KySipH323CallWidget::slotEditCallAddress(QString strNum)
{
    const KyRecentCallInfo entry = m_book->findItem(strNum);
    if (entry.num.isEmpty())
        return;
    auto *edit = new KyCallAddWidget(KyController::instance()->mainWidget());
    edit->setEditData(entry.name, entry.num);
    connect(edit, &KyCallAddWidget::sigCancel, this, [] { KyController::instance()->closeMaskLayer(false); });
    // old keeps the address as it was before the edit, the key under which both lists still hold
    // the entry.
    connect(edit, &KyCallAddWidget::sigAdd, this, [this, old = entry.num](const QString &name, const QString &address) {
        m_book->updateItem(old, name, address);
        m_recent->updateItem(old, name, address);
        saveBooks();
    });
    showOverMask(edit);
}

void KySipH323CallWidget::slotDeleteCallBook()
{
    auto *confirm = new KyDeleteSelectCallBookWidget(KyController::instance()->mainWidget());
    connect(confirm, &KyDeleteSelectCallBookWidget::sigCancel, this,
        [] { KyController::instance()->closeMaskLayer(false); });
    connect(confirm, &KyDeleteSelectCallBookWidget::sigAccept, this, [this] {
        const QList<KyRecentCallInfo> removed = m_book->removeCheckedItems();
        // Removing rows emits no sigCheckedStateChanged, so the button is switched off by hand.
        ui->btnDeleteCall->setEnabled(false);
        KyController::instance()->closeMaskLayer(false);
        // The name is lost with the book entry, so recent rows show the address instead.
        for (const KyRecentCallInfo &r : removed)
            m_recent->updateItem(r.num, r.num, r.num);
        saveBooks();
    });
    showOverMask(confirm);
}

void KySipH323CallWidget::slotCheckdStateChanged()
{
    ui->btnDeleteCall->setEnabled(!m_book->checkedItems().isEmpty());
}

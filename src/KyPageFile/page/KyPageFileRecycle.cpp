// The recycle-bin tab of the file page.
#include "KyPageFile.h"

#include "KyLogMask.h"
#include "dialogs/KyAskDialog.h"
#include "dialogs/KyPageBlockDialog.h"
#include "page/KyPageFileForm.h"
#include "pager/KyPageControl.h"
#include "recycle/KyRecycleBinWgt.h"

#include <QApplication>
#include <QJsonArray>
#include <QPushButton>
#include <QStackedWidget>
#include <QtDebug>

namespace {
// Indexes into ui->stackedWidget, which the bin shares with the file grid.
enum ContentPage { EmptyPage = 3, RecyclePage = 4 };

// The two-button question of the bin; true only when the user pressed yes.
bool confirm(const QString &question)
{
    KyController *controller = KyController::instance();
    KyPageBlockDialog dialog(controller->mainWidget());
    dialog.setText(question, QString());
    dialog.setButtonText(
        QCoreApplication::translate("QObject", "cancel"), QCoreApplication::translate("QObject", "yes"));
    // The dialog lives on the stack, so the mask is closed again before this function returns and
    // the dialog is destroyed.
    controller->showMaskLayer({}, &dialog, true);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    controller->closeMaskLayer(false);
    return accepted;
}
} // namespace

// Builds each command of the bin. An undefined `data` leaves the key out altogether, which is how
// "clear" and "get_file_list" go out. The log gets a masked text while the command itself is sent
// unchanged.
void KyPageFile::sendRecycle(const QString &cmd, const QJsonValue &data, const char *logText)
{
    QJsonObject command{{"type", "recycle_bin"}, {"cmd", cmd}, {"appid", qApp->property("appgui_id").toString()}};
    if (!data.isUndefined())
        command.insert(QStringLiteral("data"), data);
    qDebug().noquote() << logText << KyLogMask::text(command);
    send(command);
}

void KyPageFile::slot_recycleTabBtnClicked()
{
    ui->ctrlStackedWidget->setCurrentIndex(2);
    ui->ctrlStackedWidget->show();
    // Old entries are dropped before the request, so they are not on show while the answer is
    // pending. reply_getRecycleData fills the bin again.
    m_recycleBin->clear();
    sendRecycle(QStringLiteral("get_file_list"));
}

void KyPageFile::updateRecycleButtons()
{
    const bool any = !m_recycleBin->checkedItems().isEmpty();
    ui->restoreBtn->setEnabled(any);
    ui->deleteBtn_2->setEnabled(any);
}

void KyPageFile::reply_getRecycleData(const QJsonObject &json)
{
    // The user may have changed tabs before the answer came; without this check a late reply would
    // switch the content away from the tab now open.
    if (!ui->recycleBinTabBtn->isChecked())
        return;
    // A missing or non-array `data` also converts to an empty array, so it is shown as an empty
    // bin.
    if (json.value(QLatin1String("data")).toArray().isEmpty()) {
        ui->restoreBtn->setEnabled(false);
        ui->deleteBtn_2->setEnabled(false);
        m_recycleBin->clear();
        ui->recyclePageWgt->hide();
        ui->stackedWidget->setCurrentIndex(EmptyPage);
        return;
    }
    ui->stackedWidget->setCurrentIndex(RecyclePage);
    m_recycleBin->setFileList(json);
    // Asks for the page the bin is already on, so a refresh does not send the user back to the
    // start. The buttons are updated last because they depend on the checks in the new list.
    m_recycleBin->setPage(m_recycleBin->currentPage(), true);
    updateRecycleButtons();
}

void KyPageFile::slot_recycleAllBtnClicked()
{
    // A partly checked list becomes fully checked; only a fully checked one is cleared.
    m_recycleBin->setAllChecked(!m_recycleBin->isAllChecked());
    updateRecycleButtons();
}

void KyPageFile::slot_recycleClearBtnClicked()
{
    if (confirm(QCoreApplication::translate("QObject", "Empty recycle bin? This action cannot be undone")))
        sendRecycle(QStringLiteral("clear"));
}

void KyPageFile::slot_recycleDeleteBtnClicked()
{
    if (!confirm(QCoreApplication::translate("QObject", "Permanently delete?")))
        return;
    // Read after the question has closed, because exec() runs an event loop in which a new list
    // may arrive. If nothing is checked by then, no command is sent.
    const QJsonArray items = m_recycleBin->checkedItems();
    if (!items.isEmpty())
        sendRecycle(QStringLiteral("del"), items);
}

void KyPageFile::slot_recycleRestoreBtnClicked()
{
    QJsonArray data;
    // Each entry goes out with action "ask", its `id` carried under the key "path". A name clash
    // is then settled in reply_moveoutAskData.
    for (const QJsonValue &v : m_recycleBin->checkedItems()) {
        const QJsonObject item = v.toObject();
        data.append(QJsonObject{{"action", "ask"}, {"path", item.value(QLatin1String("id")).toString()},
            {"name", item.value(QLatin1String("name")).toString()},
            {"suffix", item.value(QLatin1String("suffix")).toString()}});
    }
    if (!data.isEmpty())
        sendRecycle(QStringLiteral("move_out"), data, "recycle_bin->");
}

// Puts the question for the first path only and sends the others back as they came. With paths A,
// B and C, accepting sends A marked "rename", then B and C; refusing leaves A out and sends B and
// C. If there are no paths or no new name, there is nothing to ask and nothing is sent.
void KyPageFile::reply_moveoutAskData(const QJsonObject &json)
{
    if (!ui->recycleBinTabBtn->isChecked())
        return;
    const QJsonObject data = json.value(QLatin1String("data")).toObject();
    const QJsonArray paths = data.value(QLatin1String("paths")).toArray();
    const QString newName = data.value(QLatin1String("newName")).toString();
    if (paths.isEmpty() || newName.isEmpty())
        return;
    KyController *controller = KyController::instance();
    KyFileAskDlg dialog(controller->mainWidget());
    // The name comes from the appliance and the label reads markup: it is shown as plain text.
    dialog.setMessage(QCoreApplication::translate("QObject", "Duplicate folders renamed automatically")
        + QStringLiteral("<br/>") + newName.toHtmlEscaped());
    connect(&dialog, &QDialog::finished, controller, [controller] { controller->closeMaskLayer(false); });
    controller->showMaskLayer({}, &dialog, true);
    QJsonArray answer;
    if (dialog.exec() == QDialog::Accepted) {
        QJsonObject first = paths.first().toObject();
        first.insert(QStringLiteral("action"), QStringLiteral("rename"));
        answer.append(first);
    }
    for (int i = 1; i < paths.size(); ++i)
        answer.append(paths.at(i));
    sendRecycle(QStringLiteral("move_out"), answer);
}

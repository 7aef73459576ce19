// Disc notifications of the file service ("type" "dvd").
#include "KyPageFile.h"

#include "KyLogMask.h"
#include "drives/KyDeviceManage.h"
#include "page/KyPageFileForm.h"
#include "transfer/KyResourceListWidget.h"

#include <QJsonArray>
#include <QtDebug>

namespace {
// Maps the result code of a disc check to its message. Unknown codes give an empty text; 0 is
// sorted out by the caller.
QString checkText(int code)
{
    switch (code) {
    case 1:
        return KyPageFile::tr("Disc burning");
    case 2:
        return KyPageFile::tr("Please insert the disc");
    case 3:
        return KyPageFile::tr("Disc space is full");
    case 4:
        return KyPageFile::tr("The disc is read-only");
    case 5:
        return KyPageFile::tr("Insufficient disc space");
    default:
        return {};
    }
}

} // namespace

void KyPageFile::handleDiscMessage(const QString &cmd, const QJsonObject &json)
{
    qDebug().noquote() << "dvd:" << KyLogMask::text(json) << cmd;
    const QJsonObject data = json.value(QLatin1String("data")).toObject();
    const QString path = data.value(QLatin1String("path")).toString();
    KyResourceListWidget *copies = ui->copyView;
    if (cmd == QLatin1String("devicesList")) {
        KyDeviceManage::instance()->setDVDList(data.value(QLatin1String("disks")).toArray());
    } else if (cmd == QLatin1String("check")) {
        const int code = data.value(QLatin1String("code")).toInt();
        // A missing code also reads as 0 and needs no action.
        if (code == 0)
            return;
        const QString text = checkText(code);
        copies->removeByPath(path);
        on_localListBtn_clicked();
        // Calling the slot directly does not move the tab's check mark, and setChecked emits no
        // clicked signal, so the slot runs once.
        ui->localListBtn->setChecked(true);
        KyController::instance()->showToast(text, false);
    } else if (cmd == QLatin1String("cancelEnd")) {
        copies->removeByPath(path);
    } else if (cmd == QLatin1String("progress")) {
        const QString step = data.value(QLatin1String("step")).toString();
        double value = data.value(QLatin1String("value")).toDouble();
        // The row holds the step as a code; its text is looked up where it is shown.
        const KyTransferState state = KyTransfer::discStep(step, int(data.value(QLatin1String("status")).toDouble()));
        // Values are percentages and the row takes a fraction: 45 becomes 0.45. The last step
        // counts as 100 whatever value it carries.
        if (step == QLatin1String("end"))
            value = 100;
        copies->dvdWriteProgress(path, state, value / 100, data, data.value(QLatin1String("name")).toString());
        // Removed only after the row has received its final progress.
        if (value == 100)
            copies->removeByPath(path);
    } else if (cmd == QLatin1String("error")) {
        // A failed burn keeps its row, marked as failed, whereas a cancelled one is removed.
        copies->markFailed(path);
        KyController::instance()->showToast(tr("Burning failed"), false);
    }
}

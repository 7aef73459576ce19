/*
 * Loads the AI analysis settings into the form and writes them back on Save. Two sources fill it:
 * initData() reads the controller and the core for the source lists, speech recognition and the
 * report, while slotGetAI() takes the HTTP reply with the views of the modes. The source lists
 * must be filled by initData() before a reply arrives, because slotGetAI() selects by position in
 * them. The combo index, the stacked page index and the wire value of the mode are one number, 0
 * or 1, which also indexes ui->views.
 */
#include "ai/KyAISetting.h"

#include "ai/KyAISettingForm.h"
#include "core/KyCoreIPC.h"
#include "data/KySettingHTTP.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"

#include "KyLogMask.h"

#include <QComboBox>
#include <QJsonArray>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {
// Same order as the second index of ui->views, so the save loop can send the wire name for slot 0
// or 1.
const char *const viewNames[2] = {"teacher", "student"};

// Only the last character of "source" ("View2") names the list position.
int sourcePosition(const QString &source)
{
    // back() needs a non-empty string, so the empty test comes first. "View2" gives 2, "View"
    // gives 0, and "View12" also gives 2.
    if (source.isEmpty() || !source.back().isDigit())
        return 0;
    return source.back().digitValue();
}
} // namespace

KyAISetting::KyAISetting(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyAISettingForm>())
{
    ui->setupUi(this);
    ui->comboBox->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(0);
    // textActivated fires on the user's choice but not on setCurrentIndex(), so slotGetAI() has to
    // switch the page itself.
    connect(ui->comboBox, &QComboBox::textActivated, this, &KyAISetting::slotAITypeChanged);
    connect(KySettingHTTP::instance(), &KySettingHTTP::sigGetAI, this, &KyAISetting::slotGetAI);
}

KyAISetting::~KyAISetting() = default;

void KyAISetting::initData()
{
    const auto channels = KyController::instance()->channelNameList();
    for (auto &mode : ui->views) {
        for (KyAIView &view : mode) {
            // Emptying and refilling would otherwise emit index changes. The first item added
            // becomes current, so earlier selections are lost until slotGetAI() sets them again.
            const QSignalBlocker blocker(view.source);
            view.source->clear();
            for (const auto &pair : channels)
                view.source->addItem(pair.second, int(pair.first));
        }
    }
    KyController *c = KyController::instance();
    (KyCoreIPC::instance()->aiNumberVisible() ? ui->openStudentNumber : ui->closeStudentNumber)->setChecked(true);
    const bool offline = c->asrOffline();
    qDebug() << "asr offline:" << offline;
    (offline ? ui->rbASROffline : ui->rbASROnline)->setChecked(true);
    ui->wdASRType->setVisible(c->asrEnable());
    const bool role = c->asrRoleEnable();
    qDebug() << "asr role enable:" << role;
    (role ? ui->rbASRRoleEnable : ui->rbASRRoleDisable)->setChecked(true);
    bool enable = false, live = false;
    c->aiReportConfig(enable, live);
    qDebug() << "ai report enable:" << enable << ",type live:" << live;
    // A click, so that the report row follows.
    (enable ? ui->rbReportEnable : ui->rbReportDisable)->click();
    (live ? ui->rbLiveReport : ui->rbRecReport)->setChecked(true);
}

void KyAISetting::slotGetAI(const QJsonObject &reply)
{
    qDebug() << "KyAISetting::slotGetAI" << KyLogMask::safe(reply);
    const int curmode = reply.value(QStringLiteral("curmode")).toInt();
    ui->comboBox->setCurrentIndex(curmode);
    ui->stackedWidget->setCurrentIndex(curmode);
    for (const QJsonValue &modeValue : reply.value(QStringLiteral("data")).toArray()) {
        const QJsonObject modeObject = modeValue.toObject();
        if (modeObject.isEmpty())
            continue;
        const int m = modeObject.value(QStringLiteral("mode")).toInt();
        // Keeps m inside views[2]; a missing "mode" reads as 0 and so counts as the first mode.
        if (m != 0 && m != 1)
            continue;
        for (const QJsonValue &v : modeObject.value(QStringLiteral("data")).toArray()) {
            const QJsonObject view = v.toObject();
            if (view.isEmpty())
                continue;
            const QString name = view.value(QStringLiteral("name")).toString();
            const int slot = name == QLatin1String("teacher") ? 0 : name == QLatin1String("student") ? 1 : -1;
            if (slot < 0)
                continue;
            const bool enable = view.value(QStringLiteral("enable")).toBool();
            const KyAIView &target = ui->views[m][slot];
            // Both buttons are set because an exclusive group ignores unchecking its checked
            // button: with "on" checked and enable false, the first call changes nothing and the
            // second moves the mark.
            target.on->setChecked(enable);
            target.off->setChecked(!enable);
            target.source->setCurrentIndex(sourcePosition(view.value(QStringLiteral("source")).toString()));
            // Only the student view carries the camera position; a teacher object would reset it.
            if (m == 0 && slot == 1) {
                // A missing "campos" reads as 0 and selects the middle button.
                const int campos = view.value(QStringLiteral("campos")).toInt();
                ui->aiCamPosLRb->setChecked(campos == 2);
                ui->aiCamPosMRb->setChecked(campos == 0);
                ui->aiCamPosRRb->setChecked(campos == 1);
            }
        }
    }
}

void KyAISetting::slotAITypeChanged()
{
    ui->stackedWidget->setCurrentIndex(ui->comboBox->currentIndex());
}

void KyAISetting::on_rbReportEnable_clicked()
{
    ui->wdReportSelect->show();
}

void KyAISetting::on_rbReportDisable_clicked()
{
    ui->wdReportSelect->hide();
}

// Mode 1 shows no camera row, so its value is the constant 1; mode 0 reads the buttons, with the
// middle one as the fallback.
int KyAISetting::cameraPosition(int mode) const
{
    if (mode == 1)
        return 1;
    if (mode != 0)
        return 0;
    // The button labelled "Right" sends 2 and the one labelled "Left" 1.
    return ui->aiCamPosLRb->isChecked() ? 2 : ui->aiCamPosRRb->isChecked() ? 1 : 0;
}

void KyAISetting::sendAIInfo(const QString &name, QRadioButton *on, QComboBox *source)
{
    const int mode = ui->comboBox->currentIndex();
    // Enable travels as text here, whereas slotGetAI() reads a JSON boolean. With the first mode,
    // the student view on, its third source and the middle camera, the finished object holds mode
    // 0, "student", "true", "View2" and campos 0.
    QJsonObject info{{QStringLiteral("mode"), mode}, {QStringLiteral("name"), name},
        {QStringLiteral("enable"), on->isChecked() ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("source"), QStringLiteral("View%1").arg(source->currentIndex())}};
    if (name == QLatin1String("student"))
        info.insert(QStringLiteral("campos"), cameraPosition(mode));
    qDebug() << "KyAISetting::sendAIInfo" << KyLogMask::safe(info);
    KySettingHTTP::instance()->setAiNew(info);
}

void KyAISetting::on_pageAISaveBtn_clicked()
{
    const int mode = ui->comboBox->currentIndex();
    const bool hasViews = mode == 0 || mode == 1;
    // Compared even when a view is switched off. Empty lists both report -1 and are refused as
    // equal too. The return leaves the speech and report settings unsent as well.
    if (hasViews && ui->views[mode][0].source->currentIndex() == ui->views[mode][1].source->currentIndex()) {
        KyController::instance()->showToast(QObject::tr("Behavioral analysis video sources cannot be the same"), true);
        return;
    }
    KySettingForms::save([this, mode, hasViews] {
        if (hasViews) {
            for (int slot = 0; slot < 2; ++slot)
                sendAIInfo(QLatin1String(viewNames[slot]), ui->views[mode][slot].on, ui->views[mode][slot].source);
        }
        KyController *c = KyController::instance();
        c->setASROffline(ui->rbASROffline->isChecked());
        c->setASRRoleEnable(ui->rbASRRoleEnable->isChecked());
        // The kind of report is sent even while the report is off.
        c->setAIReportConfig(ui->rbReportEnable->isChecked(), ui->rbLiveReport->isChecked());
        // The student switch of the mode being saved, so the home page tells the truth.
        const int studentMode = hasViews ? mode : 0;
        KyCoreIPC::instance()->updateAIEnable(ui->views[studentMode][1].on->isChecked());
        KyCoreIPC::instance()->setAINumberVisible(ui->openStudentNumber->isChecked());
    });
}

/*
 * Fills the call protocol tab from the replies KySettingHTTP holds and posts the edited values
 * back. Two Protocol tables tie the H.323 and SIP widgets to their getters and setters, so
 * loadProtocol and saveProtocol run the same steps for both; the cross page is handled inline in
 * initData and in the save slot. The protocol combo and the stacked widget share one index: 0 is
 * cross, 1 H.323, 2 SIP. Saving posts the page on view first, then compares the chosen mode with
 * the saved one and, once the user agrees, writes the new mode and requests the reboot dialog.
 */
#include "call/KyAActivitySetting.h"

#include "call/KyAActivitySettingForm.h"
#include "core/KyCoreIPC.h"
#include "data/KySettingHTTP.h"
#include "dialogs/KyPageBlockDialog.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"
#include "overlays/KyOverlayHost.h"

#include "KyLogMask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QStackedWidget>

namespace {
// The order is fixed: entry i opens stacked page i, and renameItem0 counts on "KY" being at 0. The
// strings are also the item data that is compared with the saved crossmode.
constexpr const char *wireModes[] = {"KY", "H323", "SIP"};
constexpr int webRtcBit = 0x1;

KySettingHTTP *http()
{
    return KySettingHTTP::instance();
}

bool webRtcNamed()
{
    return KyController::instance()->customModel() & webRtcBit;
}

// Empty or non-numeric text gives 0, so a blank port or bitrate is posted as 0.
int number(const QLineEdit *field)
{
    return field->text().toInt();
}

// The register and autoanswer values are posted as these strings, not as JSON booleans.
QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

// What differs between the H.323 and the SIP page; one loader and one saver serve both.
struct KyAActivitySetting::Protocol
{
    // The log line's tag of each reply: base, encoder, account.
    const char *baseTag;
    const char *encTag;
    const char *regTag;
    // The three replies as member pointers, called on the KySettingHTTP instance. Adding a reply
    // means extending this struct, both tables in the constructor and the shared loader.
    const QJsonObject &(KySettingHTTP::*base)() const;
    const QJsonObject &(KySettingHTTP::*enc)() const;
    const QJsonObject &(KySettingHTTP::*reg)() const;
    void (KySettingHTTP::*setBase)(const QJsonObject &);
    void (KySettingHTTP::*setEnc)(const QJsonObject &);
    void (KySettingHTTP::*setReg)(const QJsonObject &);
    // The widgets are borrowed from the form; the table does not delete them.
    QLineEdit *port;
    QCheckBox *registerBox;
    // Wraps the account fields, so one setVisible shows or hides them together with the register
    // state.
    QWidget *registerGroup;
    QCheckBox *autoAnswer;
    QLineEdit *bitrate;
    QComboBox *resolution;
    // The account, in the order it is sent; the password is left out of the log.
    QList<QPair<const char *, QLineEdit *>> account;
};

// The tables copy widget pointers out of ui, so they can be built only after setupUi has assigned
// them. Their initialisers are positional and must follow the member order of Protocol; two
// swapped widgets of the same type would still compile.
KyAActivitySetting::KyAActivitySetting(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<KyAActivitySettingForm>())
{
    ui->setupUi(this);
    initUi();
    m_h323.reset(new Protocol{"h323Json", "h323EncJson", "h323EncReg", &KySettingHTTP::h323, &KySettingHTTP::h323Enc,
        &KySettingHTTP::h323Reg, &KySettingHTTP::setH323, &KySettingHTTP::setH323Enc, &KySettingHTTP::setH323Reg,
        ui->HPortLe, ui->HRegisterChb, ui->widget_3, ui->HAutoAnswerChb, ui->callRateLe, ui->HResCmb,
        {{"gk", ui->HGatewayLe}, {"username", ui->HUserNameLe}, {"e164", ui->E164Le}, {"password", ui->HPasswordLe}}});
    m_sip.reset(new Protocol{"sipJson", "sipEncJson", "sipRegJson", &KySettingHTTP::sip, &KySettingHTTP::sipEnc,
        &KySettingHTTP::sipReg, &KySettingHTTP::setSip, &KySettingHTTP::setSipEnc, &KySettingHTTP::setSipReg,
        ui->SPortLe, ui->SRegisterChb, ui->widget_4, ui->SAutoAnswerChb, ui->sBitrate, ui->SResCmb,
        {{"proxy", ui->serverLe}, {"username", ui->SUserNameLe}, {"verify", ui->verifyNameLe},
            {"password", ui->SPasswordLe}}});
}

// Defined here because the unique_ptr members need the complete form and Protocol types to delete
// them, and the header only declares those.
KyAActivitySetting::~KyAActivitySetting() = default;

const KyAActivitySetting::Protocol &KyAActivitySetting::h323() const
{
    return *m_h323;
}

const KyAActivitySetting::Protocol &KyAActivitySetting::sip() const
{
    return *m_sip;
}

void KyAActivitySetting::initUi()
{
    // The text is what the user reads; the item data is what travels.
    for (const char *mode : wireModes)
        ui->protocolCmb->addItem(QIcon(), QLatin1String(mode), QLatin1String(mode));
    // Adding the first item already made index 0 current, but the connection below did not exist
    // yet, so the page is set by hand.
    ui->stackedWidget->setCurrentIndex(0);
    // Index -1 arrives when initData finds no item for the saved mode; the page on view then
    // stays.
    connect(ui->protocolCmb, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            ui->stackedWidget->setCurrentIndex(index);
    });
    connect(KyController::instance(), &KyController::sgnlDeviceTypeChanged, this, [this] { renameItem0(); });
    // Hidden, yet still in use as storage: loadProtocol sets the boxes and saveProtocol reads
    // them, so register and autoanswer go back as loaded.
    for (QCheckBox *box : {ui->SRegisterChb, ui->SAutoAnswerChb, ui->HRegisterChb, ui->HAutoAnswerChb})
        box->hide();
}

// Changes the text alone. The item data stays "KY", so findData and the comparison on saving work
// the same under either label.
void KyAActivitySetting::renameItem0()
{
    // In place, from the current bit: removing and inserting would move the selection, and a
    // later appliance without the bit must read "KY" again.
    ui->protocolCmb->setItemText(0, webRtcNamed() ? QStringLiteral("WebRTC") : QStringLiteral("KY"));
}

QString KyAActivitySetting::savedMode() const
{
    return http()->crossGlobal().value(QStringLiteral("crossmode")).toString();
}

// Refreshes the whole tab from the replies already held by KySettingHTTP; it requests nothing
// here.
void KyAActivitySetting::initData()
{
    qDebug() << "KyAActivitySetting::initData" << KyLogMask::safe(http()->crossGlobal());
    const QString mode = savedMode();
    // An unknown or missing mode gives -1, which clears the selection. currentData is then empty
    // and saving does not ask for a switch.
    const int index = ui->protocolCmb->findData(mode);
    ui->protocolCmb->setCurrentIndex(index);
    // One entry per stream. An id other than "speaker" lands in the listener's widgets, and a
    // stream absent from the array leaves its widgets as they were.
    for (const QJsonValue &v : http()->crossVenc().value(QStringLiteral("data")).toArray()) {
        const QJsonObject stream = v.toObject();
        const bool speaker = stream.value(QStringLiteral("id")).toString() == QLatin1String("speaker");
        selectResolution(stream.value(QStringLiteral("width")).toInt(), stream.value(QStringLiteral("height")).toInt(),
            speaker ? ui->speakerResCmb : ui->listenerResCmb);
        (speaker ? ui->speakerBitrateLe : ui->listenerBitrateLe)
            ->setText(QString::number(stream.value(QStringLiteral("bitrate")).toInt()));
    }
    loadProtocol(h323());
    loadProtocol(sip());
    // The call pages answer by themselves as the running protocol says, not as the last page read.
    const Protocol &running = mode == QLatin1String("H323") ? h323() : sip();
    // Reads the box that loadProtocol has just filled, so both loads must come first. Any mode but
    // "H323" takes the SIP page's value.
    KyCoreIPC::instance()->setH323AutoAnswer(running.autoAnswer->isChecked());
}

// Missing keys fall back to the Qt defaults: 0 for port and bitrate, false for the switches, empty
// text for the account fields.
void KyAActivitySetting::loadProtocol(const Protocol &p)
{
    const QJsonObject base = (http()->*p.base)();
    qDebug() << p.baseTag << KyLogMask::safe(base);
    p.port->setText(QString::number(base.value(QStringLiteral("port")).toInt()));
    const bool registered = base.value(QStringLiteral("register")).toBool();
    p.registerBox->setChecked(registered);
    // Set directly because stateChanged is emitted only on a change; if the box already had this
    // value, its slot would not run and the group could be out of step.
    p.registerGroup->setVisible(registered);
    p.autoAnswer->setChecked(base.value(QStringLiteral("autoanswer")).toBool());
    // The table's address tells which protocol is being loaded; only the SIP page has a display
    // name and a transport.
    if (&p == m_sip.get()) {
        ui->sNameLe->setText(base.value(QStringLiteral("localName")).toString());
        ui->protocolCb->setCurrentIndex(
            base.value(QStringLiteral("protocol")).toString() == QLatin1String("UDP") ? 0 : 1);
    }
    const QJsonObject enc = (http()->*p.enc)();
    qDebug() << p.encTag << KyLogMask::safe(enc);
    p.bitrate->setText(QString::number(enc.value(QStringLiteral("bitrate")).toInt()));
    selectResolution(
        enc.value(QStringLiteral("width")).toInt(), enc.value(QStringLiteral("height")).toInt(), p.resolution);
    const QJsonObject reg = (http()->*p.reg)();
    qDebug() << p.regTag << KyLogMask::safe(reg);
    for (const auto &field : p.account)
        field.second->setText(reg.value(QLatin1String(field.first)).toString());
}

// Posts base, encoder and account as three separate sets. The setters return nothing, so a set
// that fails does not hold back the next one here.
void KyAActivitySetting::saveProtocol(const Protocol &p)
{
    QJsonObject base{{QStringLiteral("port"), number(p.port)},
        {QStringLiteral("register"), flag(p.registerBox->isChecked())},
        {QStringLiteral("autoanswer"), flag(p.autoAnswer->isChecked())}};
    if (&p == m_sip.get()) {
        // The transport items carry no item data, so their text "UDP" or "TCP" is what gets
        // posted.
        base.insert(QStringLiteral("protocol"), ui->protocolCb->currentText());
        base.insert(QStringLiteral("localName"), ui->sNameLe->text());
    }
    (http()->*p.setBase)(base);
    KyCoreIPC::instance()->setH323AutoAnswer(p.autoAnswer->isChecked());
    // Goes by position, not by text: position 2 posts 640 and 360, and no selection posts 1920 and
    // 1080.
    const QSize size = resolutionAt(p.resolution->currentIndex());
    (http()->*p.setEnc)({{QStringLiteral("bitrate"), number(p.bitrate)}, {QStringLiteral("width"), size.width()},
        {QStringLiteral("height"), size.height()}});
    QJsonObject reg;
    for (const auto &field : p.account)
        reg.insert(QLatin1String(field.first), field.second->text());
    (http()->*p.setReg)(reg);
}

// The dialog lives only for this call, so the answer has to be in hand when confirmed returns. A
// false result leaves the saved crossmode untouched.
bool KyAActivitySetting::askReboot()
{
    KyPageBlockDialog dialog(this);
    dialog.setText(tr("Switching protocols requires a reboot of the device, is it a reboot?"), QString());
    dialog.setButtonText(tr("cancel"), tr("OK"));
    return KyMasked::confirmed(&dialog);
}

// Connected by name from setupUi, so renaming this slot or the button's object name breaks the
// link without a compile error.
void KyAActivitySetting::on_saveBtn_clicked()
{
    KySettingForms::save([this] {
        // Goes by the page on view rather than by the combo, because the combo may have no
        // selection while a page is still shown.
        switch (ui->stackedWidget->currentIndex()) {
        case 0:
            // One post per stream, told apart by the same id that initData reads back.
            for (const char *id : {"speaker", "listener"}) {
                QComboBox *res = qstrcmp(id, "speaker") == 0 ? ui->speakerResCmb : ui->listenerResCmb;
                QLineEdit *rate = qstrcmp(id, "speaker") == 0 ? ui->speakerBitrateLe : ui->listenerBitrateLe;
                const QSize size = resolutionAt(res->currentIndex());
                http()->setCrossVenc(
                    {{QStringLiteral("id"), QLatin1String(id)}, {QStringLiteral("width"), size.width()},
                        {QStringLiteral("height"), size.height()}, {QStringLiteral("bitrate"), number(rate)}});
            }
            break;
        case 1:
            saveProtocol(h323());
            break;
        default:
            saveProtocol(sip());
            break;
        }
        // The page's values have been posted by now, so declining the reboot drops just the change
        // of protocol.
        const QString saved = savedMode();
        const QString chosen = ui->protocolCmb->currentData().toString();
        qDebug() << "KyAActivitySetting::on_saveBtn_clicked" << saved << chosen;
        // Nothing chosen (an unknown mode on the appliance) is no reason to switch.
        if (chosen.isEmpty() || chosen == saved || !askReboot())
            return;
        http()->setCrossGlobal({{QStringLiteral("crossmode"), chosen}});
        Q_EMIT KyController::instance()->sgnlShowRebootDialog(false, true);
    });
}

// Shows the account fields in step with the box. loadProtocol sets the same visibility itself for
// the case where the state does not change.
void KyAActivitySetting::on_HRegisterChb_stateChanged(int state)
{
    ui->widget_3->setVisible(state == Qt::Checked);
}

void KyAActivitySetting::on_SRegisterChb_stateChanged(int state)
{
    ui->widget_4->setVisible(state == Qt::Checked);
}

// The positions mirror the resolutions list in the form's source; reordering or extending that
// list means changing this switch as well.
QSize KyAActivitySetting::resolutionAt(int position)
{
    switch (position) {
    case 1:
        return {1280, 720};
    case 2:
        return {640, 360};
    default:
        return {1920, 1080};
    }
}

// Looks for the exact item text, so 1280 and 720 search for "1280*720". A size not in the list,
// such as "0*0" from an empty reply, leaves the selection alone.
void KyAActivitySetting::selectResolution(int width, int height, QComboBox *box)
{
    const int index = box->findText(QStringLiteral("%1*%2").arg(width).arg(height));
    if (index >= 0)
        box->setCurrentIndex(index);
}

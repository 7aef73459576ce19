/*
 * Drives the audio page: fills it from the core, reshapes it to the connected device and sends the
 * choices back. updateDeviceLayout() decides which pages and boxes are visible, and Save relies on
 * that visibility to tell which ports exist, so the layout comes before any routing is sent. Boxes
 * and wire keys meet through dynamic properties set by the form: "name" for main-board ports,
 * "type" for those of the module. The two volumes go to the core as soon as a slider is released,
 * while noise reduction and routing wait for Save.
 */
#include "audio/KyAudioSetting2.h"

#include "audio/KyAudioSetting2Form.h"
#include "audio/KyAudioSoundWaveWgt.h"
#include "controls/KyElementSlider.h"
#include "core/KyCoreIPC.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"

#include "KyLogMask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Noise-reduction levels: the wire value and the text (shared context).
struct AncLevel
{
    const char *wire;
    const char *text;
};
// The texts are merely marked here; initWidgets() translates them at run time in the same
// "QObject" context, and the order is that of the list.
constexpr AncLevel ancLevels[] = {
    {"none", QT_TRANSLATE_NOOP("QObject", "close")},
    {"low", QT_TRANSLATE_NOOP("QObject", "low")},
    {"moderate", QT_TRANSLATE_NOOP("QObject", "moderate")},
    {"high", QT_TRANSLATE_NOOP("QObject", "high")},
    {"veryhigh", QT_TRANSLATE_NOOP("QObject", "veryhigh")},
};

QList<QCheckBox *> childBoxes(const QWidget *page)
{
    return page->findChildren<QCheckBox *>();
}

template<typename T> QList<QAbstractButton *> buttons(const QList<T *> &boxes)
{
    QList<QAbstractButton *> list;
    for (T *box : boxes)
        list.append(box);
    return list;
}

} // namespace

KyAudioSetting2::KyAudioSetting2(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyAudioSetting2Form>())
{
    ui->setupUi(this);
    initWidgets();
    initConnections();
    m_waveTimer = new QTimer(this);
    m_waveTimer->setInterval(waveTickMs);
    // Coarse timers may be off by about 5 percent. The tick has to stay close to 10 ms, since 160
    // samples a tick and 100 ticks a second make up the 16000 samples of one second.
    m_waveTimer->setTimerType(Qt::PreciseTimer);
    connect(m_waveTimer, &QTimer::timeout, this, &KyAudioSetting2::onUpdateWave);
    m_history.clear();
    ui->wdWave->setData(m_history);
}

KyAudioSetting2::~KyAudioSetting2() = default;

void KyAudioSetting2::initWidgets()
{
    ui->soundOutSlider->setRange(0, 100);
    ui->soundOutSlider->setValueUnlessPressed(0);
    ui->soundInSlider->setRange(0, 100);
    ui->soundInSlider->setValueUnlessPressed(0);
    // The output label shows twice the slider value (100 reads 200 %). A plain tap emits no
    // move, so the labels follow the release too.
    auto outLabel = [this](int v) { ui->lbSoundOutVol->setText(QStringLiteral("%1%").arg(2 * v)); };
    auto inLabel = [this](int v) { ui->lbSoundInVol->setText(QStringLiteral("%1%").arg(v)); };
    connect(ui->soundOutSlider, &KyElementSlider::sigSMoveValueChange, this, outLabel);
    // Dragging changes just the label; the core hears of the volume on release. It gets the slider
    // value, not the doubled one: at 60 the label reads 120% and 60 is sent.
    connect(ui->soundOutSlider, &KyElementSlider::sigSReleaseValueChange, this, [outLabel](int v) {
        outLabel(v);
        KyCoreIPC::instance()->setSoundOutVolume(v);
    });
    connect(ui->soundInSlider, &KyElementSlider::sigSMoveValueChange, this, inLabel);
    connect(ui->soundInSlider, &KyElementSlider::sigSReleaseValueChange, this, [inLabel](int v) {
        inLabel(v);
        KyCoreIPC::instance()->setSoundInVolume(v);
    });
    ui->barDB->setRange(0, 100);
    ui->barDB->setValue(0);
    ui->wdWave->setSuggestedRange(suggestedLower, suggestedUpper);
    KySettingForms::preparePopup(ui->cb35AncLevel);
    KySettingForms::preparePopup(ui->cbOutCheck);
    for (const AncLevel &level : ancLevels)
        ui->cb35AncLevel->addItem(QIcon(), QObject::tr(level.text), QLatin1String(level.wire));
    ui->wdInSet->hide();
    ui->wdOutSet->hide();
}

void KyAudioSetting2::initConnections()
{
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlSoundPairStateChanged, this, &KyAudioSetting2::onPairStateChanged);
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlSoundInPCM, this, &KyAudioSetting2::slotSoundInPCM);
    connect(KyController::instance(), &KyController::sgnlDeviceInfoChanged, this,
        [this](const QJsonObject &) { updateDeviceLayout(); });
    // Rules for the user's own clicks only; a refresh sets the boxes without them.
    for (size_t i = 1; i < ui->moduleInputs.size(); ++i) {
        // Row 0 is left out because it has two sources and no echo box, so in.echo is valid in
        // this loop. The struct of pointers is copied into the lambda, which therefore does not
        // depend on the loop variable.
        const KyAudioModuleInput &in = ui->moduleInputs[i];
        connect(in.source, &QCheckBox::clicked, this, [in](bool checked) {
            in.ctrl->setEnabled(checked);
            // An input that is off must not keep echo or amplification, or Save would still send
            // them as on.
            if (!checked) {
                in.echo->setChecked(false);
                in.amp->setChecked(false);
            }
        });
    }
    const KyAudioModuleInput &mics = ui->moduleInputs[0];
    // The state is already updated when clicked arrives, so both boxes can be read. Turning MIC1
    // off with MIC2 still on leaves the strip enabled and its switch as it was.
    auto micClicked = [mics] {
        const bool any = mics.source->isChecked() || mics.source2->isChecked();
        mics.ctrl->setEnabled(any);
        if (!any)
            mics.amp->setChecked(false);
    };
    connect(mics.source, &QCheckBox::clicked, this, micClicked);
    connect(mics.source2, &QCheckBox::clicked, this, micClicked);
}

void KyAudioSetting2::updateDeviceLayout()
{
    m_layoutKnown = true;
    ui->wdInSet->show();
    ui->wdOutSet->show();
    const DeviceType type = KyController::instance()->deviceType();
    const QJsonObject info = KyController::instance()->deviceInfo();
    // A missing key reads as 0. For audioType that means a module of the first variant, since it
    // is -1 that stands for no module.
    const int audioType = info.value(QStringLiteral("audioType")).toInt();
    const int hardType = info.value(QStringLiteral("hardType")).toInt();
    // Each run refills the test list, module outputs first and then those of the board; without
    // this the entries would double.
    ui->cbOutCheck->clear();

    const bool module = audioType != -1;
    ui->wdInSetYM->setVisible(module);
    ui->swOutSetYM->setVisible(module);
    if (module) {
        // Rows 0-2 belong to the first module variant, 3-7 to variant 3; the wireless mic to both.
        for (size_t i = 0; i < ui->moduleInputs.size(); ++i) {
            // With audioType 3, row 2 gives false == true and is hidden while row 5 is shown; with
            // 0 it is the other way round. Row 8 shows in both cases.
            const bool variant3 = i >= 3 && i <= 7;
            ui->moduleInputs[i].row->setVisible(i == 8 || variant3 == (audioType == 3));
        }
        QWidget *outPage = audioType == 3 ? ui->pageOutYMDabrune : ui->pageOutYM;
        ui->swOutSetYM->setCurrentWidget(outPage);
        fillTestOutputs(outPage, ui->cbOutCheck);
    }

    const bool board = type != Device_Morvel;
    ui->swInSetBoard->setVisible(board);
    // Hiding this row also keeps Save from sending a noise reduction level, because Save tests its
    // visibility.
    ui->wd35Denoise->setVisible(board);
    ui->swOutSetBoard->setVisible(board);
    switch (type) {
    case Device_Varosek:
        ui->swInSetBoard->setCurrentWidget(ui->pageInVarosek);
        ui->swOutSetBoard->setCurrentWidget(ui->pageOutVarosek);
        fillTestOutputs(ui->pageOutVarosek, ui->cbOutCheck);
        break;
    case Device_Dabrune:
        ui->swInSetBoard->setCurrentWidget(ui->pageInDabrune);
        ui->swOutSetBoard->setCurrentWidget(ui->pageOutDabrune);
        fillTestOutputs(ui->pageOutDabrune, ui->cbOutCheck);
        break;
    case Device_Morvel:
        break;
    default:
        ui->swInSetBoard->setCurrentWidget(ui->pageInTolmera);
        ui->swOutSetBoard->setCurrentWidget(ui->pageOutTolmera);
        // The combined box and the separate LINE box carry the same port name, so the two hardType
        // tests keep them from showing together. A value other than 1 or 2 shows neither kind.
        ui->cbTIn35Line->setVisible(hardType == 1);
        ui->cbTOut35Line->setVisible(hardType == 1);
        for (QCheckBox *box : {ui->cbTIn35, ui->cbTInLine, ui->cbTOut35, ui->cbTOutLine})
            box->setVisible(hardType == 2);
        // fillTestOutputs() looks at need_add, not at visibility, so the flags must be set before
        // the call. With hardType 2 the two separate outputs are listed and the combined one is
        // left out.
        ui->cbTOut35Line->setProperty("need_add", hardType == 1);
        ui->cbTOut35->setProperty("need_add", hardType == 2);
        ui->cbTOutLine->setProperty("need_add", hardType == 2);
        fillTestOutputs(ui->pageOutTolmera, ui->cbOutCheck);
        break;
    }
}

void KyAudioSetting2::initData()
{
    KyCoreIPC *ipc = KyCoreIPC::instance();
    const int in = ipc->soundInVolume();
    ui->soundInSlider->setMinimum(ipc->minInVolume());
    ui->soundInSlider->setMaximum(ipc->maxInVolume());
    ui->soundInSlider->setValueUnlessPressed(in);
    ui->lbSoundInVol->setText(QStringLiteral("%1%").arg(in));
    const int out = ipc->soundOutVolume();
    ui->soundOutSlider->setValueUnlessPressed(out);
    ui->lbSoundOutVol->setText(QStringLiteral("%1%").arg(2 * out));

    const QJsonObject inState = ipc->soundAnc();
    const QJsonObject outState = ipc->soundOutList();
    qDebug() << "in:" << KyLogMask::safe(inState) << "out:" << KyLogMask::safe(outState);
    // findData() gives -1 for a missing or unknown level, and the current choice then stays.
    const int anc = ui->cb35AncLevel->findData(inState.value(QStringLiteral("35Anc")).toVariant().toString());
    if (anc >= 0)
        ui->cb35AncLevel->setCurrentIndex(anc);

    // Boxes that share a port name, such as LINE-IN and 3.5MM/LINE-IN, take the same state; a key
    // absent from the object unchecks its box.
    checkButtonsByName(buttons(ui->boardInputs), inState);
    checkButtonsByName(buttons(ui->boardOutputs), outState);
    checkButtonsByType(moduleInputBoxes(), inState);
    checkButtonsByType(moduleOutputBoxes(), outState);
    // setChecked() emits no clicked, so the strips must be enabled here by the same rule as in
    // initConnections().
    for (const KyAudioModuleInput &row : ui->moduleInputs) {
        bool on = inState.value(row.source->property("type").toString()).toBool();
        if (row.source2)
            on = on || inState.value(row.source2->property("type").toString()).toBool();
        row.ctrl->setEnabled(on);
    }
}

void KyAudioSetting2::on_saveBtn_clicked()
{
    KySettingForms::save([this] {
        KyCoreIPC *ipc = KyCoreIPC::instance();
        if (ui->wd35Denoise->isVisibleTo(this))
            ipc->setSoundAnc(ui->cb35AncLevel->currentData().toString());
        // Before the appliance has told us its ports nothing here reflects them: sending would
        // switch every input and output off.
        if (!m_layoutKnown)
            return;
        // A stacked widget hides all pages but the current one, so at most one page matches. On a
        // device without board ports none does and the list stays empty.
        QStringList inputs;
        for (QWidget *page : {ui->pageInTolmera, ui->pageInVarosek, ui->pageInDabrune}) {
            if (page->isVisibleTo(this)) {
                inputs = checkedNames(page);
                break;
            }
        }
        // The last page is also the fallback when no board page shows; its boxes then fail the
        // visibility test in checkedNames() and the output list is empty.
        QWidget *outPage = ui->pageOutTolmera->isVisibleTo(this) ? ui->pageOutTolmera
            : ui->pageOutVarosek->isVisibleTo(this)              ? ui->pageOutVarosek
                                                                 : ui->pageOutDabrune;
        ipc->setSoundParamCore(inputs, checkedNames(outPage));
        ipc->setSoundParamYM(buttonStates(moduleInputBoxes()), buttonStates(moduleOutputBoxes()));
    });
}

QList<QAbstractButton *> KyAudioSetting2::moduleInputBoxes() const
{
    QList<QAbstractButton *> list;
    for (const KyAudioModuleInput &row : ui->moduleInputs) {
        for (QCheckBox *box : {row.source, row.source2, row.echo, row.amp}) {
            if (box)
                list.append(box);
        }
    }
    return list;
}

QList<QAbstractButton *> KyAudioSetting2::moduleOutputBoxes() const
{
    return buttons(ui->moduleOutputs);
}

void KyAudioSetting2::checkButtonsByName(const QList<QAbstractButton *> &buttons, const QJsonObject &object)
{
    for (QAbstractButton *b : buttons)
        b->setChecked(object.value(b->property("name").toString()).toBool());
}

void KyAudioSetting2::checkButtonsByType(const QList<QAbstractButton *> &buttons, const QJsonObject &object)
{
    for (QAbstractButton *b : buttons)
        b->setChecked(object.value(b->property("type").toString()).toBool());
}

// Visibility is tested up to the window, so a box counts as absent when its page, or the audio
// page itself, is hidden.
QStringList KyAudioSetting2::checkedNames(const QWidget *page)
{
    QStringList names;
    for (QCheckBox *box : childBoxes(page)) {
        if (box->isVisibleTo(page->window()) && box->isChecked())
            names.append(box->property("name").toString());
    }
    return names;
}

// Hidden boxes are sent as false rather than left out, so the rows of the other module variant are
// switched off on Save.
QJsonObject KyAudioSetting2::buttonStates(const QList<QAbstractButton *> &buttons)
{
    QJsonObject states;
    for (QAbstractButton *b : buttons)
        states.insert(b->property("type").toString(), b->isVisibleTo(b->window()) && b->isChecked());
    return states;
}

// Appends without clearing, so module and board outputs can be collected in turn. A box without
// the need_add property is listed.
void KyAudioSetting2::fillTestOutputs(const QWidget *page, QComboBox *combo)
{
    for (QCheckBox *box : childBoxes(page)) {
        const QVariant needAdd = box->property("need_add");
        if (!needAdd.isValid() || needAdd.toBool())
            combo->addItem(QIcon(), box->text(), box->property("name"));
    }
}

/*
 * Loads the recording and live stream settings into one form and writes them back on Save.
 * requestSettings() asks for both sets, and the answers arrive as signals that fill the controls;
 * the public live presets come from the controller by a signal of their own. Key frame intervals
 * are shown in seconds but exchanged in frames, so each conversion needs the frame rate that
 * belongs to it. Two values live in dynamic properties: the last received recording resolution on
 * its box, and each live stream's frame rate on its interval box. Help texts share one popup that
 * is built at first use.
 */
#include "record/KyLiveRecordSetting.h"

#include "data/KySettingHTTP.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"
#include "record/KyLiveRecordSettingForm.h"
#include "theme/KyTheme.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Both ends are allowed. The message in on_saveBtn_clicked() spells out the same numbers, so a
// changed limit has to be changed there and in its translations too.
constexpr int recordBitrateMin = 1000;
constexpr int recordBitrateMax = 40000;
constexpr int liveBitrateMin = 500;
constexpr int liveBitrateMax = 6000;
// This item is in the six-channel resolution box only while automatic is on; checkRes() adds and
// removes it.
const QString uhd = QStringLiteral("3840x2160");

// The text is what the box shows and also what recordObject() compares to find the width and
// height.
struct Resolution
{
    const char *text;
    int width;
    int height;
};
// The composite recording's list; what each item sends is read from this one table.
constexpr Resolution compositeResolutions[] = {{"3840x2160", 3840, 2160}, {"1920x1080", 1920, 1080},
    {"1280x720", 1280, 720}, {"960x540", 960, 540}, {"720x480", 720, 480}, {"352x288", 352, 288}};

int fpsOrDefault(int fps)
{
    // Replaces a missing or zero rate, which would otherwise be a divisor of zero in
    // intervalText().
    return fps > 0 ? fps : KyLiveRecordSetting::defaultFps;
}
QString resolutionText(int width, int height)
{
    // 1280 and 720 give "1280x720", the exact spelling of the list items, as the searches need it.
    return QStringLiteral("%1x%2").arg(width).arg(height);
}
// Selects the item with exactly this text; without one the box keeps its selection.
void selectText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}
} // namespace

KyLiveRecordSetting::KyLiveRecordSetting(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<KyLiveRecordSettingForm>())
{
    ui->setupUi(this);
    initUi();
    connect(KySettingHTTP::instance(), &KySettingHTTP::sigRecordData, this, &KyLiveRecordSetting::slotRecordData);
    connect(KySettingHTTP::instance(), &KySettingHTTP::sigGetLive, this, &KyLiveRecordSetting::slotGetLive);
    connect(
        KyController::instance(), &KyController::sgnlPublicLiveArgsChanged, this, &KyLiveRecordSetting::initPublicLive);
}

KyLiveRecordSetting::~KyLiveRecordSetting()
{
    // The popup is created without a parent, so nothing else deletes it. Before the first help it
    // is null, which delete accepts.
    delete m_helpWidget;
}

void KyLiveRecordSetting::initUi()
{
    for (const Resolution &r : compositeResolutions)
        ui->mainResCmb->addItem(QLatin1String(r.text));
    // The order of this list and the next one is fixed: resolutionFromComboBox() goes by index, 0
    // for 1920x1080 and 1 for 1280x720.
    ui->resCmb->addItems({QStringLiteral("1920x1080"), QStringLiteral("1280x720")});
    ui->liveResCmb->addItems({QStringLiteral("1920x1080"), QStringLiteral("1280x720")});
    ui->subLiveResCmb->addItem(QStringLiteral("1280x720"));
}

void KyLiveRecordSetting::requestSettings()
{
    // The answers come back through sigRecordData and sigGetLive to slotRecordData() and
    // slotGetLive().
    KySettingHTTP::instance()->getRecordData();
    KySettingHTTP::instance()->getLiveAllInfo();
}

// 50 frames at 25 fps give "2" and 30 give "1.2". Below one second there is one decimal, so 13
// frames (0.52 s) give "0.5", a text that can match a list item.
QString KyLiveRecordSetting::intervalText(int frames, int fps)
{
    const double seconds = double(frames) / fpsOrDefault(fps);
    return seconds < 1 ? QString::number(seconds, 'f', 1) : QString::number(seconds, 'g', 6);
}

// The way back from intervalText(): "0.5" at 25 fps is 12.5, which qRound takes up to 13. Text
// that is no number counts as 0 frames.
int KyLiveRecordSetting::intervalFrames(const QString &seconds, int fps)
{
    // 0.5 s at 25 fps is 12.5 frames; the appliance takes whole frames only.
    return qRound(seconds.toDouble() * fpsOrDefault(fps));
}

// Any index but 0 to 2, such as -1 for no selection, leaves width and height alone, so callers set
// 1920x1080 beforehand.
void KyLiveRecordSetting::resolutionFromComboBox(int &width, int &height, const QComboBox *box)
{
    switch (box->currentIndex()) {
    case 0:
        width = 1920, height = 1080;
        break;
    case 1:
        width = 1280, height = 720;
        break;
    case 2:
        width = 640, height = 360;
        break;
    default:
        break;
    }
}

QString KyLiveRecordSetting::encTypeFromComboBox(const QComboBox *box)
{
    // Any text other than "H.264" is sent as h265.
    return box->currentText() == QLatin1String("H.264") ? QStringLiteral("h264") : QStringLiteral("h265");
}

void KyLiveRecordSetting::setEncTypeToComboBox(const QString &type, QComboBox *box)
{
    // The letter case of the type does not matter. Everything that is not h264, an empty type
    // included, selects H.265.
    selectText(box, type.toUpper() == QLatin1String("H264") ? QStringLiteral("H.264") : QStringLiteral("H.265"));
}

void KyLiveRecordSetting::setRecordResolution(int width, int height)
{
    const int index = ui->resCmb->findText(resolutionText(width, height), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A size that is not in the list changes neither the selection nor the remembered index.
    if (index < 0)
        return;
    // Remembered even in automatic mode, where the box has to keep showing 3840x2160; checkRes()
    // returns to this index once automatic is off.
    ui->resCmb->setProperty("current", index);
    if (!ui->autoBtn->isChecked())
        ui->resCmb->setCurrentIndex(index);
}

void KyLiveRecordSetting::setResourceControlsEnabled(bool enabled)
{
    // These six belong to the six-channel recording, which automatic mode takes over. The
    // composite and live controls stay usable.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->resCmb, ui->bitrateSb, ui->fpsCmb, ui->enctypeCmb, ui->avformatCmb, ui->GOPCmb})
        w->setEnabled(enabled);
}

void KyLiveRecordSetting::slotRecordData(const QJsonObject &json)
{
    const QString avformat = json.value("avformat").toString();
    const int bitrate = json.value("bitrate").toInt();
    const QString enctype = json.value("enctype").toString();
    const int fps = json.value("fps").toInt();
    const int goplen = json.value("goplen").toInt();
    const bool autouse = json.value("autouse").toBool();

    // setChecked() does not emit clicked(), so on_autoBtn_clicked() does not run; its two steps
    // are done here by hand.
    ui->autoBtn->setChecked(autouse);
    // Brings the list into the new mode before a resolution is searched in it.
    checkRes();
    setRecordResolution(json.value("width").toInt(), json.value("height").toInt());
    selectText(ui->fpsCmb, QString::number(fps));
    selectText(ui->avformatCmb, avformat.toUpper());
    ui->bitrateSb->setValue(bitrate);
    setEncTypeToComboBox(enctype, ui->enctypeCmb);
    // The interval needs the rate from the same record: a goplen of 50 is 2 s at 25 fps but 1 s at
    // 50 fps.
    selectText(ui->GOPCmb, intervalText(goplen, fps));
    // Run again now that the received resolution has been remembered, so the selection agrees with
    // it and with the mode.
    checkRes();
    setResourceControlsEnabled(!autouse);

    // The main_ keys describe the composite recording, which has its own rate and does not depend
    // on automatic mode.
    const int mainFps = json.value("main_fps").toInt();
    selectText(ui->mainResCmb, resolutionText(json.value("main_width").toInt(), json.value("main_height").toInt()));
    selectText(ui->MainFpsCmb, QString::number(mainFps));
    selectText(ui->mainAvformatCmb, json.value("main_avformat").toString().toUpper());
    ui->mainBitrateSb->setValue(json.value("main_bitrate").toInt());
    setEncTypeToComboBox(json.value("main_enctype").toString(), ui->mainEnctypeCmb);
    selectText(ui->mainGOPCmb, intervalText(json.value("main_goplen").toInt(), mainFps));
}

void KyLiveRecordSetting::slotGetLive(const QJsonObject &json)
{
    qInfo() << "KyLiveRecordSetting::slotGetLive" << json;
    for (const QJsonValue &value : json.value("data").toArray()) {
        const QJsonObject stream = value.toObject();
        const QString name = stream.value("name").toString();
        QSpinBox *bitrate = nullptr;
        QComboBox *res = nullptr;
        QComboBox *gop = nullptr;
        // The stream's name picks the set of controls; an entry with another name is skipped.
        if (name == QLatin1String("main")) {
            bitrate = ui->liveBitrateSb, res = ui->liveResCmb, gop = ui->LiveGOPCmb;
        } else if (name == QLatin1String("sub0")) {
            bitrate = ui->subLiveBitrateSb, res = ui->subLiveResCmb, gop = ui->subLiveGOPCmb;
        } else {
            continue;
        }
        const int fps = fpsOrDefault(stream.value("fps").toInt());
        bitrate->setValue(stream.value("bitrate").toInt());
        selectText(res, resolutionText(stream.value("w").toInt(), stream.value("h").toInt()));
        selectText(gop, intervalText(stream.value("gop").toInt(), fps));
        // The rate is kept with the interval box because Save needs it to turn the chosen seconds
        // back into frames. Until a stream has arrived the property is unset, reads as 0 and leads
        // to the default rate.
        gop->setProperty("fps", fps);
    }
}

void KyLiveRecordSetting::initPublicLive()
{
    // The list is rebuilt from scratch on every change, so a selection not yet saved gives way to
    // the preset marked as default.
    ui->cbPublicLive->clear();
    QString chosen;
    for (const QJsonValue &value : KyController::instance()->publicLiveArgs()) {
        const QJsonObject preset = value.toObject();
        const QString text = preset.value("resolutionInfo").toString();
        // The text serves as label and as data; Save sends the data.
        ui->cbPublicLive->addItem(text, text);
        // With several presets marked, the last one wins. With none, the box stays on the first
        // item, which Qt selects when an empty box gets its first entry.
        if (preset.value("defaultState").toInt() == 1)
            chosen = text;
    }
    selectText(ui->cbPublicLive, chosen);
}

void KyLiveRecordSetting::on_autoBtn_clicked(bool checked)
{
    // The button already has its new state when clicked() arrives, so checkRes() can read it from
    // the button.
    checkRes();
    setResourceControlsEnabled(!checked);
}

// Fits the resolution box to the state of the automatic button: on, it adds and selects 3840x2160;
// off, it removes that item and goes back to the remembered resolution.
void KyLiveRecordSetting::checkRes()
{
    if (ui->autoBtn->isChecked()) {
        ui->resCmb->addItem(uhd);
        ui->resCmb->setCurrentIndex(ui->resCmb->findText(uhd));
        qInfo() << "KyLiveRecordSetting::checkRes add";
        return;
    }
    // Each call in automatic mode adds an entry, so there can be several to remove. Going from the
    // end keeps the indexes still to be visited valid.
    for (int i = ui->resCmb->count() - 1; i >= 0; --i) {
        if (ui->resCmb->itemText(i) == uhd)
            ui->resCmb->removeItem(i);
    }
    // The index comes from setRecordResolution(). Before any record has arrived the property is
    // unset and reads as 0, the first item.
    ui->resCmb->setCurrentIndex(ui->resCmb->property("current").toInt());
}

bool KyLiveRecordSetting::bitratesValid() const
{
    struct Check
    {
        const QSpinBox *box;
        int min;
        int max;
    };
    // Pairs each of the four bitrate boxes with its range: the two recordings share one, the two
    // live streams the other.
    const Check checks[] = {{ui->bitrateSb, recordBitrateMin, recordBitrateMax},
        {ui->mainBitrateSb, recordBitrateMin, recordBitrateMax}, {ui->liveBitrateSb, liveBitrateMin, liveBitrateMax},
        {ui->subLiveBitrateSb, liveBitrateMin, liveBitrateMax}};
    for (const Check &c : checks) {
        // Both limits pass: 1000 is fine for a recording and 999 is not.
        if (c.box->value() < c.min || c.box->value() > c.max)
            return false;
    }
    return true;
}

// Writes the keys that slotRecordData() reads, plain for the six channels and with main_ for the
// composite recording.
QJsonObject KyLiveRecordSetting::recordObject() const
{
    QJsonObject data;
    const int fps = ui->fpsCmb->currentText().toInt();
    data.insert("avformat", ui->avformatCmb->currentText().toLower());
    data.insert("bitrate", ui->bitrateSb->value());
    data.insert("enctype", encTypeFromComboBox(ui->enctypeCmb));
    data.insert("fps", fps);
    data.insert("goplen", intervalFrames(ui->GOPCmb->currentText(), fps));
    // Goes out as the text "true" or "false", not as a JSON boolean.
    data.insert("autouse", ui->autoBtn->isChecked() ? "true" : "false");
    int width = 1920;
    int height = 1080;
    // In automatic mode the selected item is the added 3840x2160, whose index 2 would be read as
    // 640x360. The box is therefore not consulted and 1920x1080 is sent.
    if (!ui->autoBtn->isChecked())
        resolutionFromComboBox(width, height, ui->resCmb);
    data.insert("width", width);
    data.insert("height", height);

    const int mainFps = ui->MainFpsCmb->currentText().toInt();
    data.insert("main_avformat", ui->mainAvformatCmb->currentText().toLower());
    data.insert("main_bitrate", ui->mainBitrateSb->value());
    data.insert("main_enctype", encTypeFromComboBox(ui->mainEnctypeCmb));
    data.insert("main_fps", mainFps);
    data.insert("main_goplen", intervalFrames(ui->mainGOPCmb->currentText(), mainFps));
    // The size comes from the table entry with the selected text; without a match neither
    // main_width nor main_height is in the record.
    for (const Resolution &r : compositeResolutions) {
        if (ui->mainResCmb->currentText() == QLatin1String(r.text)) {
            data.insert("main_width", r.width);
            data.insert("main_height", r.height);
        }
    }
    return data;
}

void KyLiveRecordSetting::on_saveBtn_clicked()
{
    // Checked before anything is built, so one bitrate out of range holds back all the settings.
    if (!bitratesValid()) {
        KyController::instance()->showToast(tr("record bitrate 1000-40000,live bitrate 500-6000"), false);
        return;
    }
    const QJsonObject record = recordObject();
    int width = 1920;
    int height = 1080;
    resolutionFromComboBox(width, height, ui->liveResCmb);
    // The frame count uses the rate stored on the box by slotGetLive(), not that of a recording.
    const QJsonObject main{{"name", "main"}, {"w", width}, {"h", height}, {"bitrate", ui->liveBitrateSb->value()},
        {"gop", intervalFrames(ui->LiveGOPCmb->currentText(), ui->LiveGOPCmb->property("fps").toInt())}};
    // The size is constant because the box for this stream offers 1280x720 only.
    const QJsonObject sub{{"name", "sub0"}, {"w", 1280}, {"h", 720}, {"bitrate", ui->subLiveBitrateSb->value()},
        {"gop", intervalFrames(ui->subLiveGOPCmb->currentText(), ui->subLiveGOPCmb->property("fps").toInt())}};
    const QString preset = ui->cbPublicLive->currentData().toString();
    // Offline the lambda is not run, so none of the four commands goes out. Capturing by reference
    // works because save() calls it before returning.
    KySettingForms::save([&] {
        qInfo() << "on_saveBtn_clicked" << record;
        KySettingHTTP::instance()->setRecordData(record);
        KySettingHTTP::instance()->setLive(main);
        KySettingHTTP::instance()->setLive(sub);
        KyController::instance()->setPublicLiveArg(preset);
    });
}

void KyLiveRecordSetting::on_helpBtn_clicked()
{
    // The macro only marks the text for the translation tools; showHelp() translates it at each
    // call, so the language in use at that moment applies. The last argument is the popup's
    // height.
    showHelp(ui->helpBtn, ":/KySetting/images/help_content.svg",
        QT_TRANSLATE_NOOP("QObject", "Composite screen recording configuration"), 52);
}

void KyLiveRecordSetting::on_helpBtn1_clicked()
{
    showHelp(ui->helpBtn1, ":/KySetting/images/help_content1.svg",
        QT_TRANSLATE_NOOP("QObject", "Six resource screen recording settings"), 58);
}

void KyLiveRecordSetting::showHelp(QWidget *button, const char *background, const char *text, int height)
{
    // Built on the first request and then reused by both help buttons; only background, text, size
    // and place change per call.
    if (!m_helpWidget) {
        // As a Qt::Popup it closes when the user presses outside it.
        m_helpWidget = new QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        m_helpWidget->setAttribute(Qt::WA_TranslucentBackground);
        auto *outer = new QVBoxLayout(m_helpWidget);
        outer->setContentsMargins(0, 0, 0, 0);
        m_helpBackWidget = new QWidget;
        m_helpBackWidget->setObjectName(QStringLiteral("helpBackWidget"));
        m_helpBackWidget->setAttribute(Qt::WA_StyledBackground);
        outer->addWidget(m_helpBackWidget);
        auto *inner = new QVBoxLayout(m_helpBackWidget);
        inner->setContentsMargins(0, 0, 0, 0);
        m_helpLabel = new QLabel;
        m_helpLabel->setStyleSheet(Theme::sheet(u"font-size: 20px;color: @TextHelp;border:0px;"));
        m_helpLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_helpLabel->setAlignment(Qt::AlignCenter);
        inner->addWidget(m_helpLabel);
    }
    m_helpBackWidget->setStyleSheet(
        QStringLiteral("#helpBackWidget{border-image: url(%1);border:0px;}").arg(QLatin1String(background)));
    m_helpLabel->setText(QCoreApplication::translate("QObject", text));
    // The label has to take the size of the new text first, because its width sets the width of
    // the popup.
    m_helpLabel->adjustSize();
    qInfo() << "----------------->" << m_helpLabel->width();
    m_helpWidget->setFixedSize(m_helpLabel->width() + 8, height);
    const QPoint at = button->mapToGlobal(QPoint(0, 0));
    // Centred over the button, with a gap of 6 above it. A button at 500, 300 with width 40 and a
    // popup of 308 by 52 give x = 500 + 20 - 154 = 366 and y = 300 - 52 - 6 = 242.
    m_helpWidget->move(at.x() + button->width() / 2 - m_helpWidget->width() / 2, at.y() - m_helpWidget->height() - 6);
    m_helpWidget->show();
}

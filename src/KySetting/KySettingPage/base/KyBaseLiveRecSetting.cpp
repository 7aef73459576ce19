/*
 * Drives the settings page for recording options and local live push, and sends both with one
 * Save. Server replies and controller state flow into the widgets through slotGetRecordGlobal,
 * updateLocalLive and updateSourceNames; recordGlobal and localLiveRows read the widgets back when
 * the user saves, so unsaved edits live only in the widgets. The duration box also carries its
 * last real choice as a property, which lets a cancelled custom entry be undone. updateSourceNames
 * has to fill the source boxes before updateLocalLive can select saved entries in them.
 */
#include "base/KyBaseLiveRecSetting.h"

#include "data/KySettingHTTP.h"
#include "dialogs/KyCustomValueDialog.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QRadioButton>
#include <QtDebug>

namespace {
// Property on the duration box: index of the last chosen entry that was a real length, not the
// "Custom" entry itself.
const char *const lastIndexProperty = "last_index";
const char *const customMarker = "custom_val";
// Runs parallel to types[] in updateSourceNames. The position is also the "index" that
// localLiveRows sends, so reordering changes which source a saved row selects.
const char *const sourceNames[] = {"viewpvs", "view0", "view1", "view2", "view3", "view4", "view5"};

QString greyField()
{
    return Theme::sheet(
        u"QLineEdit{background:@Field;border-radius:4px;font-size:20px;color:@TextMuted;padding-left:24px;}");
}
QString whiteField()
{
    return Theme::sheet(
        u"QLineEdit{background:@Field;border-radius:4px;font-size:20px;color:@Text;padding-left:24px;}");
}
} // namespace

// The box is filled and its last index set before initForm connects onDurationChosen, so adding
// the first item, which makes it current, does not run that handler.
KyBaseLiveRecSetting::KyBaseLiveRecSetting(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
    QComboBox *box = ui.fileTimeRecCmb;
    const int minutes[] = {45, 60, 90, 120, 150, 180, 240};
    for (int m : minutes)
        box->addItem(QString::number(m) + (m == 45 ? QObject::tr("min") : QObject::tr("Min")), m);
    // The unlimited length is the number -1, which setRecFileTime can match like a preset.
    // "Custom" carries a string instead, which tells it apart from every length.
    box->addItem(QObject::tr("Infinite time"), -1);
    box->addItem(QObject::tr("Custom"), QStringLiteral("custom"));
    box->setProperty(lastIndexProperty, 0);
    initForm();
    connect(KySettingHTTP::instance(), &KySettingHTTP::sigGetRecordGlobal, this,
        &KyBaseLiveRecSetting::slotGetRecordGlobal);
}

KyBaseLiveRecSetting::~KyBaseLiveRecSetting() = default;

// Hands out a reference to one shared function object, so assigning to it replaces the dialog for
// all instances. The default puts up the mask, blocks in exec, then takes the mask down; value is
// written even on cancel, so callers must check the result first.
std::function<bool(QWidget *, int, int &)> &KyBaseLiveRecSetting::customValueAsker()
{
    static std::function<bool(QWidget *, int, int &)> ask = [](QWidget *parent, int initial, int &value) {
        KyCustomValueDialog dialog(parent);
        dialog.setTitle(QObject::tr("Custom single file duration") + QObject::tr("Min"));
        dialog.setRange(customMinMinutes, customMaxMinutes, initial);
        KyController::instance()->showMaskLayer({}, &dialog, false);
        const bool ok = dialog.exec() == QDialog::Accepted;
        KyController::instance()->closeMaskLayer(false);
        value = dialog.value();
        return ok;
    };
    return ask;
}

void KyBaseLiveRecSetting::initForm()
{
    ui.pbLocalLive->setChecked(false);
    ui.wdLocalLive->hide();
    for (QLineEdit *field : ui.leLocalLiveUrl) {
        field->setStyleSheet(KyScaling::scaleStyleSheet(greyField()));
        // The field is its own context object, so the connection ends with it. Text set by code
        // changes the colour as well, because textChanged is not limited to typing.
        connect(field, &QLineEdit::textChanged, field, [field](const QString &text) {
            field->setStyleSheet(KyScaling::scaleStyleSheet(text.isEmpty() ? greyField() : whiteField()));
        });
    }
    connect(ui.fileTimeRecCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &KyBaseLiveRecSetting::onDurationChosen);
}

// Selects the entry for a length, trying the fixed entries first. Any other length goes into a
// single marked item, added once and rewritten later, so the list grows by at most one. For
// example 60 selects index 1, 200 appends "200Min" at index 9, and a later 300 rewrites index 9.
void KyBaseLiveRecSetting::setRecFileTime(int minutes)
{
    qDebug() << "KyBaseLiveRecSetting::setRecFileTime" << minutes;
    QComboBox *box = ui.fileTimeRecCmb;
    for (int i = 0; i < box->count(); ++i) {
        // The type test matters for 0: the string "custom" converts to 0 and would otherwise
        // match. The marked item is left out because its value is handled below.
        if (box->itemData(i, customRole).toString() != QLatin1String(customMarker)
            && box->itemData(i).type() != QVariant::String && box->itemData(i).toInt() == minutes) {
            box->setCurrentIndex(i);
            return;
        }
    }
    const QString text = QString::number(minutes) + QObject::tr("Min");
    int custom = -1;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i, customRole).toString() == QLatin1String(customMarker))
            custom = i;
    }
    if (custom < 0) {
        box->addItem(text, minutes);
        custom = box->count() - 1;
        box->setItemData(custom, QLatin1String(customMarker), customRole);
    } else {
        box->setItemText(custom, text);
        box->setItemData(custom, minutes);
    }
    // Signals stay on here so that onDurationChosen records this index as the last real choice.
    // That call ends at once, since the item's data is a number and not "custom".
    box->setCurrentIndex(custom);
}

// Remembers a normal choice, or asks for a length when "Custom" is picked. An accepted length goes
// through setRecFileTime, so entering 60 lands on the 60 preset and not on a new item. Either way
// the box does not stay on "Custom".
void KyBaseLiveRecSetting::onDurationChosen(int index)
{
    QComboBox *box = ui.fileTimeRecCmb;
    if (box->itemData(index).toString() != QLatin1String("custom")) {
        box->setProperty(lastIndexProperty, index);
        return;
    }
    const int last = box->property(lastIndexProperty).toInt();
    int initial = box->itemData(last).toInt();
    // Unlimited has no minute value to offer as a start, and -1 lies below customMinMinutes, so
    // the dialog opens at 45.
    if (initial == -1)
        initial = 45;
    int value = initial;
    if (customValueAsker()(this, initial, value)) {
        setRecFileTime(value);
    } else {
        // The property still holds this index, so the handler has nothing to learn from the step
        // back.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(last);
    }
}

void KyBaseLiveRecSetting::slotGetRecordGlobal(const QJsonObject &reply)
{
    qDebug() << "KyBaseLiveRecSetting::slotGetRecordGlobal" << QJsonDocument(reply).toJson(QJsonDocument::Compact);
    setRecFileTime(reply.value("splitminus").toInt());
    ui.pbRecLoop->setChecked(reply.value("looprecord").toBool());
    ui.pbRecUSB->setChecked(reply.value("record2usb").toBool());
}

// Shows the controller's live state. Bit 1 of the mode means local push and bit 0 platform live,
// so mode 3 turns both on. The radios are clicked, not just checked, so their slots run: the tip
// follows, and if platform live and auto start are both reported, the later auto start click
// switches platform live off.
void KyBaseLiveRecSetting::updateLocalLive()
{
    KyController *c = KyController::instance();
    const int mode = c->liveMode();
    const bool push = mode & 2;
    ui.pbLocalLive->setChecked(push);
    // setChecked does not emit clicked, so on_pbLocalLive_clicked will not run and the panels are
    // shown or hidden here.
    ui.wdLocalLive->setVisible(push);
    ui.wdLiveCloud->setVisible(push);
    ui.wdAutoStart->setVisible(push);
    (mode & 1 ? ui.rbLiveCloudOn : ui.rbLiveCloudOff)->click();
    (c->localLiveAutoStart() ? ui.rbAutoStartOn : ui.rbAutoStartOff)->click();
    const QJsonArray info = c->localLiveInfo();
    // Bounded by both sides: surplus entries are ignored, and with fewer than four the remaining
    // rows keep what they show.
    for (int i = 0; i < std::min<int>(KyBaseLiveRecSettingForm::rows, info.size()); ++i) {
        const QJsonObject entry = info.at(i).toObject();
        ui.pbLocalLiveRow[i]->setChecked(entry.value("enable").toBool());
        ui.cbLocalLive[i]->setCurrentIndex(entry.value("index").toInt());
        ui.leLocalLiveUrl[i]->setText(entry.value("url").toString());
    }
}

void KyBaseLiveRecSetting::updateSourceNames()
{
    const SourceNameTable &names = KyController::instance()->channelNames();
    const KyCoreIPCDef::SourceType types[]
        = {KyCoreIPCDef::Src_Pvs, KyCoreIPCDef::SourceType(0), KyCoreIPCDef::SourceType(1), KyCoreIPCDef::SourceType(2),
            KyCoreIPCDef::SourceType(3), KyCoreIPCDef::SourceType(4), KyCoreIPCDef::SourceType(5)};
    for (int row = 0; row < KyBaseLiveRecSettingForm::rows; ++row) {
        QComboBox *box = ui.cbLocalLive[row];
        // Channel reports relabel the list often; the user's pick (or the saved one) stays.
        const int kept = box->currentIndex();
        // Clearing and refilling would otherwise emit an index change for each step.
        const QSignalBlocker blocker(box);
        box->clear();
        for (int i = 0; i < 7; ++i)
            box->addItem(names.value(types[i]), QLatin1String(sourceNames[i]));
        // A box without a selection starts on the entry equal to its row: row 0 gets viewpvs, row
        // 1 view0, row 3 view2.
        box->setCurrentIndex(kept >= 0 && kept < box->count() ? kept : row);
    }
}

QJsonObject KyBaseLiveRecSetting::recordGlobal() const
{
    // The switches go out as the strings "true" and "false", whereas slotGetRecordGlobal reads
    // them from a reply as JSON booleans.
    auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return {{"splitminus", ui.fileTimeRecCmb->currentData().toInt()}, {"looprecord", flag(ui.pbRecLoop->isChecked())},
        {"record2usb", flag(ui.pbRecUSB->isChecked())}};
}

// Gives an empty array while the push switch is off. Otherwise all four rows are included,
// disabled ones too, so their source and address are kept with the save.
QJsonArray KyBaseLiveRecSetting::localLiveRows() const
{
    QJsonArray rows;
    if (!ui.pbLocalLive->isChecked())
        return rows;
    for (int i = 0; i < KyBaseLiveRecSettingForm::rows; ++i) {
        rows.append(QJsonObject{{"index", ui.cbLocalLive[i]->currentIndex()},
            {"source", ui.cbLocalLive[i]->currentData().toString()}, {"enable", ui.pbLocalLiveRow[i]->isChecked()},
            {"url", ui.leLocalLiveUrl[i]->text()}});
    }
    return rows;
}

void KyBaseLiveRecSetting::on_saveRecBtn_clicked()
{
    KySettingForms::save([this] {
        KySettingHTTP::instance()->setRecordGlobal(recordGlobal());
        KyController::instance()->setLocalLive(
            ui.pbLocalLive->isChecked(), localLiveRows(), ui.rbLiveCloudOn->isChecked(), ui.rbAutoStartOn->isChecked());
    });
}

void KyBaseLiveRecSetting::on_pbLocalLive_clicked(bool on)
{
    qDebug() << "KyBaseLiveRecSetting::on_pbLocalLive_clicked" << on;
    ui.wdLocalLive->setVisible(on);
    ui.wdLiveCloud->setVisible(on);
    ui.wdAutoStart->setVisible(on);
}

// Platform live and auto start exclude each other: switching one on clicks the other's Off button.
// The chain stops there, because the Off slots click nothing, and both may be off together.
void KyBaseLiveRecSetting::on_rbLiveCloudOn_clicked()
{
    ui.lbLiveCloudTip->show();
    ui.rbAutoStartOff->click();
}

void KyBaseLiveRecSetting::on_rbLiveCloudOff_clicked()
{
    ui.lbLiveCloudTip->hide();
}

void KyBaseLiveRecSetting::on_rbAutoStartOn_clicked()
{
    ui.rbLiveCloudOff->click();
}

void KyBaseLiveRecSetting::on_durationHelpBtn_clicked()
{
    showHelp(ui.durationHelpBtn, QObject::tr("Automatically record to another file after exceeded"));
}

void KyBaseLiveRecSetting::on_recordHelpBtn_clicked()
{
    showHelp(ui.recordHelpBtn, QObject::tr("The file loops through the recording"));
}

void KyBaseLiveRecSetting::on_recordUSBHelpBtn_clicked()
{
    showHelp(ui.recordUSBHelpBtn, QObject::tr("Record the file to both local and USB drive simultaneously"));
}

void KyBaseLiveRecSetting::on_pbLocalLiveHelp_clicked()
{
    showHelp(ui.pbLocalLiveHelp, tr("The push stream uses the live main codestream parameters"));
}

// Shows one shared popup above the given button, replacing its text each time. It has no parent
// widget, so m_help owns it.
void KyBaseLiveRecSetting::showHelp(QWidget *anchor, const QString &text)
{
    using namespace Layout;
    if (!m_help) {
        m_help = std::make_unique<QWidget>(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        m_help->setAttribute(Qt::WA_TranslucentBackground);
        QWidget *back = nullptr;
        widget(back, "helpBackWidget", Theme::None,
            Column{Margins{4, 0, 4, 6}, label(m_helpText, "helpText", Theme::None, {}, Qt::AlignCenter)});
        // The id selector keeps the background picture on this widget; without it the label inside
        // would inherit the border image.
        back->setStyleSheet(QStringLiteral("#helpBackWidget{border-image:url(:/KySetting/images/help_content.svg);}"));
        m_helpText->setStyleSheet(Theme::sheet(u"font-size:20px; color:@TextHelp;"));
        Column{Margins{0}, back}.attachTo(m_help.get());
    }
    m_helpText->setText(text);
    m_helpText->adjustSize();
    // The label needs its adjusted size before its width is read. The extra 8 pixels are the left
    // and right margins of 4.
    m_help->setFixedSize(m_helpText->width() + 8, 52);
    const QPoint top = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    // Centres the popup over the button with a gap of 6. A button 30 wide at (600, 400) and a
    // popup 208 wide give x = 615 - 104 = 511 and y = 400 - 6 - 52 = 342.
    m_help->move(top.x() - m_help->width() / 2, top.y() - 6 - m_help->height());
    m_help->show();
}

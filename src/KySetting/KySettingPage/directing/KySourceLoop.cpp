/*
 * Edits the automatic rotation through six channels, each with a tick box and a time in seconds,
 * plus the automatic switch to the computer picture with its own time. initData fills the fields
 * from KyCoreIPC, updateChannelName supplies the visible names, and on_pbSave_clicked checks all
 * times before sending anything. Ticking channel 4 and turning on the automatic switch exclude
 * each other, which two click slots enforce in both directions.
 */
#include "directing/KySourceLoop.h"

#include "core/KyCoreIPC.h"
#include "directing/KyDirectSheet.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QJsonArray>
#include <QLineEdit>

namespace {
// Channel 4 becomes "view4", the name used both to match loaded entries and to write saved ones.
QString wireName(int channel)
{
    return QStringLiteral("view%1").arg(channel);
}
} // namespace

KySourceLoop::KySourceLoop(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KySourceLoop"));
    // One validator serves all seven time fields and is owned by this widget.
    auto *validator = new QIntValidator(minSecs, maxSecs, this);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(24);
    QLabel *unused = nullptr;
    for (int k = 0; k < 6; ++k) {
        make(m_views[size_t(k)], qPrintable(QStringLiteral("cbView%1").arg(k)));
        // Placeholder text until updateChannelName puts in the channel's name.
        m_views[size_t(k)]->setText(tr("教师全景"));
        make(m_times[size_t(k)], qPrintable(QStringLiteral("leView%1").arg(k)), Theme::TextField);
        m_times[size_t(k)]->setValidator(validator);
        m_times[size_t(k)]->setFixedSize(160, 50);
        // Two channels share a grid row and each takes four columns: box, label, time, unit.
        // Channel 3 lands in row 1 with its box in column 4 and its time in column 6.
        const int row = k / 2;
        const int col = (k % 2) * 4;
        grid->addWidget(m_views[size_t(k)], row, col);
        grid->addWidget(
            Layout::label(unused, qPrintable(QStringLiteral("label_%1").arg(2 + 2 * k)), Theme::None, tr("间隔")), row,
            col + 1);
        grid->addWidget(m_times[size_t(k)], row, col + 2);
        grid->addWidget(
            Layout::label(unused, qPrintable(QStringLiteral("label_%1").arg(3 + 2 * k)), Theme::None, tr("秒")), row,
            col + 3);
    }
    auto *gridHost = new QWidget;
    gridHost->setLayout(grid);
    QWidget *roles = nullptr;
    QWidget *line = nullptr;
    QPushButton *save = nullptr;
    QLabel *tip = nullptr;
    Column{Margins{40, 30, 40, 30}, Spacing{24},
        Layout::widget(roles, "wdRoles", Theme::None,
            Column{Spacing{24}, Layout::label(m_heading, "label", Theme::None, tr("有效时间 1-360 秒")), gridHost}),
        fixedHeight(Layout::widget(line, "widget", Theme::None, Row{}), 2),
        Row{Spacing{20}, Layout::label(m_pptLabel, "lbPPTAutoSwitch", Theme::None, tr("PPT自动切换")),
            fixed(button(m_autoPPT, "pbAutoPPT", QString(), Theme::None), 50, 30), Space{40},
            Layout::label(unused, "label_14", Theme::None, tr("保留时间")),
            fixed(make(m_pptTime, "lePPT", Theme::TextField), 160, 50),
            Layout::label(unused, "label_15", Theme::None, tr("秒")), Stretch{}},
        Layout::label(tip, "lbPPTTip", Theme::None, tr("开启后不轮巡并根据灵敏度设置自动切换")), Stretch{},
        Row{Stretch{}, fixed(button(save, "pbSave", tr("保存"), Theme::BlueButton), 160, 60)}}
        .attachTo(this);
    line->setStyleSheet(Theme::sheet(u"border:none;background:@DirectHint;"));
    tip->setStyleSheet(Theme::sheet(u"font-size:16px;color:@DirectHint;"));
    m_autoPPT->setCheckable(true);
    m_autoPPT->setStyleSheet(KyDirectSheet::switchButton());
    m_pptTime->setValidator(validator);
    // Connects the on_..._clicked slots by the names cbView4, pbAutoPPT and pbSave, so the widgets
    // have to be in the tree by now and keep those names.
    QMetaObject::connectSlotsByName(this);
    connect(KyController::instance(), &KyController::sgnlChannelNameChanged, this, &KySourceLoop::updateChannelName);
}

// Entries are matched by name, so their order does not matter. A channel without an entry keeps
// what its fields already show, and a repeated name leaves the last one's values.
void KySourceLoop::initData()
{
    const QJsonObject loop = KyCoreIPC::instance()->sourceLoop();
    m_autoPPT->setChecked(loop.value(QStringLiteral("pptenable")).toBool());
    m_pptTime->setText(QString::number(loop.value(QStringLiteral("pptsecs")).toInt()));
    for (const QJsonValue &v : loop.value(QStringLiteral("data")).toArray()) {
        const QJsonObject e = v.toObject();
        for (int k = 0; k < 6; ++k) {
            if (e.value(QStringLiteral("name")).toString() != wireName(k))
                continue;
            m_times[size_t(k)]->setText(QString::number(e.value(QStringLiteral("secs")).toInt()));
            m_views[size_t(k)]->setChecked(e.value(QStringLiteral("enable")).toBool());
        }
    }
}

// Numbers outside 0 to 5 are skipped because m_views has no box for them. Channel 4 also names the
// automatic switch, so its label changes along with its box.
void KySourceLoop::updateChannelName()
{
    const auto names = KyController::instance()->channelNameList();
    for (const auto &pair : names) {
        const int k = int(pair.first);
        if (k >= 0 && k < 6)
            m_views[size_t(k)]->setText(pair.second);
        if (k == 4)
            m_pptLabel->setText(pair.second + tr("automatic switching"));
    }
}

// setChecked does not emit clicked, so clearing the other control here does not call its slot in
// return.
void KySourceLoop::on_cbView4_clicked(bool checked)
{
    if (checked && m_autoPPT->isChecked())
        m_autoPPT->setChecked(false);
}

// The counterpart of on_cbView4_clicked: turning the switch on takes channel 4 out of the
// rotation. Turning it off does not tick the box again.
void KySourceLoop::on_pbAutoPPT_clicked(bool checked)
{
    if (checked && m_views[4]->isChecked())
        m_views[4]->setChecked(false);
}

void KySourceLoop::on_pbSave_clicked()
{
    // Slots 0 to 5 are the channels and slot 6 is the time of the automatic switch.
    std::array<int, 7> secs{};
    for (int k = 0; k < 7; ++k) {
        const QLineEdit *field = k < 6 ? m_times[size_t(k)] : m_pptTime;
        secs[size_t(k)] = field->text().toInt();
        // Every field has to be in range, even for a channel that is not ticked. Empty text counts
        // as 0, and the first bad value stops the save with nothing sent.
        if (secs[size_t(k)] < minSecs || secs[size_t(k)] > maxSecs) {
            KyController::instance()->showToast(tr("Please check the time setting as it is out of range"), true);
            return;
        }
    }
    QJsonArray source;
    for (int k = 0; k < 6; ++k)
        source.append(QJsonObject{{QStringLiteral("name"), wireName(k)},
            {QStringLiteral("enable"), m_views[size_t(k)]->isChecked()}, {QStringLiteral("secs"), secs[size_t(k)]}});
    const QJsonObject loop{{QStringLiteral("pptenable"), m_autoPPT->isChecked()}, {QStringLiteral("pptsecs"), secs[6]},
        {QStringLiteral("source"), source}};
    // The lambda carries its own copy of the object, so it does not depend on the fields when it
    // runs.
    KySettingForms::save([loop] { KyCoreIPC::instance()->setSourceLoop(loop); });
}

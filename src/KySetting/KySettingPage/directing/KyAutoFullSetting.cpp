/*
 * Edits how long the computer picture may stay and which channel replaces it afterwards. Settings
 * come from KyCoreIPC in initData and go back in on_pbSave_clicked as a pair: seconds, with -1 for
 * no limit, and a target such as "view2". The first entry of the time box means no limit and hides
 * the rows for seconds and target. The target box is filled by updateChannelNames, which has to
 * run before initData can select a stored target.
 */
#include "directing/KyAutoFullSetting.h"

#include "core/KyCoreIPC.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace {
// The channels the directing may switch to: all but the computer picture itself.
constexpr int targetChannels[] = {0, 1, 2, 3, 5};
} // namespace

KyAutoFullSetting::KyAutoFullSetting(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyAutoFullSetting"));
    QLabel *unused = nullptr;
    QLabel *minTip = nullptr;
    QPushButton *save = nullptr;
    KySettingForms::combo(m_time, "cbTime", {{tr("Permanently"), {}}, {tr("Custom"), {}}});
    KySettingForms::combo(m_channel, "cbCh");
    // The validator still lets a number below the minimum be typed, since "1" may become "15"; the
    // lower limit is therefore checked again on saving.
    make(m_secs, "leTime")->setValidator(new QIntValidator(minSecs, INT_MAX, this));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(30);
    grid->addWidget(Layout::label(m_name, "lbName", Theme::None), 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(fixed(m_time, 534, 60), 0, 1, Qt::AlignLeft);
    grid->addWidget(Layout::label(m_timeTip, "lbTimeTip", Theme::None), 1, 0);
    grid->addWidget(
        Layout::widget(m_timeRow, "wdTime", Theme::None,
            Row{Spacing{16}, fixed(m_secs, 376, 60), Layout::label(unused, "label_2", Theme::None, tr("秒")),
                Layout::label(minTip, "label", Theme::None, tr("(至少5秒)")), Stretch{}}),
        1, 1);
    grid->addWidget(
        Layout::label(m_chTip, "lbChTip", Theme::None, tr("超时后切换到")), 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Layout::widget(m_chRow, "wdCh", Theme::None, Row{fixed(m_channel, 534, 60), Stretch{}}), 2, 1);
    grid->setColumnStretch(1, 1);
    auto *gridHost = new QWidget;
    gridHost->setLayout(grid);
    Column{Margins{0},
        Layout::widget(m_back, "wdBack", Theme::None,
            Column{Margins{40, 40, 40, 30}, gridHost, Stretch{},
                Row{Stretch{}, fixed(button(save, "pbSave", tr("保存"), Theme::BlueButton), 160, 60)}})}
        .attachTo(this);
    minTip->setStyleSheet(Theme::sheet(u"color: @DirectHint;font-size: 18px;"));
    connect(m_time, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) { showCustomRows(i == 1); });
    // Set by hand because the connection above reacts only to later index changes.
    showCustomRows(false);
    // Connects on_pbSave_clicked by the object name pbSave, so it has to run after the button is
    // in this widget's tree, and renaming either side breaks the link.
    QMetaObject::connectSlotsByName(this);
    connect(
        KyController::instance(), &KyController::sgnlChannelNameChanged, this, &KyAutoFullSetting::updateChannelNames);
}

void KyAutoFullSetting::showCustomRows(bool show)
{
    for (QWidget *w : {static_cast<QWidget *>(m_timeRow), static_cast<QWidget *>(m_timeTip), m_chRow,
             static_cast<QWidget *>(m_chTip)})
        w->setVisible(show);
}

void KyAutoFullSetting::updateChannelNames()
{
    const SourceNameTable names = KyController::instance()->channelNames();
    m_name->setText(tr("Longest retention time") + names.value(KyCoreIPCDef::SourceType(4)));
    // The choice survives a refill, so a Save after a status report keeps its target.
    const QVariant current = m_channel->currentData();
    // Clearing drops the selection, which is why its data was read first. The data, such as
    // "view3", stays the same when a channel is renamed, while the visible text does not.
    m_channel->clear();
    for (int ch : targetChannels)
        m_channel->addItem(names.value(KyCoreIPCDef::SourceType(ch)), QStringLiteral("view%1").arg(ch));
    // On the first fill there is no earlier choice to find, so the first channel is selected.
    const int keep = m_channel->findData(current);
    m_channel->setCurrentIndex(keep >= 0 ? keep : 0);
}

// Missing keys read as 0 and an empty string, and the empty target alone already leads to the
// "Permanently" case.
void KyAutoFullSetting::initData()
{
    const QJsonObject autoFull = KyCoreIPC::instance()->autoFull();
    const int secs = autoFull.value(QStringLiteral("pptmaxsecs")).toInt();
    const QString target = autoFull.value(QStringLiteral("pptmaxtoview")).toString();
    if (secs == -1 || target.isEmpty() || target == QLatin1String("none")) {
        m_time->setCurrentIndex(0);
        // Needed because setCurrentIndex sends no signal when the index is already 0.
        showCustomRows(false);
        return;
    }
    m_time->setCurrentIndex(1);
    showCustomRows(true);
    m_secs->setText(QString::number(secs));
    // A target that is not in the box, for example "view4", leaves the present selection alone.
    const int index = m_channel->findData(target);
    if (index >= 0)
        m_channel->setCurrentIndex(index);
}

// With "Custom", 10 seconds and channel 2 this sends 10 and "view2". With "Permanently" it sends
// -1 plus whatever target is selected; initData tests the -1 first, so that target has no effect
// when read back.
void KyAutoFullSetting::on_pbSave_clicked()
{
    m_back->setFocus(Qt::OtherFocusReason);
    int secs = -1;
    if (m_time->currentIndex() != 0) {
        // Empty text converts to 0 and is refused like any other value below minSecs.
        secs = m_secs->text().toInt();
        if (secs < minSecs) {
            KyController::instance()->showToast(tr("The time is at least 5 seconds"), true);
            return;
        }
    }
    const QJsonObject autoFull{
        {QStringLiteral("pptmaxsecs"), secs}, {QStringLiteral("pptmaxtoview"), m_channel->currentData().toString()}};
    KySettingForms::save([autoFull] { KyCoreIPC::instance()->setAutoFull(autoFull); });
}

/*
 * Offers three control modes and, in the first one, six picture sources. Taps go straight to
 * KyCoreIPC, while setAutoType and setSource bring the buttons in line with a state set elsewhere
 * and send nothing. A button's array index is also its mode or channel number, so the order of the
 * arrays matters. Source names come from KyController, once at the end of construction and again
 * on each change signal.
 */
#include "video/KyGuideSetPopup.h"
#include "theme/KyTheme.h"

#include "core/KyCoreIPC.h"
#include "dialogs/KyCallDialogStyle.h"
#include "link/KyController.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStackedWidget>

KyGuideSetPopup::KyGuideSetPopup(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyGuideSetPopup"));
    const char *const modeNames[] = {"pushButton", "pushButton_2", "pushButton_3"};
    // The position is the value cast to AutoType on a tap, so the texts cannot be reordered on
    // their own.
    const QString modeTexts[] = {tr("Manual"), tr("Semi Auto"), tr("Full Auto")};
    for (int i = 0; i < 3; ++i) {
        m_modes[i] = fixed(button(m_modes[i], modeNames[i], modeTexts[i], Theme::None), 100, 60);
        m_modes[i]->setCheckable(true);
        m_modes[i]->setFocusPolicy(Qt::NoFocus);
    }
    const char *const sourceNames[]
        = {"radioButton", "radioButton_2", "radioButton_3", "radioButton_4", "radioButton_5", "radioButton_6"};
    // The position is the channel number passed to changeChannel.
    const QString sourceTexts[] = {tr("Tr.Closeup"), tr("Tr Panorama"), tr("St Close-up"), tr("St Panorama"),
        tr("Computer Screen"), tr("Bb Screen")};
    auto *grid = new QWidget;
    grid->setObjectName(QStringLiteral("page"));
    auto *gridLayout = new QGridLayout(grid);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(30);
    gridLayout->setVerticalSpacing(20);
    for (int i = 0; i < 6; ++i) {
        m_sources[i] = make(m_sources[i], sourceNames[i]);
        m_sources[i]->setText(sourceTexts[i]);
        m_sources[i]->setFocusPolicy(Qt::NoFocus);
        // Three per row: button 4 lands in row 4 / 3 = 1, column 4 % 3 = 1.
        gridLayout->addWidget(m_sources[i], i / 3, i % 3);
    }
    m_stack = make(m_stack, "stackedWidget");
    m_stack->addWidget(grid);
    // The empty page hides the sources in modes 1 and 2. The stack's size hint covers both pages,
    // so the popup keeps its width.
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("page_2"));
    m_stack->addWidget(empty);

    // The designed width at least (the spacer); longer source names ("Computer Screen", or what
    // the appliance calls a source) widen the popup instead of losing their ends.
    Column{Margins{9},
        Layout::widget(m_panel, "widget", Theme::None,
            Column{Margins{24, 24, 24, 24}, Spacing{24},
                Row{Spacing{12}, m_modes[0], m_modes[1], m_modes[2], Stretch{}}, m_stack,
                Spacer{388, 0, QSizePolicy::Fixed, QSizePolicy::Fixed}})}
        .attachTo(this);
    // The panel's 220 plus margins of 9 above and below gives the 238 set for the popup.
    m_panel->setFixedHeight(220);
    m_panel->setStyleSheet(Theme::sheet(
        QStringLiteral("#widget{background:@Backdrop;border-radius:4px;}"
                       "QPushButton{background:%1;color:@Text;font-size:18px;border:none;border-radius:4px;}"
                       "QPushButton:checked{background:%2;}"
                       "QRadioButton{color:@Text;font-size:18px;spacing:8px;}"
                       "QRadioButton::indicator{width:30px;height:30px;}"
                       "QRadioButton::indicator:checked{image:url(:/KyPageActivity/images/res/passChecked.svg);}"
                       "QRadioButton::indicator:unchecked{image:url(:/KyPageActivity/images/res/passunChecked.svg);}"))
                               .arg(QLatin1String(Theme::Color::Field), QLatin1String(Theme::Color::Action)));
    // As a Qt::Popup the window closes when the user presses outside it.
    KyCallDialogStyle::makeFrameless(this, Qt::Popup);
    setFixedHeight(238);
    KyScaling::apply(this);

    // Button groups are exclusive by default. The mode buttons need that, as checkable push
    // buttons would otherwise toggle independently and could all be off.
    m_modeGroup = new QButtonGroup(this);
    m_sourceGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
        m_modeGroup->addButton(m_modes[i], i);
    for (int i = 0; i < 6; ++i)
        m_sourceGroup->addButton(m_sources[i], i);
    m_modes[0]->setChecked(true);
    // Taps only: the setters below change the buttons without a click.
    for (int i = 0; i < 3; ++i) {
        connect(m_modes[i], &QPushButton::clicked, this, [this, i] {
            KyCoreIPC::instance()->setControlMode(KyCoreIPCDef::AutoType(i));
            // Page 0 holds the sources, page 1 is empty.
            m_stack->setCurrentIndex(i == 0 ? 0 : 1);
        });
    }
    for (int i = 0; i < 6; ++i)
        connect(m_sources[i], &QRadioButton::clicked, this, [i] { KyCoreIPC::instance()->changeChannel(i); });
    connect(
        KyController::instance(), &KyController::sgnlChannelNameChanged, this, &KyGuideSetPopup::slotSourceNameChanged);
    // Picks up names that were known before the popup existed; the signal only reports later
    // changes.
    slotSourceNameChanged();
}

QRadioButton *KyGuideSetPopup::sourceButton(int channel) const
{
    // Callers must expect null for a channel outside 0 to 5.
    return channel >= 0 && channel < 6 ? m_sources[channel] : nullptr;
}

void KyGuideSetPopup::slotSourceNameChanged()
{
    const auto names = KyController::instance()->channelNameList();
    for (const auto &[type, name] : names) {
        // An empty name or an unknown channel is skipped, so the button keeps its present text.
        if (!name.isEmpty() && int(type) >= 0 && int(type) < 6)
            m_sources[int(type)]->setText(name);
    }
}

void KyGuideSetPopup::setAutoType(const int &mode)
{
    // Any other mode leaves buttons and page as they are.
    if (mode < 0 || mode > 2)
        return;
    m_modes[mode]->setChecked(true);
    m_stack->setCurrentIndex(mode == 0 ? 0 : 1);
    // The source may have changed while the buttons were hidden, so the current one is read again.
    if (mode == 0)
        setSource(int(KyCoreIPC::instance()->muxSource()));
}

void KyGuideSetPopup::setSource(const int &channel)
{
    // A channel without a button is ignored and the earlier choice stays checked.
    if (channel >= 0 && channel < 6)
        m_sources[channel]->setChecked(true);
}

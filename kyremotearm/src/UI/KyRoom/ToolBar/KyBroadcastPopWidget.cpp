/*
 * Lets the user choose a directing mode and, in the first mode, a picture source. Mode tabs have
 * ids 1 to 3 and each shows the page at id - 1; only the first page holds source buttons. Clicks
 * on either group end in directorChanged, which carries the mode, the source and the compound
 * flag. That flag has no control here: it comes from the map last given to setDirectorSetting and
 * is passed back unchanged.
 */
#include "ToolBar/KyBroadcastPopWidget.h"

#include "KyRemoteButtons.h"
#include "KyRemoteControls.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

KyBroadcastPopWidget::KyBroadcastPopWidget(QWidget *parent) : KyPopupWidget(parent)
{
    setFixedSize(436, 220);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(
        Theme::sheet(u".KyBroadcastPopWidget{background-color:@ToolPopup;border-radius:4px;border:0px solid @Action}"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 30);
    column->setSpacing(30);
    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(48);
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    const QString modes[] = {tr("manual operation"), tr("semi-automatic"), tr("fully automatic")};
    for (int i = 0; i < 3; ++i) {
        auto *tab = new KyPushButton;
        tab->setObjectName(QStringLiteral("modeTab%1").arg(i + 1));
        tab->setFixedSize(100, 60);
        tab->setText(modes[i]);
        tab->setColorType(5);
        tab->setFontSize(18);
        tab->updateStyleSheet();
        tab->setCheckable(true);
        tab->setChecked(i == 0);
        tabs->addWidget(tab);
        // The id is the autoType value used in directorChanged and setDirectorSetting, so it
        // starts at 1 while page indexes start at 0.
        m_modeGroup->addButton(tab, i + 1);
    }
    tabs->addStretch();
    column->addLayout(tabs);

    // Built inside the popup: a styled button moved in later has its sheet applied again.
    m_pages = new QStackedWidget(this);
    auto *sources = new QWidget(m_pages);
    auto *flow = new KyRemoteFlowLayout(sources, 0, 30, 20);
    m_sourceGroup = new QButtonGroup(this);
    m_sourceGroup->setExclusive(true);
    const QString names[] = {tr("Computer screen"), tr("Teacher feature"), tr("Student feature"), QStringLiteral("PPT"),
        tr("Teacher full view"), tr("Student full view")};
    for (int i = 0; i < 6; ++i) {
        auto *source = new KySuperButton(QString(), sources);
        source->setObjectName(QStringLiteral("source%1").arg(i));
        source->setButtonFixedSize(112, 30);
        source->setIconName(QStringLiteral(":/images/radio_bc"), QStringLiteral("svg"));
        source->setText(names[i]);
        source->setFontSize(18);
        source->setCheckable(true);
        if (i == 0)
            source->setChecked(true);
        flow->addWidget(source);
        // Starting ids 0 to 5; setDirectorSource may replace them with the host's own.
        m_sourceGroup->addButton(source, i);
    }
    m_pages->addWidget(sources);
    // Empty pages for modes 2 and 3, so that id - 1 is a valid index for each tab and the sources
    // are out of sight there.
    m_pages->addWidget(new QWidget);
    m_pages->addWidget(new QWidget);
    column->addWidget(m_pages);

    // buttonClicked follows clicks and not setChecked, which is what keeps the two setters silent.
    connect(m_modeGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
        &KyBroadcastPopWidget::onTabButtonClicked);
    connect(m_sourceGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
        &KyBroadcastPopWidget::onHandButtonClicked);
}

bool KyBroadcastPopWidget::compound() const
{
    // False until a setting with this key has arrived.
    return m_setting.value(QStringLiteral("compound")).toBool();
}

void KyBroadcastPopWidget::onTabButtonClicked(QAbstractButton *button)
{
    // In an exclusive group a click on the chosen tab leaves it checked, so it passes this test
    // and emits again.
    if (!button->isChecked())
        return;
    const int id = m_modeGroup->id(button);
    m_pages->setCurrentIndex(id - 1);
    // Only mode 1 carries a source. With source 3 checked, tab 1 emits (1, 3, compound) and tab 2
    // emits (2, 0, compound).
    if (id == 1)
        Q_EMIT directorChanged(1, m_sourceGroup->checkedId(), compound());
    else
        Q_EMIT directorChanged(id, 0, compound());
}

void KyBroadcastPopWidget::onHandButtonClicked(QAbstractButton *button)
{
    if (!button->isChecked())
        return;
    Q_EMIT directorChanged(m_modeGroup->checkedId(), m_sourceGroup->id(button), compound());
}

void KyBroadcastPopWidget::setDirectorSetting(const QVariantMap &setting)
{
    // Kept whole because compound() reads it at each later click.
    m_setting = setting;
    const int autoType = setting.value(QStringLiteral("autoType")).toInt();
    const int videoType = setting.value(QStringLiteral("videoType")).toInt();
    // An id without a button leaves the current check alone. A missing key reads as 0, which
    // matches no tab.
    if (QAbstractButton *tab = m_modeGroup->button(autoType))
        tab->setChecked(true);
    if (auto *source = qobject_cast<KySuperButton *>(m_sourceGroup->button(videoType)))
        source->setChecked(true);
    // Checking a tab in code does not run onTabButtonClicked, so the page is switched here. An
    // autoType of 2 shows page 1; 0 changes nothing.
    if (autoType >= 1 && autoType <= m_pages->count())
        m_pages->setCurrentIndex(autoType - 1);
}

void KyBroadcastPopWidget::setDirectorSource(const QVariantMap &source)
{
    // QVariantMap keeps its keys in ascending string order already.
    const QList<QAbstractButton *> buttons = m_sourceGroup->buttons();
    if (source.isEmpty() || source.size() != buttons.size())
        return;
    int i = 0;
    for (auto it = source.cbegin(); it != source.cend(); ++it, ++i) {
        auto *button = static_cast<KySuperButton *>(buttons.at(i));
        button->setText(it.value().toString());
        // The map's key becomes the button's id, so later signals carry the host's number. The
        // check stays on the same button but is now reported under the new id. A videoType in the
        // host's numbering is found only if this ran before setDirectorSetting.
        m_sourceGroup->setId(button, it.key().toInt());
    }
}

/*
 * Builds a popup with one switch above six checkable items, and reports the user's clicks on them
 * as signals. The items are made once, without text, and setAiSource later fills in names, enabled
 * states and checks by position. An item's position is also the id that AiCheckedChanged sends.
 */
#include "ToolBar/KyAIPopWidget.h"

#include "KyRemoteButtons.h"
#include "KyRemoteControls.h"
#include "theme/KyTheme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// The constructor makes this many items, and setAiSource takes its lists only when each has
// exactly this many entries.
constexpr int ItemCount = 6;
}

KyAIPopWidget::KyAIPopWidget(QWidget *parent) : KyPopupWidget(parent)
{
    setFixedSize(436, 220);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(
        Theme::sheet(u".KyAIPopWidget{background-color:@ToolPopup;border-radius:4px;border:0px solid @Action}"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 30);
    column->setSpacing(30);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    m_open = new KySuperButton(QStringLiteral(":/images/btn_notallow"));
    m_open->setObjectName(QStringLiteral("openAi"));
    m_open->setText(tr("Open AI"));
    m_open->setFontSize(18);
    m_open->setSpacing(20);
    m_open->setCheckable(true);
    top->addWidget(m_open);
    top->addStretch();
    column->addLayout(top);
    auto *itemsBox = new QWidget;
    auto *flow = new KyRemoteFlowLayout(itemsBox, 0, 30, 20);
    column->addWidget(itemsBox);
    // Uses clicked rather than toggled, so the setChecked calls in setAiSource send nothing back
    // to the host.
    connect(m_open, &QPushButton::clicked, this, &KyAIPopWidget::AiOpenChanged);

    for (int i = 0; i < ItemCount; ++i) {
        auto *item = new KySuperButton(QString());
        item->setObjectName(QStringLiteral("aiItem%1").arg(i));
        item->setProperty("ky-id", i);
        item->setButtonFixedSize(112, 30);
        item->setIconName(QStringLiteral(":/images/check"), QStringLiteral("svg"));
        item->setFontSize(18);
        item->setCheckable(true);
        flow->addWidget(item);
        m_items.append(item);
        connect(item, &QPushButton::clicked, this,
            [this, item](bool on) { Q_EMIT AiCheckedChanged(item->property("ky-id").toInt(), on); });
    }
}

void KyAIPopWidget::setAiSource(
    bool open, const QVariantMap &names, const QVariantList &enabled, const QVariantList &checked)
{
    m_open->setChecked(open);
    // The switch above is set in any case; a wrong count leaves only the items as they were.
    if (names.size() != ItemCount || enabled.size() != ItemCount || checked.size() != ItemCount
        || m_items.size() != ItemCount)
        return;
    int i = 0;
    // The map runs in ascending key order, and its n-th entry pairs with the n-th value of both
    // lists. Keys compare as text, so "10" would come before "2".
    for (auto it = names.cbegin(); it != names.cend(); ++it, ++i) {
        m_items[i]->setText(it.value().toString());
        m_items[i]->setButtonEnabled(enabled.at(i).toBool());
        m_items[i]->setChecked(checked.at(i).toBool());
    }
}

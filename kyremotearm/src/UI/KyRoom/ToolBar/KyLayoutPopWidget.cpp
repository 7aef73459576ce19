/*
 * Offers four layout pictures of which one is checked, and reports the user's choice. Buttons have
 * ids 0 to 3, while sigLayoutChecked sends layout numbers 1 to 4. A click emits and closes the
 * popup; setLayoutChecked only moves the check.
 */
#include "ToolBar/KyLayoutPopWidget.h"

#include "KyRemoteButtons.h"
#include "KyRemoteControls.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>

KyLayoutPopWidget::KyLayoutPopWidget(QWidget *parent) : KyPopupWidget(parent)
{
    setFixedSize(354, 220);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(Theme::sheet(
        u".KyLayoutPopWidget{background-color:@ToolPopup;border-radius:4px;border:0px solid @ToolPopupBorder}"));
    auto *flow = new KyRemoteFlowLayout(this, 36, 15, 15);
    flow->setContentsMargins(27, 22, 27, 23);
    // Without a parent, as the group's owner is this popup's life anyway.
    m_group = new QButtonGroup;
    m_group->setExclusive(true);
    for (int id = 0; id < 4; ++id) {
        // Built inside the popup: a styled button moved in later has its sheet applied again.
        auto *button = new KyImageButton(QStringLiteral(":/images/layout%1").arg(id + 1), this);
        button->setObjectName(QStringLiteral("layout%1").arg(id + 1));
        button->setCheckable(true);
        m_group->addButton(button, id);
        flow->addWidget(button);
    }
    // Layout 3 is the starting choice, as ids are one below the layout number.
    m_group->button(2)->setChecked(true);
    connect(
        m_group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this, &KyLayoutPopWidget::onButtonClicked);
}

KyLayoutPopWidget::~KyLayoutPopWidget()
{
    // The group has no parent, so nothing else deletes it. The buttons are children of the popup
    // and outlive it briefly.
    delete m_group;
}

int KyLayoutPopWidget::checkedId() const
{
    return m_group->checkedId();
}

void KyLayoutPopWidget::onButtonClicked(QAbstractButton *button)
{
    if (!button->isChecked())
        return;
    // The hide signal goes out before the choice, and the popup closes only after both. Id 2 is
    // sent as layout 3.
    Q_EMIT hideByClickedOtherArea();
    Q_EMIT sigLayoutChecked(m_group->id(button) + 1, true, false);
    close();
}

bool KyLayoutPopWidget::setLayoutChecked(int id)
{
    QAbstractButton *button = m_group->button(id);
    // An unknown id and a layout already checked both return false and change nothing.
    if (!button || button->isChecked())
        return false;
    button->setChecked(true);
    return true;
}

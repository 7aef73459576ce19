/*
 * Builds one check panel and keeps its fixed height in step with what is unfolded. The area under
 * the title row has two alternative faces, a short strip with the unfold button and the full
 * content with the fold button, and every change between them ends in updateHeight().
 * setChecking() opens the content after a delay, while showDetail() and resetState() act at once
 * and cancel that pending open by raising m_generation. A panel holding the channel list is
 * treated apart: the delay does not open it, and its height follows the list's content.
 */
#include "KyNetworkDetailInfoWidget.h"

#include "ChannelListWidget.h"
#include "NetworkCheckProtocol.h"
#include "NetworkStatusWidget.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QTimer>
#include <QToolButton>

namespace {
// The :disabled rule gives the button its dimmed look while setChecking() keeps it disabled.
const QString checkButtonSheet
    = Theme::sheet(u"QPushButton{background:@Action;border-radius:4px;font-size:20px;color:@Text;}"
                   "QPushButton:disabled{background:@Field;color:@TextDim;}");
const QString foldSheet = Theme::sheet(u"font-size:20px;color:@Text;background:@NetCard;border:none;");
} // namespace

KyNetworkDetailInfoWidget::KyNetworkDetailInfoWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyNetworkDetailInfoWidget"));
    // The property stays 0 until the first setChecking() makes it 1.
    setProperty("checking_status", 0);
    resize(600, 558);
    setMinimumSize(600, 100);
    QWidget *back = nullptr;
    QLabel *details = nullptr;
    QWidget *foldRow = nullptr;
    // The bottom margin of 20, the spacing of 12 and the fold row's 45 appear again as plain
    // numbers in updateHeight(). Changing one here without the other cuts off the content or
    // leaves a gap.
    Row{Margins{0, 0, 0, 20},
        widget(back, "backWidget", Theme::None,
            Column{Spacing{12}, Margins{0},
                fixedHeight(
                    widget(m_top, "topWidget", Theme::None,
                        Row{Space{20}, fixed(label(m_icon, "iconLabel", Theme::None), 30, 30), Space{6},
                            label(m_name, "nameLabel", Theme::None, tr("服务器连通性")), Stretch{},
                            make(m_status, "widget"),
                            fixed(button(m_checkButton, "checkButton", tr("检测"), Theme::None), 200, 60), Space{20}}),
                    100),
                widget(m_bottom, "bottomWidget", Theme::None,
                    Column{Margins{0}, Spacing{0},
                        fixedHeight(
                            widget(m_bTop, "bTopWiget", Theme::None,
                                Row{Margins{20, 0, 0, 0}, label(details, "label_5", Theme::None, tr("检测详情")),
                                    Stretch{}, button(m_downButton, "downButton", tr("  展开"), Theme::None)}),
                            60),
                        widget(m_bBottom, "bBottomWidget", Theme::None,
                            Column{Margins{0, 0, 0, 5}, Spacing{0},
                                fixedHeight(widget(foldRow, "widget_3", Theme::None,
                                                Row{Margins{0, 12, 15, 9}, Stretch{}, make(m_upButton, "upButton")}),
                                    45),
                                make(m_contentArea, "contentWidget")})})})}
        .attachTo(this);
    for (QWidget *w : {back, m_top, m_bottom, m_bBottom})
        w->setAttribute(Qt::WA_StyledBackground);
    back->setStyleSheet(Theme::sheet(u"#backWidget{background:@Panel;}"));
    m_top->setStyleSheet(Theme::sheet(u"#topWidget{background:@NetCard;border-radius:4px;}"));
    m_bottom->setStyleSheet(Theme::sheet(u"#bottomWidget{background:@NetCard;border-radius:4px;}"));
    m_bBottom->setMinimumHeight(360);
    m_icon->setStyleSheet(QStringLiteral("image: url(:/KySetting/images/serverConnect.svg);"));
    m_name->setStyleSheet(Theme::sheet(u"font-size:24px;color:@Text;"));
    details->setStyleSheet(Theme::sheet(u"font-size:20px;color:@Text;"));
    m_checkButton->setStyleSheet(checkButtonSheet);
    m_downButton->setStyleSheet(foldSheet);
    m_downButton->setIcon(QIcon(QStringLiteral(":/KySetting/images/down-arror.svg")));
    m_downButton->setIconSize(QSize(20, 24));
    m_upButton->setText(tr("  收起"));
    m_upButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_upButton->setIcon(QIcon(QStringLiteral(":/KySetting/images/up-arror.svg")));
    m_upButton->setIconSize(QSize(20, 24));
    m_upButton->setMinimumHeight(35);
    m_upButton->setStyleSheet(foldSheet);
    m_contentLayout = new QVBoxLayout(m_contentArea);
    m_contentLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    // A new panel shows its title row alone: no status, no details. m_bTop is not hidden itself,
    // so it is the face that appears if only m_bottom is shown.
    m_status->hide();
    m_bottom->hide();
    m_bBottom->hide();
    // Connects the on_..._clicked slots by the object names "checkButton", "downButton" and
    // "upButton". It must run after the buttons exist, and renaming one without its slot
    // disconnects it with no compile error.
    QMetaObject::connectSlotsByName(this);
}

void KyNetworkDetailInfoWidget::setContentWidget(QWidget *content)
{
    // Adding the widget to the layout makes it a child of m_contentArea, which then owns it. A
    // second call would append below the first widget rather than replace it, while m_content
    // would point to the newer one.
    m_content = content;
    m_contentLayout->addWidget(content);
}

void KyNetworkDetailInfoWidget::setIcon(const QString &path)
{
    m_icon->setStyleSheet(QStringLiteral("image: url(%1);").arg(path));
}

void KyNetworkDetailInfoWidget::setName(const QString &name)
{
    m_name->setText(name);
}

QString KyNetworkDetailInfoWidget::name() const
{
    return m_name->text();
}

bool KyNetworkDetailInfoWidget::holdsChannelList() const
{
    // The content widget identifies itself through a dynamic property "type" with the value
    // "channel". Without content the answer is false.
    return m_content && m_content->property("type").toString() == QLatin1String("channel");
}

bool KyNetworkDetailInfoWidget::isDetailOpen() const
{
    // Both levels have to be checked, because m_bBottom can keep its shown state while the
    // surrounding m_bottom is hidden.
    return !m_bottom->isHidden() && !m_bBottom->isHidden();
}

void KyNetworkDetailInfoWidget::setChecking()
{
    setProperty("checking_status", 1);
    m_checkButton->setEnabled(false);
    m_checkButton->setText(tr("checking"));
    m_status->show();
    m_status->setStatus(NetCheck::Checking);
    // The timer remembers the number of this check. If showDetail(), resetState() or another
    // setChecking() raises the number within the delay, the old timer finds a mismatch and does
    // nothing. Passing this as context also drops the call if the panel is destroyed.
    const int generation = ++m_generation;
    QTimer::singleShot(openDelayMs, this, [this, generation] {
        if (generation == m_generation)
            openAfterDelay();
    });
}

void KyNetworkDetailInfoWidget::openAfterDelay()
{
    m_bottom->show();
    if (holdsChannelList()) {
        m_bottom->hide(); // stays closed until its scan arrives
    } else {
        m_bTop->hide();
        m_bBottom->show();
    }
    // The first call changes the panel's fixed height, which can resize m_bBottom; the second
    // measures again with the new geometry.
    updateHeight();
    updateHeight();
}

void KyNetworkDetailInfoWidget::setStatus(int status)
{
    // The button is released only by an outcome. Passing Checking updates the status display and
    // leaves the button as it is.
    if (status != NetCheck::Checking) {
        m_checkButton->setEnabled(true);
        m_checkButton->setText(tr("rechecking"));
    }
    m_status->show();
    m_status->setStatus(status);
}

void KyNetworkDetailInfoWidget::showDetail()
{
    ++m_generation; // a result that came early must not be closed by the pending open
    m_bottom->show();
    m_bTop->hide();
    m_bBottom->show();
    updateHeight();
    updateHeight();
}

void KyNetworkDetailInfoWidget::resetState()
{
    // Without this step a check reset within the delay would still unfold its panel afterwards.
    ++m_generation;
    m_checkButton->setEnabled(true);
    m_checkButton->setText(tr("check"));
    m_status->hide();
    m_bottom->hide();
    // The strip is restored inside the hidden area, so the next time m_bottom is shown the panel
    // starts from its folded face.
    m_bTop->show();
    m_bBottom->hide();
    updateHeight();
}

void KyNetworkDetailInfoWidget::on_checkButton_clicked()
{
    Q_EMIT sigCheck();
}

void KyNetworkDetailInfoWidget::on_downButton_clicked()
{
    // The two faces are swapped as a pair; if both were shown, updateHeight() would add up both
    // heights.
    m_bTop->hide();
    m_bBottom->show();
    updateHeight();
}

void KyNetworkDetailInfoWidget::on_upButton_clicked()
{
    m_bTop->show();
    m_bBottom->hide();
    updateHeight();
}

// Visibility here is what the panel shows, whether or not the panel itself is on screen.
void KyNetworkDetailInfoWidget::updateHeight()
{
    // With the constructor's heights of 100 for the title row and 60 for the strip, a closed panel
    // is 100 + 20 = 120 high, one showing the strip 100 + 60 + 12 + 20 = 192, and one with content
    // at its minimum of 360 is 100 + 360 + 12 + 20 = 492.
    int h = m_top->height();
    const bool bottomShown = !m_bottom->isHidden();
    if (bottomShown && !m_bTop->isHidden())
        h += m_bTop->height() + 12;
    if (bottomShown && !m_bBottom->isHidden()) {
        if (holdsChannelList()) {
            // The list's own content height is used, so the panel grows with the number of
            // entries. A content height of 300 gives 100 + 300 + 45 + 12 + 20 = 477; content of
            // another class counts as 0.
            auto *list = qobject_cast<ChannelListWidget *>(m_content);
            h += (list ? list->contentHeight() : 0) + 45 + 12;
        } else {
            h += qMax(m_bBottom->height(), m_bBottom->minimumHeight()) + 12;
        }
    }
    // Emitted before the resize: receivers must use the arguments, as the panel's own height() is
    // still the old one for directly connected slots.
    Q_EMIT sizeChanged(m_top->width(), h + 20);
    setFixedHeight(h + 20);
}

/*
 * Builds a foldable panel for one check and keeps its height in step with what is shown. A click
 * on the check button only emits sigStartCheck(); from outside, setChecking() then opens the
 * panel, setInfo() fills in the text and setStatus() shows the outcome, until resetState() empties
 * it. The visibility of the lower part and of its text is the fold state, and updateHeight() reads
 * it, so it has to run after a change of visibility or text.
 */
#include "KyNetworkCheckCard.h"

#include "NetworkStatusWidget.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

namespace {
const QString foldSheet = Theme::sheet(u"font-size:20px;color:@Text;background:transparent;border:none;");
}

KyNetworkCheckCard::KyNetworkCheckCard(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("networkCardWidget"));
    resize(545, 217);
    QWidget *icon = nullptr;
    QLabel *title = nullptr;
    Column{Spacing{12}, Margins{0, 0, 0, 20},
        fixedHeight(
            widget(m_top, "widgetTop", Theme::None,
                Row{Space{20}, fixed(make(icon, "widgetIcon"), 28, 28), Space{6},
                    label(title, "labelTitle", Theme::None, tr("网卡信息")), Stretch{}, make(m_status, "widget_2"),
                    fixed(button(m_btnCheck, "btnCheck", tr("check"), Theme::None), 200, 60), Space{20}}),
            100),
        widget(m_bottom, "bottomWidget", Theme::None,
            Column{Row{Margins{20, 0, 20, 0}, fixedHeight(label(m_tip, "labelTip", Theme::None, tr("检测详情")), 60),
                       Stretch{}, fixedWidth(make(m_down, "widgetDown"), 19),
                       fixedHeight(button(m_btnExpand, "btnExpand", tr("  展开"), Theme::None), 60),
                       fixedWidth(make(m_up, "widgetUp"), 19),
                       fixedHeight(button(m_btnUnExpand, "btnUnExpand", tr("  收起"), Theme::None), 60)},
                label(m_info, "labelInfo", Theme::None, {}, Qt::AlignLeft | Qt::AlignTop)})}
        .attachTo(this);
    setAttribute(Qt::WA_TranslucentBackground);
    for (QWidget *w : {m_top, m_bottom, icon, m_down, m_up})
        w->setAttribute(Qt::WA_StyledBackground);
    m_top->setStyleSheet(Theme::sheet(u"#widgetTop{background:@NetCard;border-radius:4px;}"));
    m_bottom->setStyleSheet(Theme::sheet(u"#bottomWidget{background:@NetCardLower;border-radius:4px;}"));
    icon->setStyleSheet(QStringLiteral("image: url(:/KySetting/images/networkCard.svg);"));
    m_down->setStyleSheet(QStringLiteral("image: url(:/KySetting/images/down-arror.svg);"));
    m_up->setStyleSheet(QStringLiteral("image: url(:/KySetting/images/up-arror.svg);"));
    title->setStyleSheet(Theme::sheet(u"font-size:24px;color:@Text;"));
    m_tip->setStyleSheet(Theme::sheet(u"font-size:20px;color:@Text;"));
    m_info->setStyleSheet(Theme::sheet(u"font-size:20px;color:@Text;line-height:24px;padding:0 20px 10px 20px;"));
    // Wrapping makes the height depend on the width, hence heightForWidth() in updateHeight().
    m_info->setWordWrap(true);
    m_info->setTextFormat(Qt::PlainText); // text from the appliance
    m_info->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_btnCheck->setStyleSheet(
        Theme::sheet(u"QPushButton{background:@Action;border-radius:4px;font-size:20px;color:@Text;}"
                     "QPushButton:disabled{background:@Field;color:@TextDim;}"));
    for (QPushButton *b : {m_btnExpand, m_btnUnExpand}) {
        b->setCheckable(true);
        b->setStyleSheet(foldSheet);
    }
    m_status->hide();
    m_bottom->hide();
    m_up->hide();
    m_btnUnExpand->hide();
    // Connects on_btnCheck_clicked() and the two fold slots by object name, so the buttons must
    // exist under this widget by now and keep their names.
    QMetaObject::connectSlotsByName(this);
}

QString KyNetworkCheckCard::info() const
{
    return m_info->text();
}

bool KyNetworkCheckCard::isInfoShown() const
{
    // isHidden() looks at a widget's own flag, so this also holds while the page around the card
    // is not on screen.
    return !m_bottom->isHidden() && !m_info->isHidden();
}

void KyNetworkCheckCard::showExpanded(bool expanded)
{
    m_tip->setVisible(!expanded);
    m_down->setVisible(!expanded);
    m_btnExpand->setVisible(!expanded);
    m_up->setVisible(expanded);
    m_btnUnExpand->setVisible(expanded);
    m_info->setVisible(expanded);
}

void KyNetworkCheckCard::setChecking()
{
    // Marks the start only; setStatus() and resetState() leave this property as it is.
    setProperty("checking_status", 1);
    m_btnCheck->setEnabled(false);
    m_btnCheck->setText(tr("checking"));
    m_status->show();
    m_status->setStatus(1);
    m_bottom->show();
    showExpanded(true);
    updateHeight();
}

// 1 stands for a running check and leaves the button as it is; another value frees it for a
// repeat. The status widget is not made visible here, that is done by setChecking().
void KyNetworkCheckCard::setStatus(int status)
{
    if (status != 1) {
        m_btnCheck->setEnabled(true);
        m_btnCheck->setText(tr("rechecking"));
    }
    m_status->setStatus(status);
}

void KyNetworkCheckCard::resetState()
{
    m_btnCheck->setEnabled(true);
    m_btnCheck->setText(tr("check"));
    m_status->hide();
    m_bottom->hide();
    // m_info keeps its own visibility flag, which has no effect while m_bottom is hidden;
    // setChecking() sets it anew.
    m_tip->show();
    m_down->show();
    m_btnExpand->show();
    m_up->hide();
    m_btnUnExpand->hide();
    m_info->clear();
    updateHeight();
}

void KyNetworkCheckCard::setInfo(const QString &text)
{
    m_info->setText(text);
    m_info->adjustSize();
    updateHeight();
}

void KyNetworkCheckCard::on_btnCheck_clicked()
{
    Q_EMIT sigStartCheck();
}

void KyNetworkCheckCard::on_btnExpand_clicked()
{
    showExpanded(true);
    updateHeight();
}

void KyNetworkCheckCard::on_btnUnExpand_clicked()
{
    showExpanded(false);
    updateHeight();
}

// With the lower part hidden: 100 + 20 = 120. Folded: 100 + 60 + 12 + 20 = 192. Unfolded with 48
// of text: 240. The 12 and the 20 repeat the spacing and margin of the outer column in the
// constructor and must change with them.
void KyNetworkCheckCard::updateHeight()
{
    int h = m_top->height();
    if (!m_bottom->isHidden()) {
        h += m_btnExpand->height();
        if (!m_info->isHidden()) {
            // Falls back on the card's own width when m_bottom has none, and the floor of 100
            // keeps the text from being measured as a tall, narrow strip.
            const int width = qMax(100, m_bottom->width() > 0 ? m_bottom->width() : this->width());
            h += m_info->heightForWidth(width) > 0 ? m_info->heightForWidth(width) : m_info->sizeHint().height();
        }
        h += 12;
    }
    setFixedHeight(h + 20);
}

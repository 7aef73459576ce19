#include "KyNetworkCheckCard.h"

#include "NetworkStatusWidget.h"
#include "theme/KyLayout.h"

namespace {
const QString foldSheet = QStringLiteral("font-size:20px;color:#FFFFFF;background:transparent;border:none;");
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
    m_top->setStyleSheet(QStringLiteral("#widgetTop{background:#323232;border-radius:4px;}"));
    m_bottom->setStyleSheet(QStringLiteral("#bottomWidget{background:#333333;border-radius:4px;}"));
    icon->setStyleSheet(QStringLiteral("image: url(:/KySetting/images/networkCard.svg);"));
    m_down->setStyleSheet(QStringLiteral("image: url(:/KySetting/images/down-arror.svg);"));
    m_up->setStyleSheet(QStringLiteral("image: url(:/KySetting/images/up-arror.svg);"));
    title->setStyleSheet(QStringLiteral("font-size:24px;color:#FFFFFF;"));
    m_tip->setStyleSheet(QStringLiteral("font-size:20px;color:#FFFFFF;"));
    m_info->setStyleSheet(QStringLiteral("font-size:20px;color:#FFFFFF;line-height:24px;padding:0 20px 10px 20px;"));
    m_info->setWordWrap(true);
    m_info->setTextFormat(Qt::PlainText); // text from the appliance
    m_info->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_btnCheck->setStyleSheet(
        QStringLiteral("QPushButton{background:#1F74FB;border-radius:4px;font-size:20px;color:#FFFFFF;}"
                       "QPushButton:disabled{background:#3E3E3E;color:rgba(255,255,255,0.5);}"));
    for (QPushButton *b : {m_btnExpand, m_btnUnExpand}) {
        b->setCheckable(true);
        b->setStyleSheet(foldSheet);
    }
    m_status->setMinimumWidth(120); // room for the longest status word
    m_status->hide();
    m_bottom->hide();
    m_up->hide();
    m_btnUnExpand->hide();
    QMetaObject::connectSlotsByName(this);
}

QString KyNetworkCheckCard::info() const
{
    return m_info->text();
}

bool KyNetworkCheckCard::isInfoShown() const
{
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
    setProperty("checking_status", 1);
    m_btnCheck->setEnabled(false);
    m_btnCheck->setText(tr("checking"));
    m_status->show();
    m_status->setStatus(1);
    m_bottom->show();
    showExpanded(true);
    updateHeight();
}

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

void KyNetworkCheckCard::updateHeight()
{
    int h = m_top->height();
    if (!m_bottom->isHidden()) {
        h += m_btnExpand->height();
        if (!m_info->isHidden()) {
            const int width = qMax(100, m_bottom->width() > 0 ? m_bottom->width() : this->width());
            h += m_info->heightForWidth(width) > 0 ? m_info->heightForWidth(width) : m_info->sizeHint().height();
        }
        h += 12;
    }
    setFixedHeight(h + 20);
}

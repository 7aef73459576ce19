/*
 * Draws one channel row and reports a click on its button as a request for that row's rate. The
 * rating is a number kept in the label, which looks up its word and colour while painting, so the
 * row holds no copy. The tip dialog just shows its text, and its owner closes it.
 */
#include "ChannelStatusWidget.h"

#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QPainter>
#include <QPushButton>

namespace {
struct Rating
{
    const char *text;
    const char *color;
};
// Indexed by the rating, 0 worst to 2 best, so the order matters. The texts are marked in the
// context of ChannelStatusLabel, where its tr() looks them up.
const Rating ratings[] = {
    {QT_TRANSLATE_NOOP("ChannelStatusLabel", "jicha"), Theme::Color::Error},
    {QT_TRANSLATE_NOOP("ChannelStatusLabel", "yiban"), Theme::Color::Caution},
    {QT_TRANSLATE_NOOP("ChannelStatusLabel", "youxiu"), Theme::Color::Success},
};
} // namespace

ChannelStatusLabel::ChannelStatusLabel(QWidget *parent) : QLabel(parent) { }

QString ChannelStatusLabel::ratingText() const
{
    if (m_rating < 0 || m_rating > 2)
        return tr("normal");
    return tr(ratings[m_rating].text);
}

// Replaces the drawing of QLabel, so a text set on the label would not show. The pixel size is
// kept at 1 or more, as QFont refuses 0; at a scale of 1.5 it is 27.
void ChannelStatusLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QFont font;
    font.setPixelSize(qMax(1, int(18 * Theme::scale())));
    painter.setFont(font);
    const bool known = m_rating >= 0 && m_rating <= 2;
    painter.setPen(QColor(known ? ratings[m_rating].color : Theme::Color::Text));
    painter.drawText(rect(), Qt::AlignCenter, ratingText());
}

ChannelStatusWidget::ChannelStatusWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("ChannelStatusWidget"));
    resize(413, 49);
    setMaximumWidth(700);
    // Fills the member pointers used below, and gives the button the object name that
    // on_setButton_clicked is matched by.
    Row{Margins{40, 0, 0, 0}, fixedWidth(label(m_nameLabel, "nameLabel", Theme::None, tr("信道1")), 130),
        Spacer{300, 20, QSizePolicy::Expanding, QSizePolicy::Minimum}, make(m_label, "label"),
        fixed(make(m_setButton, "setButton"), 180, 40), Spacer{144, 20, QSizePolicy::Fixed, QSizePolicy::Minimum}}
        .attachTo(this);
    m_label->setMinimumWidth(110);
    m_nameLabel->setStyleSheet(Theme::sheet(u"font-size:20px;color:@Text;"));
    m_setButton->setText(tr("设为内网信道"));
    m_setButton->setCheckable(true);
    m_setButton->setAutoExclusive(true);
    m_setButton->setStyleSheet(
        Theme::sheet(u"QPushButton{background:@Action;border-radius:4px;font-size:18px;color:@Text;}"
                     "QPushButton:checked,QPushButton:disabled{background:@Field;color:@TextDim;}"));
    // Has to follow the row above: it connects by the names of children that already exist.
    QMetaObject::connectSlotsByName(this);
}

void ChannelStatusWidget::setName(const QString &name)
{
    m_nameLabel->setText(name);
}

void ChannelStatusWidget::setRateStatus(int rate, int rating)
{
    m_rate = rate;
    m_label->setStatus(rating);
}

QString ChannelStatusWidget::name() const
{
    return m_nameLabel->text();
}

int ChannelStatusWidget::rating() const
{
    return m_label->status();
}

// setChecked emits no clicked signal, so marking the current channel sends no change request.
void ChannelStatusWidget::setCurrent()
{
    m_setButton->setChecked(true);
}

void ChannelStatusWidget::on_setButton_clicked(bool checked)
{
    if (checked)
        Q_EMIT sigSelectChannel(m_rate);
}

ChannelSettingTips::ChannelSettingTips(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChannelSettingTips"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The window itself is see-through, so the panel's rounded corners show what lies behind them.
    setAttribute(Qt::WA_TranslucentBackground);
    resize(400, 164);
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("widget"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(Theme::sheet(u"#widget{background:@Success;border-radius:4px;}"));
    auto *text = new QLabel(tr("正在切换内网信道，请稍候..."));
    text->setObjectName(QStringLiteral("label"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(Theme::sheet(u"font-size:24px;color:@Text;"));
    auto *inner = new QVBoxLayout(panel);
    inner->addWidget(text);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
}

/*
 * Displays connection quality in two places: a button whose icon depends on packet loss, and a
 * popup with the loss and latency as text. Neither class measures or polls; they show the figures
 * last passed to setLevel and setData. The two are not linked here, so the owner has to feed both
 * to keep them consistent.
 */
#include "Component/KyNetworkIndicator.h"

#include "theme/KyTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString iconSheet = QStringLiteral("border:none;image:url(%1);");
}

KyNetworkSignalBtn::KyNetworkSignalBtn(QWidget *parent) : QPushButton(parent)
{
    setStyleSheet(Theme::sheet(u"QPushButton{background:transparent;border: 0px;outline:none;}"
                               "QPushButton:checked{background:@IndicatorChecked;border-radius:4px;}"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    m_icon = new QLabel;
    m_icon->setObjectName(QStringLiteral("networkIcon"));
    m_icon->setFixedSize(24, 24);
    // Until the first setLevel the button shows the icon for no loss.
    m_iconPath = iconForLoss(0);
    m_icon->setStyleSheet(iconSheet.arg(m_iconPath));
    m_text = new QLabel(tr("Network"));
    m_text->setObjectName(QStringLiteral("networkText"));
    m_text->setStyleSheet(Theme::sheet(u"font-size: 20px;color: @Text;"));
    auto *row = new QHBoxLayout(this);
    row->setDirection(QBoxLayout::LeftToRight);
    row->setSpacing(10);
    row->setContentsMargins(10, 0, 10, 0);
    row->addWidget(m_icon);
    row->addWidget(m_text);
}

// Maps a loss percentage to an icon resource; the path is kept in m_iconPath as well as in the
// style sheet.
QString KyNetworkSignalBtn::iconForLoss(int lost)
{
    struct Level
    {
        int upTo;
        const char *icon;
    };
    // The first match wins, so the limits must stay in ascending order. They are inclusive: 5
    // gives network_1, 6 gives network_2, 20 gives network_3, and 21 or more falls through to
    // network_4. A negative loss also gives network_1.
    static const Level levels[] = {{5, "network_1"}, {10, "network_2"}, {20, "network_3"}};
    const char *icon = "network_4";
    for (const Level &level : levels) {
        if (lost <= level.upTo) {
            icon = level.icon;
            break;
        }
    }
    return QStringLiteral(":/images/Resources/KyRoom/images/TitleBar/%1.svg").arg(QLatin1String(icon));
}

// Only the loss selects the icon; the second figure is accepted but has no effect.
void KyNetworkSignalBtn::setLevel(int lost, int)
{
    m_iconPath = iconForLoss(lost);
    m_icon->setStyleSheet(iconSheet.arg(m_iconPath));
}

KyNetworkPopWidget::KyNetworkPopWidget(QWidget *parent) : KyPopupWidget(parent)
{
    setFixedSize(220, 120);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without a translucent window the corners outside the rounded border would be painted as a
    // filled rectangle.
    setAttribute(Qt::WA_TranslucentBackground);
    // The leading dot matches this exact class and not its subclasses, so a derived popup would
    // lose the panel background and border.
    setStyleSheet(Theme::sheet(u".KyNetworkPopWidget{background-color:@Panel;border-radius:8px;border:1px solid "
                               "@PanelBorder}QLabel{color:@Text;font-size:18px;}"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    // Adds one line to the column and stores both labels through the reference parameters. The
    // stretch between them pushes the value to the right edge.
    const auto row = [column](QLabel *&caption, const QString &text, QLabel *&value, const QString &start) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        caption = new QLabel(text);
        value = new QLabel(start);
        line->addWidget(caption);
        line->addStretch();
        line->addWidget(value);
        column->addLayout(line);
    };
    row(m_lossCaption, tr("Packet Loss"), m_loss, QStringLiteral("0%"));
    row(m_latencyCaption, tr("Latency"), m_latency, QStringLiteral("0ms"));
    m_loss->setObjectName(QStringLiteral("lossValue"));
    m_latency->setObjectName(QStringLiteral("latencyValue"));
}

void KyNetworkPopWidget::setData(int lost, int rtt)
{
    // The numbers are shown as given, without rounding or limits: setData(3, 45) gives "3%" and
    // "45ms".
    m_loss->setText(QStringLiteral("%1%").arg(lost));
    m_latency->setText(QStringLiteral("%1ms").arg(rtt));
}

QString KyNetworkPopWidget::lossText() const
{
    return m_loss->text();
}

QString KyNetworkPopWidget::latencyText() const
{
    return m_latency->text();
}

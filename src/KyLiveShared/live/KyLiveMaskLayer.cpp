/*
 * Lays a shade with two centred lines of text over a parent pane. The setters change a line and
 * hide it when it is empty; paintEvent draws the shade from the style sheet and then a second
 * plate behind the lines that are showing. The object name set in the constructor is what the
 * sheets select by, so it has to match them.
 */
#include "live/KyLiveMaskLayer.h"

#include "theme/KyTheme.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

KyLiveMaskLayer::KyLiveMaskLayer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctrlPaneMask"));
    setStyleSheet(Theme::sheet(u"#ctrlPaneMask{border-radius:4px;background-color:@Shade;}"));
    m_mode = new QLabel(QObject::tr("Fully automatic mode"), this);
    m_tip = new QLabel(QObject::tr("PTZ off manual control"), this);
    const QString lineStyle = Theme::sheet(u"font-size: 20px;color: @Text;background:transparent;");
    for (QLabel *line : {m_mode, m_tip}) {
        line->setStyleSheet(lineStyle);
        line->setAlignment(Qt::AlignCenter);
        // Laid over narrow panels too: a line wraps there rather than losing both ends.
        line->setWordWrap(true);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_mode);
    layout->addWidget(m_tip);
    layout->addStretch();
}

void KyLiveMaskLayer::setModeText(const QString &text)
{
    m_mode->setText(text);
    // A hidden line takes no room in the layout, so the other one moves to the middle.
    m_mode->setVisible(!text.isEmpty());
}

void KyLiveMaskLayer::setTipText(const QString &text)
{
    m_tip->setText(text);
    m_tip->setVisible(!text.isEmpty());
}

QString KyLiveMaskLayer::modeText() const
{
    return m_mode->text();
}

void KyLiveMaskLayer::setCornerRadius(
    const int &topLeft, const int &topRight, const int &bottomLeft, const int &bottomRight)
{
    // A new sheet replaces the old one entirely, so the shade colour has to be stated again along
    // with the four radii.
    setStyleSheet(Theme::sheet(u"#ctrlPaneMask{border-top-left-radius:%1px;border-top-right-radius:%2px;"
                               u"border-bottom-left-radius:%3px;border-bottom-right-radius:%4px;"
                               u"background-color:@Shade;}")
                      .arg(topLeft)
                      .arg(topRight)
                      .arg(bottomLeft)
                      .arg(bottomRight));
}

void KyLiveMaskLayer::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass with its own paintEvent does not get its style sheet background drawn;
    // this call draws it.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // The lines lie over live controls, white handles included; a second shade right behind
    // them keeps them readable while the rest of the pane stays visible through the first.
    QRect plate;
    for (const QLabel *line : {m_mode, m_tip}) {
        // isVisibleTo asks whether the line would show along with the mask, so it reflects the
        // setters' choice and not the state of the windows above.
        if (!line->isVisibleTo(this) || line->text().isEmpty())
            continue;
        // Measured with the label's own alignment and with wrapping, so that the plate covers the
        // lines as they are laid out. The result is in the label's coordinates and is moved to the
        // mask's before it is joined.
        const QRect text = line->fontMetrics().boundingRect(
            line->contentsRect(), int(line->alignment()) | Qt::TextWordWrap, line->text());
        plate |= text.translated(line->pos());
    }
    if (plate.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(Theme::Color::Shade));
    // Text covering 100 x 40 gets a plate of 132 x 56, clipped where it would leave the pane.
    painter.drawRoundedRect(plate.adjusted(-16, -8, 16, 8).intersected(rect()), 8, 8);
}

void KyLiveMaskLayer::showEvent(QShowEvent *event)
{
    // The parent's size is read at each showing; without a parent the mask keeps its own size.
    if (parentWidget())
        resize(parentWidget()->size());
    QWidget::showEvent(event);
}

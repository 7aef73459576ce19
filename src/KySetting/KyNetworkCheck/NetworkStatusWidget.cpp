/*
 * Draws a check's state as an icon with a coloured word, turning the icon while the state is 1.
 * setStatus stores the state and creates the timer on first use; the timer advances m_angle and
 * requests a repaint. updateSpin decides whether the timer runs, and is called after each change
 * of state or visibility. Text, colour and icon come from one table indexed by the state.
 */
#include "NetworkStatusWidget.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {
struct Look
{
    const char *text;
    const char *icon;
    const char *color;
};
// The position is the status value: 0 normal, 1 checking, 2 abnormal. Reordering the rows would
// change what each status shows, and the spin tests compare with 1.
const Look looks[] = {
    {QT_TRANSLATE_NOOP("NetworkStatusWidget", "normal"), ":/KySetting/images/normal.svg", Theme::Color::Success},
    {QT_TRANSLATE_NOOP("NetworkStatusWidget", "checking"), ":/KySetting/images/checking.svg",
        Theme::Color::NetChecking},
    {QT_TRANSLATE_NOOP("NetworkStatusWidget", "abnormal"), ":/KySetting/images/abnormal.svg", Theme::Color::Caution},
};
// Design widths: the icon's left inset, its side, the gap to the word, and the gap kept after
// the word so that the check button beside it never touches it.
constexpr int iconInset = 5, iconSide = 20, wordGap = 10, trailingGap = 12, designWidth = 120;
} // namespace

NetworkStatusWidget::NetworkStatusWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NetworkStatusWidget"));
}

bool NetworkStatusWidget::isSpinning() const
{
    // The timer does not exist until setStatus has been called once.
    return m_spin && m_spin->isActive();
}

QString NetworkStatusWidget::text() const
{
    const bool known = m_status >= 0 && m_status <= 2;
    // A status outside 0 to 2 uses the first word, which keeps the index inside the table.
    return tr(looks[known ? m_status : 0].text);
}

QFont NetworkStatusWidget::wordFont() const
{
    QFont f = font();
    f.setPixelSize(qMax(1, int(18 * Theme::scale())));
    return f;
}

// Wide enough for the widest of its words in the current language, whichever one shows.
QSize NetworkStatusWidget::sizeHint() const
{
    const double s = Theme::scale();
    const QFontMetrics metrics(wordFont());
    int word = 0;
    for (const Look &look : looks)
        word = qMax(word, metrics.horizontalAdvance(tr(look.text)));
    // At scale 1 the fixed parts take 5 + 20 + 10 + 12 = 47, so a 60 pixel word fits the design
    // width of 120, while a 90 pixel word needs 137. The inset is left unscaled, as in paintEvent.
    const int needed = int(std::ceil(iconInset + (iconSide + wordGap + trailingGap) * s)) + word;
    return {qMax(int(designWidth * s), needed), qMax(int(iconSide * s), metrics.height())};
}

QSize NetworkStatusWidget::minimumSizeHint() const
{
    // Equal to the preferred size, so a layout does not squeeze the word below the width it needs.
    return sizeHint();
}

void NetworkStatusWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Both events can change the measured words, so the layout has to ask for the size again.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        updateGeometry();
}

void NetworkStatusWidget::setStatus(int status)
{
    m_status = status;
    if (!m_spin) {
        m_spin = new QTimer(this);
        connect(m_spin, &QTimer::timeout, this, [this] {
            // 15 degrees every 25 ms is 24 steps, or about 600 ms a turn; the remainder keeps the
            // angle from 0 to 345.
            m_angle = (m_angle + spinStepDeg) % 360;
            update();
        });
    }
    if (status == 1)
        m_angle = 0;
    // Has to come after m_status is stored, because it reads the new state.
    updateSpin();
    update();
}

// A hidden spinner costs nothing.
void NetworkStatusWidget::updateSpin()
{
    if (m_spin && m_status == 1 && isVisible())
        m_spin->start(spinIntervalMs);
    else if (m_spin)
        m_spin->stop();
}

void NetworkStatusWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // isVisible() already reports true here, so a check that began while hidden starts turning
    // now.
    updateSpin();
}

void NetworkStatusWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateSpin();
}

void NetworkStatusWidget::paintEvent(QPaintEvent *)
{
    const double s = Theme::scale();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setFont(wordFont());
    const bool known = m_status >= 0 && m_status <= 2;
    if (known)
        painter.setPen(QColor(looks[m_status].color));
    else
        painter.setPen(QColor(Theme::Color::Text));
    const double side = iconSide * s;
    const QRectF square(iconInset, (height() - side) / 2, side, side);
    if (known) {
        const QSize pixels(qMax(1, int(side)), qMax(1, int(side)));
        const QPixmap icon = KySvg::pixmap(QString::fromLatin1(looks[m_status].icon), pixels);
        if (m_status == 1) {
            painter.save();
            // Moving the origin to the icon's centre makes it turn in place; restore() then undoes
            // this so that the word stays upright.
            painter.translate(square.center());
            painter.rotate(m_angle);
            painter.drawPixmap(QRectF(-side / 2, -side / 2, side, side), icon, icon.rect());
            painter.restore();
        } else {
            painter.drawPixmap(square, icon, icon.rect());
        }
    }
    const double left = square.right() + wordGap * s;
    // At scale 1 and a width of 120 the word starts at 35 and has 73 pixels. The lower bound of
    // zero avoids a negative width in a very narrow widget.
    const QRectF box(left, 0, qMax(0.0, width() - left - trailingGap * s), height());
    painter.drawText(box, Qt::AlignCenter, text());
}

/*
 * Paints a battery picture, a charge bar and the number from one process-wide state, so a button
 * created at any time shows the current values without being told. The static setters change that
 * state and request a repaint of the live buttons; paintEvent then derives picture and colour from
 * it. Nothing here takes a lock, so the setters belong in the GUI thread.
 */
#include "statusbar/KyBatteryTipButton.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QPainter>

namespace {
struct State
{
    // Stays within 0 to 100: a fault or a larger value leaves the previous level here.
    int level = 0;
    bool fault = false;
    bool adapter = false;
};
State &state()
{
    static State s;
    return s;
}
} // namespace

KyBatteryTipButton::KyBatteryTipButton(QWidget *parent) : QPushButton(parent)
{
    setStyleSheet(Theme::Sheet::tipButton());
}

void KyBatteryTipButton::setBatteryLevel(const int &level)
{
    State &s = state();
    // The fault flag is part of the state: 50, -1, 50 must leave the fault picture.
    if (level == s.level && s.fault == (level < 0))
        return;
    // Any negative level sets the fault; 120 would clear it but keep the old level.
    s.fault = level < 0;
    if (level >= 0 && level <= 100)
        s.level = level;
    updateAll();
}

void KyBatteryTipButton::setAdapterConnected(const bool &connected)
{
    state().adapter = connected;
    updateAll();
}

int KyBatteryTipButton::level()
{
    return state().level;
}

bool KyBatteryTipButton::isFault()
{
    return state().fault;
}

bool KyBatteryTipButton::isAdapterConnected()
{
    return state().adapter;
}

QString KyBatteryTipButton::iconName()
{
    const State &s = state();
    if (s.fault)
        return QStringLiteral("batteryBad.svg");
    if (s.level <= 10)
        return QStringLiteral("battery10.svg");
    return s.level > 20 ? QStringLiteral("battery.svg") : QStringLiteral("battery20.svg");
}

QString KyBatteryTipButton::barColor()
{
    const State &s = state();
    // Same bounds as iconName(): 10 is Error, 11 to 20 Caution, 21 Success. The fault is not
    // tested, because paintEvent returns before it needs a bar.
    if (s.level <= 10)
        return QLatin1String(Theme::Color::Error);
    return QLatin1String(s.level > 20 ? Theme::Color::Success : Theme::Color::Caution);
}

void KyBatteryTipButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const State &st = state();
    const double s = Theme::scale();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QRect icon(0, 0, int(40 * s), int(22 * s));
    icon.moveCenter(rect().center());
    // Replaces only the horizontal position; the vertical centring stays.
    icon.moveLeft(int(rect().left() + 18 * s));
    if (st.fault) {
        KySvg::render(painter, kyTipIcon("batteryBad.svg"), icon);
        return;
    }
    if (st.adapter) {
        icon.moveLeft(int(rect().left() + 12 * s));
        QRect charge(0, 0, int(12 * s), int(20 * s));
        charge.moveCenter(icon.center());
        charge.moveLeft(int(icon.right() + 4 * s));
        KySvg::render(painter, kyTipIcon("batteryCharge.svg"), charge);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(barColor()));
    KySvg::render(painter, QStringLiteral(":/KyUiFrameworks/icons/") + iconName(), icon);
    // The insets keep the bar inside the picture. At scale 1 the 40x22 icon leaves 29.5x14, so
    // level 50 gives a bar 14.75 wide.
    QRectF bar = QRectF(icon).adjusted(4.5 * s, 4 * s, -6 * s, -4 * s);
    bar.setWidth(bar.width() * st.level / 100.0);
    painter.drawRoundedRect(bar, 1, 1);
    QFont font = painter.font();
    font.setPixelSize(int(14 * s));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(icon, Qt::AlignCenter, QString::number(st.level));
}

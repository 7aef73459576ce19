/*
 * Draws the wired, Wi-Fi or mobile picture from one network state shared by all buttons; only the
 * mode belongs to the single button. The setters return early on an unchanged value, otherwise
 * they store it and request repaints. At paint time drawing() turns mode and state into the choice
 * of one painting method. Wi-Fi state 0 and SIM states 3 and 5 add a turning mark, which one
 * application-wide timer moves on.
 */
#include "statusbar/KyNetworkTipButton.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {
struct State
{
    // Starts as 2, so the disconnected picture is used until a state is reported.
    int wifiState = 2;
    int wifiSignal = 0;
    bool eth = false;
    int simState = 0;
    int simLevel = 0;
    // Position of the turning mark, 0 to 35, in units of 10 degrees.
    int step = 0;
};
State &state()
{
    static State s;
    return s;
}

// One spinner for every button; it belongs to the application, not to a button.
QTimer *spinner()
{
    // Created on first use with the application as parent, so the first call must come after the
    // application object exists.
    static QTimer *timer = [] {
        auto *t = new QTimer(QCoreApplication::instance());
        t->setInterval(100);
        QObject::connect(t, &QTimer::timeout, [] {
            // 36 steps of 100 ms make one full turn in 3.6 seconds.
            state().step = (state().step + 1) % 36;
            // updateAll() is protected, so the timer goes through the public instances().
            for (KyNetworkTipButton *b : KyNetworkTipButton::instances())
                b->update();
        });
        return t;
    }();
    return timer;
}
} // namespace

KyNetworkTipButton::KyNetworkTipButton(QWidget *parent) : QPushButton(parent)
{
    setStyleSheet(Theme::Sheet::tipButton());
}

void KyNetworkTipButton::setMode(const int &mode)
{
    // The base class would draw the text underneath the picture.
    setText(QString());
    m_mode = mode;
    update();
}

int KyNetworkTipButton::drawing() const
{
    const State &s = state();
    switch (m_mode) {
    case Wifi:
    case Wired:
    case Mobile:
        return m_mode;
    case Automatic:
        // The cable wins, then Wi-Fi in state 0 or 1, then any SIM state from 1 up. With none of
        // them the wired picture is chosen, and it is the disconnected one because eth is false
        // here.
        if (s.eth)
            return Wired;
        if (s.wifiState == 0 || s.wifiState == 1)
            return Wifi;
        return s.simState >= 1 ? Mobile : Wired;
    default:
        // For an unknown mode paintEvent leaves just the plain button.
        return -1;
    }
}

void KyNetworkTipButton::setWifiState(const int &st)
{
    if (state().wifiState == st)
        return;
    state().wifiState = st;
    if (st == 0)
        spinner()->start();
    else
        spinner()->stop();
    updateAll();
}

void KyNetworkTipButton::setWifiSignal(const int &signal)
{
    if (state().wifiSignal == signal)
        return;
    state().wifiSignal = signal;
    updateAll();
}

void KyNetworkTipButton::setEthConnected(const bool &connected)
{
    if (state().eth == connected)
        return;
    state().eth = connected;
    updateAll();
}

void KyNetworkTipButton::setSimState(const int &st)
{
    if (state().simState == st)
        return;
    state().simState = st;
    updateAll();
    // The isActive check matters because start() on a running QTimer begins its interval again.
    if (st == 1 || st == 4)
        spinner()->stop();
    else if ((st == 3 || st == 5) && !spinner()->isActive())
        spinner()->start();
}

void KyNetworkTipButton::setSimLevel(const int &level)
{
    if (state().simLevel == level)
        return;
    state().simLevel = level;
    updateAll();
}

int KyNetworkTipButton::wifiState()
{
    return state().wifiState;
}

bool KyNetworkTipButton::isSpinning()
{
    return spinner()->isActive();
}

QString KyNetworkTipButton::wifiIcon(int st, int signal)
{
    if (st == 0)
        return QStringLiteral("wifiConnectSignalLevel0.svg");
    if (st == 2)
        return QStringLiteral("wifiDisconnect.svg");
    if (st != 1)
        return {};
    // The sign is dropped, so -60 and 60 both give level 2. Above 70 is level 1, 56 to 70 level 2,
    // 11 to 55 level 3, and 0 to 10 level 0.
    const int a = std::abs(signal);
    if (a > 70)
        return QStringLiteral("wifiConnectSignalLevel1.svg");
    if (a > 55)
        return QStringLiteral("wifiConnectSignalLevel2.svg");
    if (a > 10)
        return QStringLiteral("wifiConnectSignalLevel3.svg");
    return QStringLiteral("wifiConnectSignalLevel0.svg");
}

void KyNetworkTipButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    switch (drawing()) {
    case Wired:
        paintWired(painter);
        break;
    case Wifi:
        paintWifi(painter);
        break;
    case Mobile:
        paintMobile(painter);
        break;
    default:
        break;
    }
}

void KyNetworkTipButton::paintWired(QPainter &painter)
{
    const double s = Theme::scale();
    QRect icon(0, 0, int(28 * s), int(25 * s));
    icon.moveCenter(rect().center());
    KySvg::render(painter, kyTipIcon(state().eth ? "wlanConnect.svg" : "wlanDisconnect.svg"), icon);
}

void KyNetworkTipButton::paintWifi(QPainter &painter)
{
    const double s = Theme::scale();
    const State &st = state();
    QRect icon(0, 0, int(29 * s), int(22 * s));
    icon.moveCenter(rect().center());
    const QString name = wifiIcon(st.wifiState, st.wifiSignal);
    if (name.isEmpty())
        return;
    KySvg::render(painter, QStringLiteral(":/KyUiFrameworks/icons/") + name, icon);
    if (st.wifiState == 0) {
        painter.save();
        // Moves the origin to the mark's centre, near the icon's lower right corner. The mark is
        // drawn around that origin, so it turns in place: step 9 stands at 90 degrees.
        painter.translate(int(icon.right() - 4.5 * s), int(icon.bottom() - 4.5 * s));
        painter.rotate(st.step * 10);
        KySvg::render(painter, kyTipIcon("rotate.svg"), QRectF(-7.5 * s, -7.5 * s, 15 * s, 15 * s));
        painter.restore();
    }
}

void KyNetworkTipButton::paintMobile(QPainter &painter)
{
    const double s = Theme::scale();
    const State &st = state();
    if (st.simState == 0)
        return;
    QRectF r(0, 0, 41 * s, 20 * s);
    r.moveCenter(QRectF(rect()).center());
    if (st.simState == 1 || st.simState == 2 || st.simState == 3 || st.simState == 5) {
        KySvg::render(painter, kyTipIcon("simReady.svg"), r);
        if (st.simState == 3 || st.simState == 5) {
            QRectF spin(0, 0, 17 * s, 17 * s);
            // At scale 1 this fills the 17 units to the left of the lowest bar, which begins at 41
            // - 3 - 3 * 7 = 17.
            spin.moveBottomLeft(r.bottomLeft());
            painter.save();
            painter.translate(spin.center());
            painter.rotate(st.step * 10);
            KySvg::render(painter, kyTipIcon("rotate.svg"), QRectF(-8.5 * s, -8.5 * s, 17 * s, 17 * s));
            painter.restore();
        }
    } else if (st.simState == 4) {
        QRectF icon = r;
        // setWidth keeps the left edge, which gives a 20x20 picture at the left end of the area.
        icon.setWidth(20 * s);
        KySvg::render(painter, kyTipIcon("simUpDown.svg"), icon);
    } else {
        QRectF icon(0, 0, 30 * s, 30 * s);
        icon.moveCenter(QRectF(rect()).center());
        // setSize keeps the top left corner of the centred 30x30 box, so the smaller picture ends
        // up left of the centre.
        icon.setSize(QSizeF(20 * s, 20 * s));
        icon.translate(0, 3 * s);
        KySvg::render(painter, kyTipIcon("simUpDown.svg"), icon);
    }
    painter.setPen(Qt::NoPen);
    double left = r.right() - 3 * s;
    const double heights[] = {16, 12, 8, 4};
    for (int bar = 0; bar < 4; ++bar) {
        // Bars run from the tallest at the right to the lowest at the left, and a bar needs level
        // 4 - bar. Level 2 lights the two on the left, 8 and 4 high.
        const bool lit = st.simLevel >= 4 - bar;
        painter.setBrush(QColor(QLatin1String(lit ? Theme::Color::Action : Theme::Color::BarOff)));
        painter.drawRect(QRectF(left, r.bottom() - heights[bar] * s, 3 * s, heights[bar] * s));
        left -= 7 * s;
    }
}

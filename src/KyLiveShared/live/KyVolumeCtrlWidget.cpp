/*
 * Keeps mute and level in file-wide variables and a list of the living widgets, so that a change
 * made through a setter or a tap repaints them all. Painting reads those variables directly, and
 * no widget holds a state of its own.
 */
#include "live/KyVolumeCtrlWidget.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace {
bool g_mute = false;
int g_level = 3;
QList<KyVolumeCtrlWidget *> &instances()
{
    static QList<KyVolumeCtrlWidget *> list;
    return list;
}
} // namespace

KyVolumeCtrlWidget::KyVolumeCtrlWidget(QWidget *parent) : QWidget(parent)
{
    setFixedWidth(103);
    setCursor(Qt::PointingHandCursor);
    instances().append(this);
}

KyVolumeCtrlWidget::~KyVolumeCtrlWidget()
{
    // Without this, repaintAll would call update() on a destroyed widget.
    instances().removeAll(this);
}

void KyVolumeCtrlWidget::repaintAll()
{
    for (KyVolumeCtrlWidget *w : instances())
        w->update();
}

void KyVolumeCtrlWidget::setMute(bool mute)
{
    g_mute = mute;
    repaintAll();
}

bool KyVolumeCtrlWidget::isMute()
{
    return g_mute;
}

void KyVolumeCtrlWidget::setVolumeLevel(int level)
{
    // The level is stored unclamped: zero or less lights no bar, and nine or more lights them all.
    g_level = level;
    repaintAll();
}

int KyVolumeCtrlWidget::volumeLevel()
{
    return g_level;
}

void KyVolumeCtrlWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Only a tap emits the signal; setMute stays silent, so a listener may call it without causing
    // a loop.
    g_mute = !g_mute;
    repaintAll();
    Q_EMIT sigBtnClicked(g_mute);
}

void KyVolumeCtrlWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = Theme::scale();
    const QRectF bars(0, height() / 4, width() - int(26 * s), height() / 2);
    painter.save();
    QPainterPath wedge;
    wedge.moveTo(bars.topLeft());
    wedge.lineTo(bars.bottomRight());
    wedge.lineTo(bars.bottomLeft());
    wedge.closeSubpath();
    painter.setClipPath(wedge);
    const double b = bars.width() / 9, t = bars.height() / 9;
    const QColor off = Theme::color(Theme::Color::MeterOff), on = Theme::color(Theme::Color::MeterOn);
    // Bars are counted from the speaker outwards: bar 1 is the rightmost and one ninth of the
    // height, bar 9 the leftmost and full height. Level 3 therefore lights the three shortest. The
    // wedge clip cuts their flat tops to the slope.
    for (int i = 1; i <= 9; ++i) {
        const QRectF bar(bars.right() - i * b + b / 2, bars.bottom() - i * t, b / 2, i * t);
        painter.fillRect(bar, !g_mute && i <= g_level ? on : off);
    }
    // Drops the clip, since the speaker lies right of the wedge and would otherwise not appear.
    painter.restore();
    QRectF speaker(bars.right(), bars.bottom() - 32 * s, 26 * s, 32 * s);
    if (g_mute)
        KySvg::render(painter, QStringLiteral(":/KyLive/icons/speakerMuted.svg"), speaker);
    else
        KySvg::render(painter, QStringLiteral(":/KyLive/icons/speaker.svg"), speaker.adjusted(2, 0, -2, 0));
}

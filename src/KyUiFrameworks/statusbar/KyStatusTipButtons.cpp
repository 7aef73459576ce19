/*
 * Paints five kinds of status button: CPU load, disc, udisk, disk use and time. The first four
 * share one state, which the static setters fill before they reach the live buttons; a time button
 * keeps its own text, because its format is its own. Each paintEvent lets QPushButton draw first,
 * then places an icon and fits the text beside it, in measures multiplied by Theme::scale(). The
 * disk use and time buttons take their width from the text, so measuring and painting must agree
 * on font and margins.
 */
#include "statusbar/KyStatusTipButtons.h"

#include "KyApplianceTime.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QTimer>

namespace {
struct State
{
    int cpu = 0;
    bool disc = false;
    bool udisk = false;
    // Empty until the first setDiskInfo(); showEvent relies on that.
    QString diskText;
    int diskWidth = 0;
};
State &state()
{
    static State s;
    return s;
}

void beginPaint(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::white);
}

QFont pixelFont(const QFont &base, double px)
{
    QFont font = base;
    // QFont accepts only pixel sizes above 0, so a very small scale is held at 1.
    font.setPixelSize(qMax(1, int(px)));
    return font;
}
} // namespace

KyCpuTipButton::KyCpuTipButton(QWidget *parent) : QPushButton(parent)
{
    setStyleSheet(Theme::Sheet::tipButton());
}

void KyCpuTipButton::setCpuUsage(const int &percent)
{
    if (state().cpu == percent)
        return;
    state().cpu = percent;
    updateAll();
}

int KyCpuTipButton::cpuUsage()
{
    return state().cpu;
}

void KyCpuTipButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const double s = Theme::scale();
    QPainter painter(this);
    beginPaint(painter);
    QRect icon(0, 0, int(32 * s), int(32 * s));
    icon.moveCenter(rect().center());
    icon.moveLeft(int(rect().left() + 18 * s));
    KySvg::render(painter, kyTipIcon("cpu.svg"), icon);
    QRect text = rect();
    // setRight and setLeft each move one edge, so the text is centred between the icon and the
    // right margin, not in the whole button. The icon must have its final place by now.
    text.setRight(int(rect().right() - 18 * s));
    text.setLeft(int(icon.right() + 10 * s));
    painter.setFont(pixelFont(QFont(), 20 * s));
    painter.drawText(text, Qt::AlignCenter, QStringLiteral("%1%").arg(state().cpu));
}

KyDVDDiskTipButton::KyDVDDiskTipButton(QWidget *parent) : QPushButton(parent)
{
    setStyleSheet(Theme::Sheet::tipButton());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KyDVDDiskTipButton::setDiscPresent(const bool &present)
{
    if (state().disc == present)
        return;
    state().disc = present;
    // Buttons are shown or hidden only when the flag changes; the constructor does not read it.
    forEach([present](KyDVDDiskTipButton *b) {
        b->setVisible(present);
        // Any text set on the button would be drawn by the base class under the painted label.
        b->setText(QString());
    });
}

void KyDVDDiskTipButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const double s = Theme::scale();
    QPainter painter(this);
    beginPaint(painter);
    QRectF icon(0, 0, 30 * s, 30 * s);
    icon.moveCenter(QRectF(rect()).center());
    icon.moveLeft(10 * s);
    KySvg::render(painter, kyTipIcon("discTipIcon.svg"), icon);
    QRectF text = rect();
    text.setLeft(icon.right() + 6 * s);
    painter.setFont(pixelFont(painter.font(), 20 * s));
    painter.drawText(text, Qt::AlignCenter, tr("disc"));
}

KyUDiskTipButton::KyUDiskTipButton(QWidget *parent) : QPushButton(parent)
{
    setStyleSheet(Theme::Sheet::tipButton());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KyUDiskTipButton::setDiskPresent(const bool &present)
{
    if (state().udisk == present)
        return;
    state().udisk = present;
    forEach([present](KyUDiskTipButton *b) { b->setVisible(present); });
}

bool KyUDiskTipButton::isDiskPresent()
{
    return state().udisk;
}

void KyUDiskTipButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const double s = Theme::scale();
    QPainter painter(this);
    beginPaint(painter);
    QRectF icon(0, 0, 20 * s, 30 * s);
    icon.moveCenter(QRectF(rect()).center());
    icon.moveLeft(18 * s);
    KySvg::render(painter, kyTipIcon("udiskTip.svg"), icon);
    QRectF text = rect();
    text.setLeft(icon.right() + 10 * s);
    painter.setFont(pixelFont(painter.font(), 20 * s));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, tr("udisk"));
}

KyDiskUseTipButton::KyDiskUseTipButton(QWidget *parent) : QPushButton(parent)
{
    setStyleSheet(Theme::Sheet::tipButton());
}

void KyDiskUseTipButton::setDiskInfo(
    const bool &ready, const bool &online, const bool &formatting, const qint64 &freeBytes, const qint64 &totalBytes)
{
    constexpr double GiB = 1024.0 * 1024.0 * 1024.0;
    // Both numbers are cut to whole GiB separately. With 500,000,000,000 bytes in total and
    // 100,000,000,000 free, the text is 372G/465G.
    const int used = int((totalBytes - freeBytes) / GiB);
    const int total = int(totalBytes / GiB);
    State &st = state();
    // Has to be stored before textWidth() runs, which measures the shared text.
    st.diskText
        = ready && online && !formatting ? QStringLiteral("%1G/%2G").arg(used).arg(total) : QStringLiteral("--");
    const int width = textWidth();
    forEach([width](KyDiskUseTipButton *b) {
        if (b->width() != width)
            b->setFixedWidth(width);
        // The text can change while its width stays the same, so the repaint is requested in
        // either case.
        b->update();
    });
}

int KyDiskUseTipButton::textWidth()
{
    // Measured in the font it is painted with, so the text is never cut.
    const double s = Theme::scale();
    // At scale 1 the painting spends 18 + 33 + 10 + 18 = 79 of the 90 on margins, icon and gap;
    // the rest is slack for rounding.
    return int(QFontMetrics(pixelFont(QFont(), 20 * s)).horizontalAdvance(state().diskText) + 90 * s);
}

void KyDiskUseTipButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    // After the page's own sizing pass, which sets the design width scaled.
    QTimer::singleShot(0, this, [this] {
        // Empty text means that no disk report has come yet, and the width is then left alone. The
        // timer has this button as context, so the call is dropped if the button is destroyed
        // first.
        if (!state().diskText.isEmpty() && width() != textWidth())
            setFixedWidth(textWidth());
    });
}

QString KyDiskUseTipButton::diskText()
{
    return state().diskText;
}

void KyDiskUseTipButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const double s = Theme::scale();
    QPainter painter(this);
    beginPaint(painter);
    QRect icon(0, 0, int(33 * s), int(23 * s));
    icon.moveCenter(rect().center());
    icon.moveLeft(int(rect().left() + 18 * s));
    KySvg::render(painter, kyTipIcon("disk.svg"), icon);
    // Starting from the icon's rectangle gives the text the same height and vertical centre; only
    // the sides are changed.
    QRect text = icon;
    text.setRight(int(rect().right() - 18 * s));
    text.setLeft(int(icon.right() + 10 * s));
    painter.setFont(pixelFont(QFont(), 20 * s));
    painter.drawText(text, Qt::AlignCenter, state().diskText);
}

KyDateTimeTipButton::KyDateTimeTipButton(QWidget *parent) : QPushButton(parent)
{
    setStyleSheet(Theme::Sheet::tipButton());
}

void KyDateTimeTipButton::setDateTime(const qint64 &secsSinceEpoch)
{
    const QDateTime shown = KyApplianceTime::fromSecsSinceEpoch(secsSinceEpoch);
    const QString time = shown.toString(QStringLiteral("hh:mm"));
    const QString dateTime = shown.toString(QStringLiteral("yyyy/MM/dd    hh:mm"));
    forEach([&](KyDateTimeTipButton *b) {
        // Both formats are made once per call, and each button picks its own.
        b->m_text = b->m_showDate ? dateTime : time;
        b->update();
    });
}

// Also resets the text to a placeholder, which stays until the next setDateTime().
void KyDateTimeTipButton::setShowDate(const bool &showDate, const int &fontPx)
{
    const double s = Theme::scale();
    setText(QString());
    QFont f = font();
    f.setPixelSize(qMax(1, int(s * fontPx)));
    setFont(f);
    m_showDate = showDate;
    m_text = showDate ? QStringLiteral("1970/01/01    00:00") : QStringLiteral("00:00");
    // Measured on zeros instead of the current time, so the button keeps one width while the
    // minutes change.
    const int w
        = QFontMetrics(f).horizontalAdvance(showDate ? QStringLiteral("0000/00/00    00:00") : QStringLiteral("00:00"));
    // At scale 1 this is 78 plus the text. paintEvent starts the text at 20 + 29 + 10 = 59, which
    // leaves 19 on the right.
    setFixedWidth(int(40 * s + 28 * s + 10 * s + w));
}

void KyDateTimeTipButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const double s = Theme::scale();
    QPainter painter(this);
    beginPaint(painter);
    painter.setFont(font());
    QRectF icon(0, 0, 29 * s, 28 * s);
    icon.moveCenter(QRectF(rect()).center());
    icon.moveLeft(20 * s);
    KySvg::render(painter, kyTipIcon("timeTip1.svg"), icon);
    QRectF text = rect();
    // moveLeft shifts the whole rectangle, so its right edge passes the button's; the left-aligned
    // text does not depend on that edge.
    text.moveLeft(icon.right() + 10 * s);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

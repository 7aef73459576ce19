/*
 * Paints a usage bar and its legend from three parallel lists: values, colours and labels.
 * setValues() stores new numbers and schedules a repaint, and paintEvent() then fills the bar with
 * the first colour and lays the rectangles from segmentRects() over it. Index 0 is special: its
 * value is the total, while its colour and label stand for the unused rest.
 */
#include "system/KyDiskUseInfo.h"

#include "theme/KyTheme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

// Until real values arrive, a total of 100 with nothing used shows the whole bar as unused.
KyDiskUseInfo::KyDiskUseInfo(QWidget *parent)
    : QWidget(parent),
      m_values{100, 0, 0},
      m_colors{Theme::color(Theme::Color::DiskFree), Theme::color(Theme::Color::DiskFiles),
          Theme::color(Theme::Color::DiskRecycled)},
      m_labels{QCoreApplication::translate("QObject", "Unused"), QCoreApplication::translate("QObject", "File"),
          QCoreApplication::translate("QObject", "RecycleBin")}
{ }

// The length is not checked here; a list without exactly three values makes paintEvent() draw
// nothing, legend included.
void KyDiskUseInfo::setValues(const QList<int> &values)
{
    m_values = values;
    update();
}

QRect KyDiskUseInfo::barRect() const
{
    return QRect(0, Theme::px(24), width(), Theme::px(8));
}

QList<QRect> KyDiskUseInfo::segmentRects() const
{
    QList<QRect> rects;
    // A total of 0 has no scale: the bar stays grey rather than dividing by zero.
    if (m_values.size() != m_colors.size() || m_values.value(0) <= 0)
        return rects;
    const QRect bar = barRect();
    QPoint at = bar.topLeft();
    for (int i = 1; i < m_values.size(); ++i) {
        // The 64-bit product cannot overflow, and the fraction is dropped. With a bar 600 wide and
        // values {500, 200, 50} the widths are 240 and 60; the first segment covers columns 0 to
        // 239 and the second 239 to 298.
        const int w = int(qint64(bar.width()) * m_values.at(i) / double(m_values.at(0)));
        // A negative value gives an empty segment.
        const QRect segment(at, QSize(qMax(0, w), bar.height()));
        rects << segment;
        // Neighbours share one column: the next starts on this one's last pixel.
        at = QPoint(segment.right(), bar.top());
    }
    return rects;
}

void KyDiskUseInfo::paintEvent(QPaintEvent *)
{
    if (m_values.size() != m_colors.size() || m_labels.size() != m_colors.size())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRect bar = barRect();
    QPainterPath clip;
    clip.addRoundedRect(bar, Theme::px(4), Theme::px(4));
    // Rounds the bar's ends and cuts off segments that run past it when the parts add up to more
    // than the total.
    painter.setClipPath(clip);
    painter.fillRect(bar, m_colors.at(0));
    const QList<QRect> segments = segmentRects();
    for (int i = 0; i < segments.size(); ++i)
        painter.fillRect(segments.at(i), m_colors.at(i + 1));
    painter.setClipping(false);

    QFont font = painter.font();
    // QFont rejects a pixel size of zero or less, so a very small scale still gets 1.
    font.setPixelSize(qMax(1, Theme::px(16)));
    painter.setFont(font);
    QPoint p(bar.left(), bar.bottom() + Theme::px(8));
    // The used parts come first in the legend and the unused space last, though it has index 0.
    for (int i = 1; i < m_labels.size(); ++i)
        drawLegendItem(painter, p, m_labels.at(i), m_colors.at(i));
    drawLegendItem(painter, p, m_labels.at(0), m_colors.at(0));
}

// Moves position to the right of the item drawn, ready for the next. The box is 20 units wider
// than the text, which is aligned right, so the 10-unit dot fits in the room on the left.
void KyDiskUseInfo::drawLegendItem(QPainter &painter, QPoint &position, const QString &text, const QColor &color) const
{
    QRect box = painter.fontMetrics().boundingRect(text);
    box.setWidth(box.width() + Theme::px(20));
    box.moveTopLeft(position);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    const int dot = Theme::px(10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const double radius = 5 * Theme::scale();
    painter.drawRoundedRect(QRect(box.left(), box.center().y() - dot / 2, dot, dot), radius, radius);
    position.setX(box.right() + Theme::px(20));
}

#include "live/KyCamCtrlRockBar.h"

#include "live/KyRockBar.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

KyCamCtrlRockBar::KyCamCtrlRockBar(QWidget *parent) : QWidget(parent)
{
    setFixedSize(188, 181);
}

void KyCamCtrlRockBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_square = KyRockBar::squareFor(rect());
    update();
}

void KyCamCtrlRockBar::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    QWidget::mousePressEvent(event);
    QRectF centre(0, 0, m_square.width() / 2, m_square.height() / 2);
    centre.moveCenter(rect().center());
    if (centre.contains(event->pos())) {
        m_pressed = Key_Ok;
    } else {
        // No outer limit: a press anywhere outside the OK key picks the arrow of its direction.
        const double a = QLineF(rect().center(), event->pos()).angle();
        if (a > 45 && a < 135)
            m_pressed = Key_Up;
        else if (a >= 135 && a < 225)
            m_pressed = Key_Left;
        else if (a >= 225 && a < 315)
            m_pressed = Key_Down;
        else
            m_pressed = Key_Right;
    }
    update();
}

void KyCamCtrlRockBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    QWidget::mouseMoveEvent(event);
    update();
}

void KyCamCtrlRockBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    QWidget::mouseReleaseEvent(event);
    const int key = m_pressed;
    m_pressed = Key_None;
    Q_EMIT sigCameraCtrl(key);
    update();
}

void KyCamCtrlRockBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double s = Theme::scale();

    painter.save();
    QPainterPath ring;
    ring.addEllipse(m_square);
    painter.setClipPath(ring);
    painter.translate(m_square.center());
    QRectF seg(0, 0, m_square.width(), m_square.height());
    seg.moveCenter(QPointF(0, 0));
    const int order[] = {Key_Right, Key_Down, Key_Left, Key_Up};
    for (int i = 0; i < 4; ++i) {
        if (i)
            painter.rotate(90);
        KyRockBar::drawSegment(painter, seg, m_pressed == order[i]);
    }
    painter.restore();

    KyRockBar::drawDividers(painter, m_square);
    KySvg::render(painter, QStringLiteral(":/KyLive/icons/ring.svg"), m_square);

    QRectF ok(0, 0, 84 * s, 84 * s);
    ok.moveCenter(m_square.center());
    KySvg::render(painter,
        m_pressed == Key_Ok ? QStringLiteral(":/KyLive/icons/okKeyDown.svg")
                            : QStringLiteral(":/KyLive/icons/okKey.svg"),
        ok);
    QFont font = painter.font();
    font.setPixelSize(int(18 * s));
    painter.setFont(font);
    painter.setPen(Theme::color(Theme::Color::Text));
    painter.drawText(ok, Qt::AlignCenter, QObject::tr("OK"));
}

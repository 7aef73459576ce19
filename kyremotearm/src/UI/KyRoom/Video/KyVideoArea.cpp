/*
 * Puts a painted frame around one KyVideoWidget and stands between it and the room window. Calls
 * go down to the video widget unchanged, and its three signals are passed on as the area's own, so
 * a user of the area need not connect to the inner widget.
 */
#include "Video/KyVideoArea.h"

#include "Video/KyVideoWidget.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QPainter>

KyVideoArea::KyVideoArea(QWidget *parent) : QWidget(parent)
{
    m_videoWidget = new KyVideoWidget;
    m_videoWidget->setObjectName(QStringLiteral("videoWidget"));
    Layout::Grid{Layout::Margins{10}, Layout::Cell{0, 0, m_videoWidget}}.attachTo(this);
    connect(m_videoWidget, &KyVideoWidget::sigSecondInfo, this, &KyVideoArea::sigSecondInfo);
    connect(m_videoWidget, &KyVideoWidget::sigShowMaxUser, this, &KyVideoArea::sigShowMaxUser);
    connect(m_videoWidget, &KyVideoWidget::sigMasterEnter, this, &KyVideoArea::sigMasterEnter);
}

void KyVideoArea::setRoomData(const QString &roomId, const QVariantMap &map)
{
    if (m_videoWidget)
        m_videoWidget->setRoomData(roomId, map);
}

void KyVideoArea::setFullScreen(bool full)
{
    if (m_videoWidget)
        m_videoWidget->setVideoFullScreen(full);
}

void KyVideoArea::setLayoutOrder(int nOrder)
{
    if (m_videoWidget)
        m_videoWidget->setLayoutOrder(nOrder);
}

void KyVideoArea::setTeacherVideoVisible(bool visible, bool noRelayout)
{
    if (m_videoWidget)
        m_videoWidget->setTeacherVideoVisible(visible, noRelayout);
}

void KyVideoArea::resetVideo()
{
    if (m_videoWidget)
        m_videoWidget->resetVideo();
}

void KyVideoArea::paintEvent(QPaintEvent *event)
{
    // The frame only: the video widget's rectangle stays transparent for the picture below.
    QPainter painter(this);
    const QColor frame(Theme::color(Theme::Color::Panel));
    painter.setPen(QPen(frame, 0));
    painter.setBrush(frame);
    // The clip must be set before drawRect, which fills the whole rectangle. In an area of 800 by
    // 600 the inner 780 by 580 is cut out and only the 10-pixel band gets the panel colour.
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(m_videoWidget->geometry())));
    painter.drawRect(rect());
    QWidget::paintEvent(event);
}

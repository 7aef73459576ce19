#include "home/KyPageButton.h"

#include "theme/KyTheme.h"

#include <QPainter>

KyPageButton::KyPageButton(QWidget *parent) : QPushButton(parent), m_renderer(new QSvgRenderer(this)) { }

void KyPageButton::setPicture(const QString &resource)
{
    m_renderer->load(resource);
    update();
}

void KyPageButton::setCaption(const QString &text)
{
    m_text = text;
    update();
}

void KyPageButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const double s = Theme::scale();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QSizeF box = m_renderer->viewBoxF().size() * s;
    QRect picture(QPoint(), QSize(qRound(box.width()), qRound(box.height())));
    picture.moveCenter(rect().center());
    picture.moveLeft(int(70 * s));
    m_renderer->render(&painter, picture);
    QFont font = painter.font();
    font.setPixelSize(qMax(1, int(37 * s)));
    painter.setFont(font);
    painter.setPen(Theme::color(Theme::Color::Text));
    QRect text = painter.fontMetrics().boundingRect(m_text);
    text.moveCenter(rect().center());
    text.moveLeft(int(picture.right() + 37 * s));
    painter.drawText(text, Qt::AlignCenter, m_text);
}

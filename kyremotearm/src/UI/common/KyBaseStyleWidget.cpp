/*
 * Centres dialogs and supplies a frameless dialog base and a picture widget built on it. The
 * base's event handlers emit signals before passing events to Qt's own handling, and track whether
 * the pointer is inside. The picture widget keeps a path and lets a style sheet draw it, loading
 * the pixmap itself only to learn its size.
 */
#include "KyBaseStyleWidget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleOption>

void centreOn(QWidget *dialog, const QWidget *over)
{
    QRect area;
    if (over && over->isVisible())
        area = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    else
        return;
    // Twice the centre, so that an odd difference of sizes loses no more than half a pixel.
    const QPoint doubled
        = area.topLeft() * 2 + QPoint(area.width() - dialog->width(), area.height() - dialog->height());
    // On a 1920 x 1080 area at 0,0, a 301 x 201 dialog gives 1619,879 and lands at 810,440. The
    // dialog needs its final size before the call.
    dialog->move(doubled / 2);
}

KyBaseStyleWidget::KyBaseStyleWidget(QWidget *parent) : QDialog(parent)
{
    // A plain child with a parent, a frameless window without one.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void KyBaseStyleWidget::enterEvent(QEvent *event)
{
    // Emitted before m_hovered changes, so a directly connected slot still reads the old
    // isHovered().
    Q_EMIT enterSignal();
    m_hovered = true;
    QDialog::enterEvent(event);
}

void KyBaseStyleWidget::leaveEvent(QEvent *event)
{
    Q_EMIT leaveSignal();
    m_hovered = false;
    QDialog::leaveEvent(event);
}

void KyBaseStyleWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    Q_EMIT pressSignal();
    QDialog::mousePressEvent(event);
}

void KyBaseStyleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A click needs the release inside the widget; dragging out and letting go cancels it.
    if (rect().contains(event->pos())) {
        if (isEnabled())
            Q_EMIT mouseClickSignal();
        event->accept();
    } else {
        event->ignore();
    }
    QDialog::mouseReleaseEvent(event);
}

void KyBaseStyleWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_EMIT mouseDoubleClickSignal();
    QDialog::mouseDoubleClickEvent(event);
}

void KyBaseStyleWidget::keyPressEvent(QKeyEvent *event)
{
    // A lesson's dialogs stay until they are answered.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void KyBaseStyleWidget::paintEvent(QPaintEvent *event)
{
    // A translucent background makes Qt fill nothing by itself, so the sheet's background is drawn
    // here.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QDialog::paintEvent(event);
}

KyImageLabel::KyImageLabel(const QString &imagePath, bool sizeFromPixmap, QWidget *parent)
    : KyBaseStyleWidget(parent), m_imagePath(imagePath)
{
    if (!m_imagePath.isEmpty())
        applyImage(sizeFromPixmap);
}

KyImageLabel::KyImageLabel(QWidget *parent) : KyBaseStyleWidget(parent) { }

void KyImageLabel::setImage(const QString &path, bool sizeFromPixmap)
{
    m_imagePath = path;
    applyImage(sizeFromPixmap);
}

void KyImageLabel::applyImage(bool sizeFromPixmap)
{
    if (sizeFromPixmap) {
        const QPixmap picture(m_imagePath);
        // A picture that fails to load has size 0 x 0, which would collapse the widget, so the old
        // size stays.
        if (!picture.isNull())
            setFixedSize(picture.size());
    }
    // The leading dot matches this class alone, so subclasses do not take the rule.
    setStyleSheet(QStringLiteral(".KyImageLabel{background:transparent;image: url('%1')}").arg(m_imagePath));
}

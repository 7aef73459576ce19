#include "KyBaseStyleWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

KyBaseStyleWidget::KyBaseStyleWidget(QWidget *parent) : QDialog(parent)
{
    // A plain child with a parent, a frameless window without one.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void KyBaseStyleWidget::enterEvent(QEvent *event)
{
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
        if (!picture.isNull())
            setFixedSize(picture.size());
    }
    setStyleSheet(QStringLiteral(".KyImageLabel{background:transparent;image: url('%1')}").arg(m_imagePath));
}

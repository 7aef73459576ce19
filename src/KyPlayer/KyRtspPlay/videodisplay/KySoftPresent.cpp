/*
 * The presenter callback stores each delivered picture and tells the repaint pacer, and paint
 * later draws the stored one stretched over the widget, or black before the first arrives. The
 * mutex guards only the stored picture.
 */
#include "KyRtspPlay/videodisplay/KySoftPresent.h"

#include "KyRtspPlay/videodisplay/KyRepaintPacer.h"
#include "d3d/KySoftD3D.h"

#include <QMutexLocker>
#include <QPainter>

void KySoftPresent::attach(QWidget *widget, quintptr window)
{
    target = widget;
    key = window;
    KyRepaintPacer::instance()->add(widget);
    KySoftD3D::setPresenter(window, [this](const QByteArray &bgra, int width, int height, int pitch) {
        QImage picture(reinterpret_cast<const uchar *>(bgra.constData()), width, height, pitch, QImage::Format_RGB32);
        {
            QMutexLocker lock(&mutex);
            // The QImage above merely wraps the bytes of bgra, so a deep copy is needed to keep
            // the pixels after the callback returns.
            presented = picture.copy();
        }
        KyRepaintPacer::instance()->frameArrived(target);
    });
}

void KySoftPresent::detach()
{
    KySoftD3D::removePresenter(key);
    if (target)
        KyRepaintPacer::instance()->remove(target);
}

void KySoftPresent::paint(QWidget *widget)
{
    QPainter painter(widget);
    const QImage picture = image();
    if (picture.isNull())
        painter.fillRect(widget->rect(), Qt::black);
    else
        painter.drawImage(widget->rect(), picture);
}

QImage KySoftPresent::image() const
{
    QMutexLocker lock(&mutex);
    // The returned QImage shares its pixels, so the lock is brief and drawing happens outside it.
    return presented;
}

/*
 * Passes I420 frames to an OutputManager set up for this widget's native window, and repaints the
 * widget through a KySoftPresent attached to the same window. The constructor keeps the result of
 * init, and a non-zero result turns every later frame away. setYuvParameters has to come before
 * setFrameData, because the stored size decides how many bytes a frame must hold.
 */
#include "KyRtspPlay/videodisplay/D3D11Display.h"

#include "KyRtspPlay/videodisplay/OutputManager.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>

D3D11Display::D3D11Display(QWidget *parent) : QWidget(parent), output(std::make_unique<OutputManager>())
{
    // Failures are shown on the GUI thread, whichever thread met them, without blocking it.
    output->showMessage = [](const QString &caption, const QString &text) {
        QMetaObject::invokeMethod(qApp, [caption, text] {
            auto *box = new QMessageBox(QMessageBox::Critical, caption, text);
            // open() returns at once and no pointer is kept, so the box has to delete itself.
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
    };
    QList<QRect> screens;
    for (QScreen *screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    // Outputs that are already set are kept; the Qt screens only fill an empty list.
    if (KySoftD3D::outputs().isEmpty())
        KySoftD3D::setOutputs(screens);
    present.attach(this, quintptr(winId()));
    QRect desktop;
    initCode = output->init(quintptr(winId()), size(), &desktop);
    qDebug() << "D3D11Display init" << initCode << desktop;
}

D3D11Display::~D3D11Display()
{
    present.detach();
}

void D3D11Display::setYuvParameters(int w, int h, const int *)
{
    videoWidth = w;
    videoHeight = h;
}

void D3D11Display::setFrameData(const QByteArray &data)
{
    // Nothing was created by a failed init; a short frame is not read past its end.
    if (initCode != 0 || videoWidth <= 0 || videoHeight <= 0 || data.size() < i420Bytes(videoWidth, videoHeight))
        return;
    output->upload(reinterpret_cast<const uint8_t *>(data.constData()), videoWidth, videoHeight);
}

void D3D11Display::resizeEvent(QResizeEvent *event)
{
    qDebug() << "D3D11Display resize" << event->size();
    output->markResize(event->size());
}

void D3D11Display::paintEvent(QPaintEvent *)
{
    present.paint(this);
}

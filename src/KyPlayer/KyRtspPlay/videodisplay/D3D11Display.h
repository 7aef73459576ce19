#pragma once

#include "KyRtspPlay/videodisplay/KySoftPresent.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QWidget>
#include <memory>

class OutputManager;

// Packs each I420 frame on the CPU into a four-byte texture (V, U, Y) sized to the
// desktop and lets a pixel stage turn it into RGB over the whole window.
class D3D11Display : public QWidget, public VideoDisplay
{
    Q_OBJECT
    Q_INTERFACES(VideoDisplay)
public:
    explicit D3D11Display(QWidget *parent = nullptr);
    ~D3D11Display() override;

    void setYuvParameters(int width, int height, const int *lineSizes) override;
    void setFrameData(const QByteArray &data) override;
    void setQImageParameters(QImage::Format, int, int, int) override { }
    void showImage(const QImage &) override { }
    QWidget *displayWidget() override { return this; }
    int rendererType() override { return 2; }

    int initResult() const { return initCode; }
    QImage presentedImage() const { return present.image(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<OutputManager> output;
    int initCode = -1;
    KySoftPresent present;
};

#pragma once

#include "d3d/KySoftD3D.h"

#include <QRect>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>

// The Direct3D 11 state of the renderer of type 2. Results: 0 success, 1 an expected error
// (a lost device), 2 an unexpected one, already shown to the user.
class OutputManager
{
public:
    ~OutputManager() { releaseAll(); }

    int init(quintptr window, QSize clientSize, QRect *desktopBounds);
    int createTextures(QRect *desktopBounds);
    int createBackBufferView();
    void applyViewport(int width, int height);
    int renderQuad();
    int presentFrame(bool *occluded);
    void markResize(QSize clientSize);
    void releaseAll();
    // Writes one I420 frame into the texture as (V, U, Y) bytes; a frame larger than the
    // texture is clipped to it.
    int upload(const uint8_t *frame, int width, int height);
    bool isReady() const { return ready; }

    // How failures reach the user (a message box on the GUI thread); set by the widget.
    std::function<void(const QString &caption, const QString &text)> showMessage;

    static int reportFailure(KySoftD3D::Device *device, const QString &text, const QString &caption,
        KySoftD3D::HRESULT hr, const std::function<void(const QString &, const QString &)> &show);

private:
    int check(const char *operation, const char *text);

    std::unique_ptr<KySoftD3D::Device> device; // the swap chain's device, back buffer = client size
    std::unique_ptr<KySoftD3D::Texture> renderTexture;
    std::unique_ptr<KySoftD3D::Texture> stagingTexture;
    quintptr window = 0;
    std::atomic<bool> resizePending{false};
    std::atomic<int> clientWidth{0};
    std::atomic<int> clientHeight{0};
    bool occlusionRegistered = false;
    bool ready = false;
};

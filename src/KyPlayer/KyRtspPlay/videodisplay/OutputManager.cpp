/*
 * Turns I420 frames into a window picture: upload packs them into a staging texture, copies that
 * to the render texture and calls presentFrame, which draws through renderQuad and then presents.
 * init must succeed first, as it creates the device and both textures and sets ready last.
 * Failures go through reportFailure in most places, which decides between a quiet 1 and a reported
 * 2. A resize is only noted by markResize and carried out by the next renderQuad.
 */
#include "KyRtspPlay/videodisplay/OutputManager.h"

#include <QDebug>
#include <climits>
#include <cstdio>

using namespace KySoftD3D;

namespace {
// Codes that reportFailure answers with 1, without a log line or a message.
const HRESULT expectedErrors[] = {DeviceRemoved, AccessLost, WaitAbandoned};

// "%s with 0x%X."
QString withCode(const QString &text, HRESULT hr)
{
    // Only the digits are uppercased, so the text and the 0x prefix keep their case: 0x8000ffff
    // ends as "with 0x8000FFFF."
    return QStringLiteral("%1 with 0x%2.").arg(text, QString::number(quint32(hr), 16).toUpper());
}

uint8_t clamp(double v)
{
    // The added 0.5 makes the truncating cast round to nearest, and the bounds absorb colours
    // outside the range: 0.5 gives 128, 1.2 gives 255 and negative values give 0.
    return uint8_t(qBound(0.0, v * 255.0 + 0.5, 255.0));
}

// The pixel stage: texels carry (Y, U, V) in red, green and blue.
uint32_t yuvToRgb(const uint8_t *bgra)
{
    // The bytes V 255, U 128, Y 128 give v = 0.5 and u and y just above 0 and 0.5. Red overshoots
    // and is clamped to 255, green becomes 54 and blue 129, so the result is 0xffff3681.
    const double y = bgra[2] / 255.0;
    const double u = bgra[1] / 255.0 - 0.5;
    const double v = bgra[0] / 255.0 - 0.5;
    return 0xff000000u | uint32_t(clamp(y + 1.140 * v)) << 16 | uint32_t(clamp(y - 0.395 * u - 0.581 * v)) << 8
        | clamp(y + 2.032 * u);
}
} // namespace

int OutputManager::reportFailure(Device *device, const QString &text, const QString &caption, HRESULT hr,
    const std::function<void(const QString &, const QString &)> &show)
{
    // The device's own removal reason outranks the code passed in, because a failing call may only
    // be a symptom of a lost device. A reset or lack of memory is folded into DeviceRemoved and so
    // returns 1. A null device leaves hr as given.
    if (device) {
        const HRESULT reason = device->removedReason();
        if (reason == DeviceRemoved || reason == DeviceReset || reason == OutOfMemory)
            hr = DeviceRemoved;
        else if (reason != Ok)
            hr = reason;
    }
    for (HRESULT expected : expectedErrors) {
        if (hr == expected)
            return 1;
    }
    // A succeeding code can still arrive here, and then the text is shown without a number.
    const QString message = succeeded(hr) ? text : withCode(text, hr);
    qWarning() << caption << message;
    if (show)
        show(caption, message);
    return 2;
}

int OutputManager::check(const char *operation, const char *text)
{
    // The text is used only on failure. Before init has created the device, device.get() is null
    // and the result code alone decides between 1 and 2.
    const HRESULT hr = take(QString::fromLatin1(operation));
    if (succeeded(hr))
        return 0;
    return reportFailure(device.get(), QString::fromLatin1(text), QStringLiteral("Error"), hr, showMessage);
}

int OutputManager::init(quintptr handle, QSize clientSize, QRect *desktopBounds)
{
    // The steps run in order and the first failure ends init. Whatever was created by then stays
    // until releaseAll, and ready is still false.
    window = handle;
    clientWidth = clientSize.width();
    clientHeight = clientSize.height();
    // Hardware, WARP and reference in turn; the first that succeeds is kept.
    HRESULT hr = Fail;
    for (int driver = 0; driver < 3 && !succeeded(hr); ++driver)
        hr = take(QStringLiteral("D3D11CreateDevice"));
    if (!succeeded(hr))
        return reportFailure(nullptr, QStringLiteral("Device creation in OUTPUTMANAGER failed"),
            QStringLiteral("Error"), hr, showMessage);
    hr = take(QStringLiteral("QueryDxgiDevice"));
    if (!succeeded(hr)) {
        // Bypasses reportFailure, so even a code from expectedErrors is shown and returns 2 here.
        if (showMessage)
            showMessage(QStringLiteral("Error"), withCode(QStringLiteral("Failed to QI for DXGI Device"), hr));
        return 2;
    }
    struct Step
    {
        const char *operation;
        const char *text;
    };
    for (const Step &step : {Step{"GetAdapter", "Failed to get parent DXGI Adapter"},
             Step{"GetFactory", "Failed to get parent DXGI Factory"},
             Step{"RegisterOcclusion", "Failed to register for occlusion message"}}) {
        if (const int result = check(step.operation, step.text))
            return result;
    }
    occlusionRegistered = true;
    // A window with no area yet still gets a 1x1 back buffer.
    hr = Device::create(window, qMax(1, clientWidth.load()), qMax(1, clientHeight.load()), &device);
    if (!succeeded(hr))
        return reportFailure(
            nullptr, QStringLiteral("Failed to create window swapchain"), QStringLiteral("Error"), hr, showMessage);
    if (const int result = check("MakeWindowAssociation", "Failed to make window association"))
        return result;
    if (const int result = createTextures(desktopBounds))
        return result;
    if (const int result = createBackBufferView())
        return result;
    applyViewport(clientWidth, clientHeight);
    for (const Step &step : {Step{"CreateSamplerState", "Failed to create sampler state in OUTPUTMANAGER"},
             Step{"CreateBlendState", "Failed to create blend state in OUTPUTMANAGER"},
             Step{"CreateVertexShader", "Failed to create vertex shader in OUTPUTMANAGER"},
             Step{"CreateInputLayout", "Failed to create input layout in OUTPUTMANAGER"},
             Step{"CreatePixelShader", "Failed to create pixel shader in OUTPUTMANAGER"}}) {
        if (const int result = check(step.operation, step.text))
            return result;
    }
    // Set last, so upload turns frames away until every step has succeeded.
    ready = true;
    return 0;
}

int OutputManager::createTextures(QRect *desktopBounds)
{
    if (const int result = check("GetAdapter", "Failed to get parent DXGI Adapter"))
        return result;
    // Builds the rectangle around all outputs. Two 1920x1080 outputs side by side from 0,0 give
    // 3840x1080. With no outputs the starting values remain, right stays below left, and the check
    // after the loop reports a failure.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QRect &output : outputs()) {
        left = qMin(left, output.left());
        top = qMin(top, output.top());
        // Uses left plus width because QRect::right() is one less than the exclusive edge needed
        // here.
        right = qMax(right, output.left() + output.width());
        bottom = qMax(bottom, output.top() + output.height());
    }
    if (right <= left || bottom <= top)
        return reportFailure(device.get(), QStringLiteral("Failed to create shared texture"), QStringLiteral("Error"),
            Fail, showMessage);
    *desktopBounds = QRect(left, top, right - left, bottom - top);
    HRESULT hr = device->createTexture(right - left, bottom - top, Format::BGRA8, &renderTexture);
    if (!succeeded(hr))
        return reportFailure(
            device.get(), QStringLiteral("Failed to create shared texture"), QStringLiteral("Error"), hr, showMessage);
    // Same size and format as the render texture, since upload copies the whole byte buffer
    // between the two.
    hr = device->createTexture(right - left, bottom - top, Format::BGRA8, &stagingTexture);
    if (!succeeded(hr) || !stagingTexture) {
        if (showMessage)
            showMessage(QStringLiteral("Error"), QStringLiteral("Creating cpu accessable texture failed."));
        return 2;
    }
    return 0;
}

int OutputManager::createBackBufferView()
{
    // Run by init and again after each buffer resize. The buffer must be fetched before a view of
    // it is made.
    if (const int result
        = check("GetBuffer", "Failed to get backbuffer for making render target view in OUTPUTMANAGER"))
        return result;
    return check("CreateRenderTargetView", "Failed to create render target view in OUTPUTMANAGER");
}

void OutputManager::applyViewport(int width, int height)
{
    std::fprintf(stderr, "size: %d, %d \n", width, height);
}

void OutputManager::markResize(QSize clientSize)
{
    // The sizes are stored before the flag, so a renderQuad that sees the flag also sees these
    // sizes or newer ones.
    clientWidth = clientSize.width();
    clientHeight = clientSize.height();
    resizePending = true;
}

int OutputManager::upload(const uint8_t *frame, int width, int height)
{
    // Neither a missing init nor a failed Map is reported; both just return 1 and the frame is
    // skipped.
    if (!ready)
        return 1;
    if (!succeeded(take(QStringLiteral("Map"))))
        return 1;
    // Starts from the current picture, so a frame smaller than the texture leaves the area outside
    // it unchanged.
    stagingTexture->bytes = renderTexture->bytes;
    // Clipped to the smaller of frame and texture and rounded down to even, because the loops
    // write 2x2 blocks: a texture 1367 wide takes 1366 columns.
    const int rows = qMin(height, stagingTexture->height) & ~1;
    const int cols = qMin(width, stagingTexture->width) & ~1;
    const uint8_t *uPlane = frame + width * height;
    // U takes a quarter of the luma size, so V starts at five quarters: 384000 for a 640x480
    // frame.
    const uint8_t *vPlane = frame + width * height * 5 / 4;
    for (int r = 0; r < rows; r += 2) {
        for (int c = 0; c < cols; c += 2) {
            // One chroma sample serves four pixels. The row step comes from the frame's width, not
            // the clipped cols, so clipping does not shift the colours.
            const uint8_t u = uPlane[(r / 2) * (width / 2) + c / 2];
            const uint8_t v = vPlane[(r / 2) * (width / 2) + c / 2];
            for (int dr = 0; dr < 2; ++dr) {
                uint8_t *out = stagingTexture->row(r + dr) + c * 4;
                for (int dc = 0; dc < 2; ++dc) {
                    // This byte order must match what yuvToRgb reads; the fourth byte is not
                    // written.
                    out[dc * 4 + 0] = v;
                    out[dc * 4 + 1] = u;
                    out[dc * 4 + 2] = frame[(r + dr) * width + c + dc];
                }
            }
        }
    }
    renderTexture->bytes = stagingTexture->bytes;
    bool occluded = false;
    return presentFrame(&occluded);
}

int OutputManager::renderQuad()
{
    // The flag is cleared before the sizes are read, so a markResize arriving during the rebuild
    // is handled by the next call.
    if (resizePending.exchange(false)) {
        const HRESULT hr = device->resizeBuffers(clientWidth, clientHeight);
        if (!succeeded(hr))
            return reportFailure(device.get(), QStringLiteral("Failed to resize swapchain buffers in OUTPUTMANAGER"),
                QStringLiteral("Error"), hr, showMessage);
        if (const int result = createBackBufferView())
            return result;
        applyViewport(clientWidth, clientHeight);
    }
    if (const int result = check("CreateShaderResourceView", "Failed to create shader resource when drawing a frame"))
        return result;
    if (const int result = check("CreateVertexBuffer", "Failed to create vertex buffer when drawing a frame"))
        return result;
    // The conversion to RGB happens here, with yuvToRgb as the pixel function.
    device->drawQuad(*renderTexture, &yuvToRgb);
    return 0;
}

int OutputManager::presentFrame(bool *occluded)
{
    if (const int result = renderQuad())
        return result;
    const HRESULT hr = device->present();
    // Occlusion counts as success. The flag is only ever set to true, so the caller must clear it
    // beforehand.
    if (hr == StatusOccluded) {
        *occluded = true;
        return 0;
    }
    if (!succeeded(hr))
        return reportFailure(
            device.get(), QStringLiteral("Failed to present"), QStringLiteral("Error"), hr, showMessage);
    return 0;
}

void OutputManager::releaseAll()
{
    // Also run by the destructor. Calling it twice is harmless, since resetting an empty pointer
    // does nothing. The textures go before the device that created them.
    ready = false;
    stagingTexture.reset();
    renderTexture.reset();
    device.reset();
    occlusionRegistered = false;
}

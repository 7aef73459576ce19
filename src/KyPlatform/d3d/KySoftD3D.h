#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// A small Direct3D-like layer that draws in software: devices with a back buffer, textures
// and surfaces with a pitch, a swap chain that presents to a window's presenter, and
// failures that a caller can inject by operation name. The renderers that stand on it keep
// the calling order and the result codes of the real interfaces.
namespace KySoftD3D {

using HRESULT = int32_t;
inline constexpr HRESULT Ok = 0;
inline constexpr HRESULT Fail = int32_t(0x80004005);
inline constexpr HRESULT OutOfMemory = int32_t(0x8007000E);
inline constexpr HRESULT WaitAbandoned = 0x80;
inline constexpr HRESULT DeviceRemoved = int32_t(0x887A0005);
inline constexpr HRESULT DeviceReset = int32_t(0x887A0007);
inline constexpr HRESULT AccessLost = int32_t(0x887A0026);
inline constexpr HRESULT StatusOccluded = 0x087A0001;
inline constexpr HRESULT DeviceLost = int32_t(0x88760868);
inline bool succeeded(HRESULT hr)
{
    return hr >= 0;
}

// The next `count` calls of `operation` ("CreateDevice", "CreateTexture", "Present", ...)
// fail with `result`; a negative count fails every call until cleared.
void injectFailure(const QString &operation, HRESULT result, int count = 1);
void clearFailures();
// The injected result of one call, Ok when none.
HRESULT take(const QString &operation);
// Calls of each operation so far.
int calls(const QString &operation);

// The desktop's outputs, as the adapter enumerates them; none until someone sets them.
void setOutputs(const QList<QRect> &outputs);
QList<QRect> outputs();

enum class Format { BGRA8, X8R8G8B8, YV12 };

// Pixels with a pitch. YV12: the Y plane (pitch × height), then V and U planes with a
// pitch of pitch / 2 and height / 2 rows each.
struct Texture
{
    int width = 0;
    int height = 0;
    int pitch = 0;
    Format format = Format::BGRA8;
    QByteArray bytes;

    static std::unique_ptr<Texture> make(int width, int height, Format format);
    uint8_t *row(int y) { return reinterpret_cast<uint8_t *>(bytes.data()) + qsizetype(y) * pitch; }
    const uint8_t *row(int y) const
    {
        return reinterpret_cast<const uint8_t *>(bytes.constData()) + qsizetype(y) * pitch;
    }
};

// What a window shows: the presented back buffer (BGRA, rows of `pitch` bytes).
using Presenter = std::function<void(const QByteArray &bgra, int width, int height, int pitch)>;
void setPresenter(quintptr window, Presenter presenter);
void removePresenter(quintptr window);

class Device
{
public:
    // A device whose back buffer is width × height and presents to `window`.
    static HRESULT create(quintptr window, int width, int height, std::unique_ptr<Device> *device);

    HRESULT createTexture(int width, int height, Format format, std::unique_ptr<Texture> *texture);
    HRESULT resizeBuffers(int width, int height);
    HRESULT removedReason();

    Texture &backBuffer() { return *back; }
    void clear(uint32_t argb);
    // Draws `source` into the rectangle of the back buffer, nearest sample; YV12 is turned
    // into RGB (full-range BT.601) on the way, as a video surface's blit does.
    HRESULT stretch(const Texture &source, QRect target);
    // Runs `shader` on every back-buffer pixel with the source texel under it (the whole
    // texture stretched over the whole buffer, row 0 at the top); it returns ARGB.
    using Shader = std::function<uint32_t(const uint8_t *bgra)>;
    HRESULT drawQuad(const Texture &source, const Shader &shader);
    HRESULT present();

private:
    quintptr window = 0;
    std::unique_ptr<Texture> back;
};

} // namespace KySoftD3D

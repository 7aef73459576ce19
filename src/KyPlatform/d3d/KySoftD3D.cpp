#include "d3d/KySoftD3D.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cstring>

namespace KySoftD3D {

namespace {
struct Registry
{
    QMutex mutex;
    QHash<QString, QPair<HRESULT, int>> failures;
    QHash<QString, int> calls;
    QList<QRect> outputs;
    QHash<quintptr, Presenter> presenters;
};

Registry &registry()
{
    static Registry r;
    return r;
}

uint8_t clamp(double v)
{
    return uint8_t(std::clamp(v + 0.5, 0.0, 255.0));
}

// Keeps pitches unlike widths, as drivers do, so that code that ignores them shows it.
int alignedPitch(int bytes)
{
    return (bytes + 63) / 64 * 64 + 64;
}
} // namespace

void injectFailure(const QString &operation, HRESULT result, int count)
{
    QMutexLocker lock(&registry().mutex);
    registry().failures.insert(operation, {result, count});
}

void clearFailures()
{
    QMutexLocker lock(&registry().mutex);
    registry().failures.clear();
    registry().calls.clear();
}

HRESULT take(const QString &operation)
{
    QMutexLocker lock(&registry().mutex);
    ++registry().calls[operation];
    auto it = registry().failures.find(operation);
    if (it == registry().failures.end())
        return Ok;
    const HRESULT result = it->first;
    if (it->second > 0 && --it->second == 0)
        registry().failures.erase(it);
    return result;
}

int calls(const QString &operation)
{
    QMutexLocker lock(&registry().mutex);
    return registry().calls.value(operation);
}

void setOutputs(const QList<QRect> &list)
{
    QMutexLocker lock(&registry().mutex);
    registry().outputs = list;
}

QList<QRect> outputs()
{
    QMutexLocker lock(&registry().mutex);
    return registry().outputs;
}

void setPresenter(quintptr window, Presenter presenter)
{
    QMutexLocker lock(&registry().mutex);
    registry().presenters.insert(window, std::move(presenter));
}

void removePresenter(quintptr window)
{
    QMutexLocker lock(&registry().mutex);
    registry().presenters.remove(window);
}

std::unique_ptr<Texture> Texture::make(int width, int height, Format format)
{
    auto texture = std::make_unique<Texture>();
    texture->width = width;
    texture->height = height;
    texture->format = format;
    if (format == Format::YV12) {
        texture->pitch = alignedPitch(width);
        texture->bytes = QByteArray(qsizetype(texture->pitch) * height * 3 / 2, char(0));
    } else {
        texture->pitch = alignedPitch(width * 4);
        texture->bytes = QByteArray(qsizetype(texture->pitch) * height, char(0));
    }
    return texture;
}

HRESULT Device::create(quintptr window, int width, int height, std::unique_ptr<Device> *device)
{
    if (const HRESULT hr = take(QStringLiteral("CreateDevice")); !succeeded(hr))
        return hr;
    if (width <= 0 || height <= 0)
        return Fail;
    auto made = std::unique_ptr<Device>(new Device);
    made->window = window;
    made->back = Texture::make(width, height, Format::BGRA8);
    *device = std::move(made);
    return Ok;
}

HRESULT Device::createTexture(int width, int height, Format format, std::unique_ptr<Texture> *texture)
{
    if (const HRESULT hr = take(QStringLiteral("CreateTexture")); !succeeded(hr))
        return hr;
    if (width <= 0 || height <= 0)
        return Fail;
    *texture = Texture::make(width, height, format);
    return Ok;
}

HRESULT Device::resizeBuffers(int width, int height)
{
    if (const HRESULT hr = take(QStringLiteral("ResizeBuffers")); !succeeded(hr))
        return hr;
    back = Texture::make(qMax(width, 1), qMax(height, 1), Format::BGRA8);
    return Ok;
}

HRESULT Device::removedReason()
{
    return take(QStringLiteral("DeviceRemovedReason"));
}

void Device::clear(uint32_t argb)
{
    for (int y = 0; y < back->height; ++y) {
        auto *row = reinterpret_cast<uint32_t *>(back->row(y));
        std::fill(row, row + back->width, argb);
    }
}

HRESULT Device::stretch(const Texture &source, QRect target)
{
    if (const HRESULT hr = take(QStringLiteral("StretchRect")); !succeeded(hr))
        return hr;
    target = target.intersected(QRect(0, 0, back->width, back->height));
    if (target.isEmpty() || source.width <= 0 || source.height <= 0)
        return Ok;
    const int chromaPitch = source.pitch / 2;
    const uint8_t *base = reinterpret_cast<const uint8_t *>(source.bytes.constData());
    const uint8_t *vPlane = base + qsizetype(source.pitch) * source.height;
    const uint8_t *uPlane = vPlane + qsizetype(chromaPitch) * (source.height / 2);
    for (int y = 0; y < target.height(); ++y) {
        const int sy = y * source.height / target.height();
        auto *out = reinterpret_cast<uint32_t *>(back->row(target.y() + y)) + target.x();
        for (int x = 0; x < target.width(); ++x) {
            const int sx = x * source.width / target.width();
            if (source.format == Format::YV12) {
                const double Y = base[qsizetype(sy) * source.pitch + sx];
                const double V = vPlane[qsizetype(sy / 2) * chromaPitch + sx / 2] - 128.0;
                const double U = uPlane[qsizetype(sy / 2) * chromaPitch + sx / 2] - 128.0;
                out[x] = 0xff000000u | uint32_t(clamp(Y + 1.402 * V)) << 16
                    | uint32_t(clamp(Y - 0.344 * U - 0.714 * V)) << 8 | clamp(Y + 1.772 * U);
            } else {
                std::memcpy(&out[x], source.row(sy) + sx * 4, 4);
                out[x] |= 0xff000000u;
            }
        }
    }
    return Ok;
}

HRESULT Device::drawQuad(const Texture &source, const Shader &shader)
{
    if (const HRESULT hr = take(QStringLiteral("Draw")); !succeeded(hr))
        return hr;
    for (int y = 0; y < back->height; ++y) {
        const int sy = y * source.height / back->height;
        auto *out = reinterpret_cast<uint32_t *>(back->row(y));
        for (int x = 0; x < back->width; ++x)
            out[x] = shader(source.row(sy) + (x * source.width / back->width) * 4);
    }
    return Ok;
}

HRESULT Device::present()
{
    if (const HRESULT hr = take(QStringLiteral("Present")); !succeeded(hr))
        return hr;
    Presenter presenter;
    {
        QMutexLocker lock(&registry().mutex);
        presenter = registry().presenters.value(window);
    }
    if (presenter)
        presenter(back->bytes, back->width, back->height, back->pitch);
    return Ok;
}

} // namespace KySoftD3D

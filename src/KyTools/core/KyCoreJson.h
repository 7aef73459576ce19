#pragma once

#include <QJsonObject>
#include <QRect>

namespace KyCoreJson {

// "x", "y", "w", "h" of a core object. Bounded far beyond any canvas, so that no rectangle
// arithmetic overflows whatever the core sends.
inline QRect rectOf(const QJsonObject &e)
{
    static constexpr int limit = 1 << 20;
    auto member = [&e](const char *key) { return qBound(-limit, e.value(QLatin1String(key)).toInt(), limit); };
    return QRect(member("x"), member("y"), member("w"), member("h"));
}

} // namespace KyCoreJson

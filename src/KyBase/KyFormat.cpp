#include "KyFormat.h"

namespace KyFormat {

namespace {

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString hoursMinutesSeconds(qint64 seconds)
{
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds % 3600 / 60) + QLatin1Char(':')
        + twoDigits(seconds % 60);
}

} // namespace

QString sizeText(qint64 bytes)
{
    const double kilobytes = double(bytes) / 1024.0;
    if (kilobytes < 1024.0)
        return QStringLiteral("%1 KB").arg(kilobytes, 0, 'f', 2);
    if (kilobytes < 1048576.0)
        return QStringLiteral("%1 MB").arg(kilobytes / 1024.0, 0, 'f', 2);
    return QStringLiteral("%1 GB").arg(kilobytes / 1048576.0, 0, 'f', 2);
}

QString durationText(qint64 seconds)
{
    return hoursMinutesSeconds(qMax<qint64>(0, seconds));
}

QString clockText(qint64 milliseconds)
{
    constexpr qint64 daySeconds = 24 * 3600;
    return hoursMinutesSeconds(qMax<qint64>(0, milliseconds) / 1000 % daySeconds);
}

} // namespace KyFormat

#pragma once

#include <QString>

// Texts for sizes and durations, the same on every page.
namespace KyFormat {

// Bytes as "%1 KB", "%1 MB" or "%1 GB" with two decimals, in binary units; the kilobyte is
// the smallest unit shown (0 bytes: "0.00 KB", 1536 bytes: "1.50 KB", 2^30: "1.00 GB").
QString sizeText(qint64 bytes);

// An elapsed time as "hh:mm:ss"; hours grow past two digits ("100:00:00") and never wrap.
// Negative input shows as zero.
QString durationText(qint64 seconds);

// A play position or duration in milliseconds shown as a time of day, "hh:mm:ss": it
// wraps after 24 hours. Negative input shows as zero.
QString clockText(qint64 milliseconds);

} // namespace KyFormat

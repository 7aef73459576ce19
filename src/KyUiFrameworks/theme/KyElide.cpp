/*
 * Cuts a text by character count first and only then lets Qt elide it by pixel width, so the cost
 * of measuring has a ceiling.
 */
#include "theme/KyElide.h"

namespace {

const QChar ellipsis(0x2026);

// Never half of a surrogate pair at a cut.
QString head(const QString &text, int n)
{
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

QString tail(const QString &text, int n)
{
    if (n > 0 && text.at(text.size() - n).isLowSurrogate())
        --n;
    return text.right(n);
}

} // namespace

namespace KyElide {

QString bounded(const QString &text, Qt::TextElideMode mode)
{
    if (text.size() <= MaxChars)
        return text;
    // One character is set aside for the ellipsis: the middle case keeps 499 from the start and
    // 500 from the end, 1000 in all.
    const int keep = MaxChars - 1;
    switch (mode) {
    case Qt::ElideLeft:
        return ellipsis + tail(text, keep);
    case Qt::ElideMiddle:
        return head(text, keep / 2) + ellipsis + tail(text, keep - keep / 2);
    case Qt::ElideRight:
    case Qt::ElideNone:
        break;
    }
    return head(text, keep) + ellipsis;
}

QString text(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode mode, int width, int flags)
{
    return metrics.elidedText(bounded(text, mode), mode, width, flags);
}

} // namespace KyElide

#pragma once

#include <QFontMetrics>
#include <QString>

// Texts from the appliance or the platform can be megabytes long, and measuring or laying
// out a text costs in proportion to its length. What meets a font goes through here first.
namespace KyElide {

// More characters than any label or cell of the screen can show.
constexpr int MaxChars = 1000;

// At most MaxChars characters: a longer text loses its end (ElideRight), its start
// (ElideLeft) or its middle (ElideMiddle) to an ellipsis. Shorter texts are unchanged.
QString bounded(const QString &text, Qt::TextElideMode mode = Qt::ElideRight);

// QFontMetrics::elidedText of the bounded text: a long text costs what a short one does.
QString text(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode mode, int width, int flags = 0);

} // namespace KyElide

#pragma once

#include <QJsonArray>

// What a customer would call unfinished on the screen as it is now, over every visible window:
//   "clipped"  a one-line label or button whose text, in the font it is drawn with, is wider
//              than its contents box (cut, not elided);
//   "han"      a text drawn with Han characters (every text that is painted, custom painting
//              included);
//   "squeezed" a widget narrower than its layout's least width, which then lays its parts over
//              each other or past the widget's edge (a stack is judged by its shown page);
//   "native"   a widget drawn by the platform's style (no style sheet reaches it, or its sheets
//              have no rule for a scroll bar), one that fills its background with the platform's
//              window colour, or a window with a title bar of its own.
// Each finding: {"check", "path" (object names from the window down, "[Class]" for a widget
// without one), "class", "text"}. The journey decides which language a Han text is wrong in and
// what is allowed.
namespace KyTestAudit {
QJsonArray findings();
}

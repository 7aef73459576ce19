#pragma once

#include <QString>

// Sheets of the directing panels.
namespace KyDirectSheet {
// A checkable button drawn as an on/off switch.
QString switchButton();
// The meeting table: switches, compact combo boxes, row text.
QString meeting();
// The strip of tab buttons above the three panels.
QString tabs();
} // namespace KyDirectSheet

#pragma once

#include <QString>

class QWidget;

// What the four call dialogs share: frameless translucent windows with a dark inner panel,
// and 200 x 60 grey buttons that turn blue while pressed.
namespace KyCallDialogStyle {

// Frameless, without drop shadow, translucent; `extra` adds window flags (a tool tip window).
void makeFrameless(QWidget *window, Qt::WindowFlags extra = {});
QString panelSheet(const QString &objectName);
QString buttonSheet(const QString &objectName);
// An input on the panel: white text while it holds some, half-transparent while empty.
QString inputSheet(const QString &objectName, bool empty);

} // namespace KyCallDialogStyle

#pragma once

#include <QString>

class QLibrary;
class QWidget;

// The optional browser plug-in of the appliance's image: a library exporting
// `void showBrowser(QWidget *parent, const QString &url)` that returns when its window closed.
namespace KyWebBrowserPlugin {

// Loads the library from `path`, calls its browser on `parent` with `url`, then unloads it,
// whatever happened. False when the library did not load or lacks the entry point.
bool show(QLibrary &library, const QString &path, QWidget *parent, const QString &url);

} // namespace KyWebBrowserPlugin

/*
 * Finds the browser's entry point by name at run time, so the program starts without the plug-in.
 */
#include "shell/KyWebBrowserPlugin.h"

#include <QLibrary>
#include <QtDebug>

namespace KyWebBrowserPlugin {

bool show(QLibrary &library, const QString &path, QWidget *parent, const QString &url)
{
    using ShowBrowser = void (*)(QWidget *, const QString &);
    library.setFileName(path);
    const bool loaded = library.load();
    const auto entry = loaded ? reinterpret_cast<ShowBrowser>(library.resolve("showBrowser")) : nullptr;
    qDebug() << "load:" << loaded << ",resolve:" << reinterpret_cast<const void *>(entry);
    if (!loaded)
        qWarning() << "web browser plug-in:" << library.errorString();
    if (entry)
        entry(parent, url);
    // The entry returns once its window has closed, so the library's code is no longer in use
    // here.
    library.unload();
    return entry != nullptr;
}

} // namespace KyWebBrowserPlugin

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <mpv/client.h>
#include <mpv/render_gl.h>

class QLibrary;
class QObject;

// libmpv reached through a table of its functions, loaded at run time: the library and the
// ninety-odd it pulls in stay off the path to the first window.
struct MpvApi
{
    decltype(&mpv_create) create = nullptr;
    decltype(&mpv_initialize) initialize = nullptr;
    decltype(&mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&mpv_set_option_string) setOptionString = nullptr;
    decltype(&mpv_observe_property) observeProperty = nullptr;
    decltype(&mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&mpv_wait_event) waitEvent = nullptr;
    decltype(&mpv_command_node) commandNode = nullptr;
    decltype(&mpv_set_property) setProperty = nullptr;
    decltype(&mpv_get_property) getProperty = nullptr;
    decltype(&mpv_free_node_contents) freeNodeContents = nullptr;
    decltype(&mpv_render_context_create) renderContextCreate = nullptr;
    decltype(&mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
    decltype(&mpv_render_context_render) renderContextRender = nullptr;
    decltype(&mpv_render_context_free) renderContextFree = nullptr;
};

class MpvLibrary
{
public:
    // The soname that matches the headers this program was built with.
    static QString defaultFileName();

    explicit MpvLibrary(const QString &fileName = defaultFileName());
    ~MpvLibrary();
    MpvLibrary(const MpvLibrary &) = delete;
    MpvLibrary &operator=(const MpvLibrary &) = delete;

    // Loads the library and resolves every function; blocking, so for a worker thread.
    // The library stays loaded as long as this object lives.
    bool load();
    // Null until load() succeeded.
    const MpvApi *api() const { return loaded ? &table : nullptr; }
    QString errorString() const { return error; }

    // The program's one copy. The first call starts loading it on a worker thread;
    // `ready` runs on `context`'s thread once that is over, with null when it failed
    // (logged once), and not at all when `context` is gone by then.
    static void whenLoaded(QObject *context, std::function<void(const MpvApi *)> ready);

private:
    std::unique_ptr<QLibrary> library;
    MpvApi table;
    bool loaded = false;
    QString error;
};

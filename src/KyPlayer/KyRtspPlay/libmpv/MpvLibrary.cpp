/*
 * Loads libmpv at run time and fills a table with the functions the player calls. whenLoaded
 * serves one shared copy: the first call schedules a worker thread that runs load, later callers
 * join a waiting list, and finish hands them the table, or null after a failure. The state goes
 * from Idle through Loading to Done and never back, so a failed load is not tried again.
 */
#include "KyRtspPlay/libmpv/MpvLibrary.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtDebug>
#include <vector>

namespace {

// The cast cannot check that name and slot belong together, so each name must be paired with the
// slot of the same function. On failure the name is left in missing for the error text.
template<typename F> bool resolve(QLibrary &library, const char *name, F &slot, QString &missing)
{
    slot = reinterpret_cast<F>(library.resolve(name));
    if (!slot)
        missing = QString::fromLatin1(name);
    return slot != nullptr;
}

// The shared copy and who waits for it; touched only on the application's thread.
struct Shared
{
    enum { Idle, Loading, Done } state = Idle;
    MpvLibrary library;
    std::vector<std::pair<QPointer<QObject>, std::function<void(const MpvApi *)>>> waiting;

    void finish()
    {
        // Set before the callbacks run, so that a whenLoaded called from one of them is answered
        // at once and does not join a list that nobody empties any more.
        state = Done;
        if (!library.api())
            qCritical().noquote() << "file preview is off: libmpv could not be loaded:" << library.errorString();
        auto callbacks = std::move(waiting);
        waiting.clear();
        for (auto &[context, ready] : callbacks) {
            // The QPointer turns null when the waiting object is destroyed; its callback may hold
            // a raw pointer to that object and must not run.
            if (context)
                ready(library.api());
        }
    }
};

Shared &shared()
{
    static Shared instance;
    return instance;
}

} // namespace

// The major number is in the upper 16 bits: 0x20001 >> 16 is 2, which gives libmpv.so.2.
QString MpvLibrary::defaultFileName()
{
    // libmpv's soname follows the major version of its client API.
    return QStringLiteral("libmpv.so.%1").arg(MPV_CLIENT_API_VERSION >> 16);
}

MpvLibrary::MpvLibrary(const QString &fileName) : library(std::make_unique<QLibrary>(fileName)) { }

// The library is left loaded: a player thread of libmpv may outlive this object at exit.
MpvLibrary::~MpvLibrary() = default;

bool MpvLibrary::load()
{
    if (loaded)
        return true;
    if (!library->load()) {
        error = library->errorString();
        return false;
    }
    QString missing;
    MpvApi &t = table;
    // The chain stops at the first function not found, so missing holds exactly that name.
    const bool all = resolve(*library, "mpv_create", t.create, missing)
        && resolve(*library, "mpv_initialize", t.initialize, missing)
        && resolve(*library, "mpv_terminate_destroy", t.terminateDestroy, missing)
        && resolve(*library, "mpv_set_option_string", t.setOptionString, missing)
        && resolve(*library, "mpv_observe_property", t.observeProperty, missing)
        && resolve(*library, "mpv_set_wakeup_callback", t.setWakeupCallback, missing)
        && resolve(*library, "mpv_wait_event", t.waitEvent, missing)
        && resolve(*library, "mpv_command_node", t.commandNode, missing)
        && resolve(*library, "mpv_set_property", t.setProperty, missing)
        && resolve(*library, "mpv_get_property", t.getProperty, missing)
        && resolve(*library, "mpv_free_node_contents", t.freeNodeContents, missing)
        && resolve(*library, "mpv_render_context_create", t.renderContextCreate, missing)
        && resolve(*library, "mpv_render_context_set_update_callback", t.renderContextSetUpdateCallback, missing)
        && resolve(*library, "mpv_render_context_render", t.renderContextRender, missing)
        && resolve(*library, "mpv_render_context_free", t.renderContextFree, missing);
    if (!all) {
        error = QStringLiteral("%1 lacks %2").arg(library->fileName(), missing);
        // Drops the pointers found so far, so that no half-filled table remains.
        table = {};
        return false;
    }
    loaded = true;
    return true;
}

void MpvLibrary::whenLoaded(QObject *context, std::function<void(const MpvApi *)> ready)
{
    Shared &s = shared();
    if (s.state == Shared::Done) {
        ready(s.library.api());
        return;
    }
    s.waiting.emplace_back(context, std::move(ready));
    if (s.state == Shared::Loading)
        return;
    s.state = Shared::Loading;
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application there is no event loop to return to, so the load blocks here and the
    // callback runs before whenLoaded returns.
    if (!app) {
        s.library.load();
        s.finish();
        return;
    }
    // Started once the event loop runs, so that the loader's hold on the dynamic linker never
    // delays the first window. Nothing else touches the library until finish() runs on the
    // application's thread.
    QTimer::singleShot(0, app, [app] {
        QThread *worker = QThread::create([] { shared().library.load(); });
        worker->setObjectName(QStringLiteral("mpvLoader"));
        // The signal is emitted on the worker thread; with app as context the lambda is queued to
        // the application's thread. As the worker's function has returned by then, finish sees the
        // completed load.
        QObject::connect(worker, &QThread::finished, app, [worker] {
            worker->deleteLater();
            shared().finish();
        });
        worker->start();
    });
}

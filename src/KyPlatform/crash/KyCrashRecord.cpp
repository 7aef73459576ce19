#include "crash/KyCrashRecord.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace KyCrashRecord {

namespace {
int g_fd = -1;
// Two buffers, so the handler always reads a finished scope text.
constexpr std::size_t ScopeBytes = 8192;
char g_scope[2][ScopeBytes];
std::size_t g_scopeSize[2] = {0, 0};
std::atomic_int g_current{0};

void writeText(const char *text)
{
    if (write(g_fd, text, std::strlen(text)) < 0)
        return;
}

void onFatal(int signal)
{
    if (g_fd >= 0) {
        char line[64];
        const char digits[] = "0123456789";
        int n = 0;
        const char head[] = "signal ";
        std::memcpy(line, head, sizeof head - 1);
        n = sizeof head - 1;
        if (signal >= 10)
            line[n++] = digits[(signal / 10) % 10];
        line[n++] = digits[signal % 10];
        line[n++] = '\n';
        if (write(g_fd, line, n) < 0)
            return;
        writeText("backtrace\n");
        void *frames[64];
        const int count = backtrace(frames, 64);
        backtrace_symbols_fd(frames, count, g_fd);
        writeText("scope\n");
        const int current = g_current.load();
        if (write(g_fd, g_scope[current], g_scopeSize[current]) < 0)
            return;
        fsync(g_fd);
    }
    std::signal(signal, SIG_DFL);
    raise(signal);
}
} // namespace

bool install(const QByteArray &path)
{
    g_fd = open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (g_fd < 0)
        return false;
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFatal);
    return true;
}

void setScope(const QByteArray &text)
{
    const int next = 1 - g_current.load();
    const std::size_t size = std::min<std::size_t>(text.size(), ScopeBytes);
    std::memcpy(g_scope[next], text.constData(), size);
    g_scopeSize[next] = size;
    g_current.store(next);
}

} // namespace KyCrashRecord

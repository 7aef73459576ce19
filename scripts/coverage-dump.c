/* Linked into every executable of the coverage build only. The program leaves by _exit and
 * tests stop it and the simulated classroom with SIGTERM; neither writes the line counters, so
 * both write them first. The process then ends as it would have. */
#include <signal.h>
#include <unistd.h>

extern void __gcov_dump(void);
extern void __real__exit(int code);

int ky_coverage_anchor = 0;

void __wrap__exit(int code)
{
    __gcov_dump();
    __real__exit(code);
}

static void onTerminate(int sig)
{
    __gcov_dump();
    signal(sig, SIG_DFL);
    raise(sig);
}

__attribute__((constructor)) static void installTerminateHandler(void)
{
    signal(SIGTERM, onTerminate);
}

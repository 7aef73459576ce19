#include "startup/KyStartup.h"

#include <malloc.h>

int main(int argc, char *argv[])
{
    // Each stream is read on a thread of its own, and the allocator gives every such thread a
    // pool (up to eight per core); pictures queued for a busy screen leave hundreds of MiB free
    // in those pools, which the allocator keeps. Two pools keep the memory flat across page
    // visits at no measured cost in pictures or CPU.
    mallopt(M_ARENA_MAX, 2);
    return KyStartup::run(argc, argv);
}

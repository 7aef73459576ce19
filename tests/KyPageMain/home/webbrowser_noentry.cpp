// A library that loads but offers no browser entry point.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int notTheBrowser()
{
    return 1;
}

#pragma once

#include <QByteArray>

// On a machine without a graphics card, Mesa's software rasterizer starts a thread per core,
// and on the live page those threads cost more than the decoding: four draw the tiles at full
// rate for a fraction of the CPU.
namespace KyRasterizerThreads {

constexpr int cap = 4;

// llvmpipe, softpipe and the classic "Software Rasterizer".
bool isSoftware(const QByteArray &renderer);

// Sets LP_NUM_THREADS to `cap` when the X11 platform renders OpenGL in software and the
// environment names no count. Mesa reads the count once per display connection, so this runs
// on a throwaway application, before the one whose contexts it is meant for; its own context
// goes with it.
void capForSoftwareRenderer();

} // namespace KyRasterizerThreads

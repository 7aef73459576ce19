/*
 * Routes Qt's log messages to the one active capture, which stores each under its mutex and passes
 * all but debug ones to the handler it replaced.
 */
#include "KyLogCapture.h"

#include <algorithm>

namespace {
KyLogCapture *active = nullptr;
}

void KyLogCapture::install()
{
    // Set first, because handler() ignores messages while no capture is active.
    active = this;
    previous = qInstallMessageHandler(&KyLogCapture::handler);
}

KyLogCapture::~KyLogCapture()
{
    if (active == this) {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
}

void KyLogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!active)
        return;
    {
        QMutexLocker lock(&active->mutex);
        active->lines.append(message);
    }
    // Forwarded after the lock is released, so slow output does not hold up count() or other
    // logging threads.
    if (active->previous && type != QtDebugMsg)
        active->previous(type, context, message);
}

// Counts lines, not occurrences: a line holding the text twice adds 1.
int KyLogCapture::count(const QString &text) const
{
    QMutexLocker lock(&mutex);
    int n = 0;
    for (const QString &line : lines)
        n += line.contains(text) ? 1 : 0;
    return n;
}

void KyLogCapture::clear()
{
    QMutexLocker lock(&mutex);
    lines.clear();
}

// An empty list of texts matches every line.
QStringList KyLogCapture::matching(const QStringList &texts) const
{
    QMutexLocker lock(&mutex);
    QStringList found;
    for (const QString &line : lines) {
        if (std::all_of(texts.cbegin(), texts.cend(), [&line](const QString &text) { return line.contains(text); }))
            found << line;
    }
    return found;
}

#pragma once

#include <QObject>
#include <QSet>
#include <chrono>
#include <mutex>

class QWidget;

// Every repaint of a GL tile recomposes the whole window, so the tiles are repainted
// together: a new programme picture repaints every tile that has a new picture. While the
// programme picture stalls (or none is marked), or a tile's picture would be replaced before
// it was shown, each new picture repaints at once.
class KyRepaintPacer : public QObject
{
    Q_OBJECT
public:
    static KyRepaintPacer *instance();

    // GUI thread.
    void add(QWidget *widget);
    void remove(QWidget *widget);
    void setLead(QWidget *widget);

    // Any thread: the widget has a new picture.
    void frameArrived(QWidget *widget);

    // Repaint passes made so far.
    int flushes() const { return flushCount; }

private:
    void flush();

    std::mutex mutex;
    QSet<QWidget *> widgets;
    QSet<QWidget *> dirty;
    QWidget *lead = nullptr;
    bool flushQueued = false;
    std::chrono::steady_clock::time_point lastLeadFrame;
    int flushCount = 0;
};

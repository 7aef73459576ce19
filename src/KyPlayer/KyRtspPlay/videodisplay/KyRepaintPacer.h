#pragma once

#include <QObject>
#include <QSet>
#include <chrono>
#include <mutex>

class QWidget;

// Every repaint of a GL tile recomposes the whole window, so the tiles are repainted
// together: a new programme picture repaints every tile that has a new picture. While the
// programme picture stalls (or none is marked), each new picture repaints at once.
//
// A tile that keeps only its newest picture would lose it to the next one while it waits,
// so such a picture repaints at once when the tile's last one is still unshown. A tile that
// holds its unshown pictures (`frameHeld`) always waits for the programme: the programme's
// pace is its own, and repainting for every channel's phase would repaint several times a
// picture.
class KyRepaintPacer : public QObject
{
    Q_OBJECT
public:
    static KyRepaintPacer *instance();

    // GUI thread.
    void add(QWidget *widget);
    void remove(QWidget *widget);
    void setLead(QWidget *widget);

    // Any thread: the widget has a new picture and keeps only that one.
    void frameArrived(QWidget *widget);
    // Any thread: the widget has a picture to show and holds it until it is shown.
    void frameHeld(QWidget *widget);

    // Repaint passes made so far.
    int flushes() const { return flushCount; }

private:
    void mark(QWidget *widget, bool holds);
    void flush();

    std::mutex mutex;
    QSet<QWidget *> widgets;
    QSet<QWidget *> dirty;
    QWidget *lead = nullptr;
    bool flushQueued = false;
    std::chrono::steady_clock::time_point lastLeadFrame;
    int flushCount = 0;
};

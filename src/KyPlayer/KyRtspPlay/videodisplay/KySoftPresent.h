#pragma once

#include <QImage>
#include <QMutex>
#include <QWidget>

// Shows what the software Direct3D layer presents to a window: the newest picture is kept
// and the widget repainted on the GUI thread.
class KySoftPresent
{
public:
    void attach(QWidget *widget, quintptr window);
    void detach();
    void paint(QWidget *widget);
    QImage image() const;

private:
    QWidget *target = nullptr;
    quintptr key = 0;
    mutable QMutex mutex;
    QImage presented;
};

#pragma once

#include <QList>
#include <QWidget>

// An invisible shield over its parent: it paints nothing, and where it is not transparent
// for mouse events it blocks every press except over the widgets left open in it.
class KyMaskLayer : public QWidget
{
    Q_OBJECT
public:
    explicit KyMaskLayer(QWidget *parent);

    void showMask(const QList<QWidget *> &widgets);
};

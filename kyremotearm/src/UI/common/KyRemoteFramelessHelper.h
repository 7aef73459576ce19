#pragma once

#include <QObject>

class KyRemoteFramelessHelperPrivate;
class QWidget;

// Gives registered frameless top-level widgets what a frame would: dragging by any point,
// resizing by the 5-pixel borders, and resize cursors over them. One helper serves several
// widgets; on destruction each gets its window flags back.
class KyRemoteFramelessHelper : public QObject
{
    Q_OBJECT
public:
    static constexpr int EdgeWidth = 5;

    explicit KyRemoteFramelessHelper(QObject *parent = nullptr);
    ~KyRemoteFramelessHelper() override;

    void addWidget(QWidget *widget);
    // Both take effect with the next event.
    void setMovable(bool movable);
    void setResizable(bool resizable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KyRemoteFramelessHelperPrivate *d;
};

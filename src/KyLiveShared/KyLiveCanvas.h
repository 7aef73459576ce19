#pragma once

#include "core/KyCoreIPCDef.h"

#include <QWidget>

// The programme picture: a transparent layer over the player's composite view on which the
// user drops sources onto windows and moves windows, subtitles, logos and keying layers.
class KyLiveCanvas : public QWidget
{
    Q_OBJECT
public:
    static constexpr int hitSquare = 40; // touch tolerance around a press, in view pixels

    explicit KyLiveCanvas(QWidget *parent = nullptr);

    // Keying pages align layers on their own canvas and move no subtitles.
    void setKeying(bool keying) { m_keying = keying; }
    void setDropsAccepted(bool accepted) { m_dropsAccepted = accepted; }
    const KyCoreIPCDef::MixItem &editedItem() const { return m_item; }

Q_SIGNALS:
    void sigSourceDropped(int source, QPoint point);
    void sigRectChanged(QRect windowRect);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    bool m_keying = false;
    bool m_dropsAccepted = true;
    KyCoreIPCDef::MixItem m_item;
    QRect m_dragged;
    QPoint m_pressPos;
};

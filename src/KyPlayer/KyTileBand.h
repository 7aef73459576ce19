#pragma once

#include <QHash>
#include <QWidget>

// A native window around the live tiles. With the tiles' native parent the whole window,
// every repaint of a tile composed the whole 1920x1080 window with every tile's texture; with
// this band as their native parent a pass composes only the band.
//
// The band's window lies above the pages in the window system: what the pages paint over it
// reaches the screen with the band's composition. A page widget that repaints over the band
// is painted from the window down, the band with it, so it shows at once even while no stream
// brings a picture. An opaque widget (WA_OpaquePaintEvent, or a filled background) is painted
// alone and would not show over the band; none lies over the tiles.
//
// Taps pass through the band's window to the page above the tiles, as they did when the tiles
// lay under the page in the same window.
class KyTileBand : public QWidget
{
    Q_OBJECT
public:
    explicit KyTileBand(QWidget *view);

    // The tile becomes a child of the band; hidden and shown, it widens or narrows the band.
    void addTile(QWidget *tile);
    bool hosts(QWidget *tile) const { return m_rects.contains(tile); }
    // Where the tile goes, in the view's coordinates.
    void place(QWidget *tile, const QRect &inView);
    QRect placeOf(QWidget *tile) const { return m_rects.value(tile); }
    // False keeps the band hidden: the window shows a page without live pictures.
    void setAllowed(bool allowed);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();

    QHash<QWidget *, QRect> m_rects;
    bool m_allowed = true;
    bool m_relayouting = false;
};

#pragma once

#include "core/KyCoreIPCDef.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRect>
#include <QWidget>

class KyVideoPreview;

// The six source tiles beside the preview canvas, in a fixed 2 x 3 grid. It keeps one tile
// selected, one set of keying layers and one list of layout sources, and reports where the
// tiles are on screen so that the player can lay each channel's picture under its tile.
class KyVideoPreviewLayout : public QWidget
{
    Q_OBJECT
public:
    using SourceType = KyCoreIPCDef::SourceType;
    static constexpr int tileCount = 6;

    explicit KyVideoPreviewLayout(QWidget *parent = nullptr);

    // Tiles keep this much further from the right edge (the frame fills the space), for a
    // control that the window lays over it.
    void setExtraRightMargin(int px);
    void setCurrentSourceType(SourceType type);
    void setChannelName(SourceType type, const QString &name);
    void setSourceDeviceInfo(SourceType type, const KyCoreIPCDef::SourceDeviceInfo &info);
    void setSourceState(SourceType type, KyCoreIPCDef::SourceState state, bool on);
    QList<bool> sourceStates(SourceType type) const;
    void setTrackedSources(const QList<SourceType> &sources);
    void setAutoType(int mode);
    void setMixLayout(KyCoreIPCDef::MixLayout layout);
    void setEditingLayout(KyCoreIPCDef::MixLayout layout);
    int editingLayout() const;
    void setLayoutSources(const QList<SourceType> &sources);
    QList<SourceType> layoutSources() const { return m_layoutSources; }
    void setBackgroundSource(SourceType type);
    void setProspectSource(SourceType type);
    void setPortraitSource(SourceType type);
    void setProspectVisible(bool visible);
    void setPortraitVisible(bool visible);
    void setLayerBadgesVisible(bool visible);
    void setThumbal(SourceType type, const QImage &image);
    QList<QRect> globalVideoRects() const;
    KyVideoPreview *tile(int index) const { return m_tiles.value(index); }

Q_SIGNALS:
    void sigVideoRectChanged(QList<QRect> list);
    void sigPreviewWidgetSizeChanged(QSize size);
    void sigVideoDoubleClicked(int sourceType);
    void sigGetThumbal(int sourceTye);
    void sigAcceptDrops(bool accept);
    void sigDragDropStateChanged(bool begin);
    void sigCurrentSourceTypeChanged(int sourceType);
    void sigSourceStateChanged(KyCoreIPCDef::SourceType type, KyCoreIPCDef::SourceState st, bool b);
    void sigKeyingSourceTypeChanged(KyCoreIPCDef::VKLayerType layerType, KyCoreIPCDef::SourceType type);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateFrame();

    template<typename F> void forAll(F &&f)
    {
        for (KyVideoPreview *t : m_tiles)
            f(t);
    }

    QList<KyVideoPreview *> m_tiles;
    QPainterPath m_frame;
    QList<SourceType> m_layoutSources;
    bool m_rectsPending = false;
};

#pragma once

#include "core/KyCoreIPCDef.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class QDrag;

// One source tile of the preview grid. It lies over the player's picture of that channel and
// draws only overlays; dragging it carries the source in the "KySourceType" format.
class KyVideoPreview : public QWidget
{
    Q_OBJECT
public:
    using SourceType = KyCoreIPCDef::SourceType;
    static constexpr const char *MimeFormat = "KySourceType";

    explicit KyVideoPreview(QWidget *parent = nullptr);
    ~KyVideoPreview() override;

    void setSourceType(int type) { m_type = SourceType(type); }
    SourceType sourceType() const { return m_type; }
    void setChannelName(const QString &name) { m_name = name; }
    QString channelName() const { return m_name; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setDeviceInfo(SourceType type, const KyCoreIPCDef::SourceDeviceInfo &info);
    bool hasDeviceInfo() const { return m_hasReport; }
    KyCoreIPCDef::SourceDeviceInfo deviceInfo() const { return m_info; }
    void setSourceState(SourceType type, int state, bool on);
    QList<bool> sourceStates(SourceType type) const;
    void setTrackedSources(const QList<SourceType> &sources);
    void setAutoType(int mode) { m_autoType = mode; }
    void setMixLayout(int layout) { m_mixLayout = layout; }
    void setEditingLayout(int layout);
    int editingLayout() const { return m_editingLayout; }
    void setLayoutSources(const QList<SourceType> &sources);
    void setBackgroundSource(SourceType type);
    void setProspectSource(SourceType type);
    void setPortraitSource(SourceType type);
    void setProspectVisible(bool visible);
    void setPortraitVisible(bool visible);
    void setLayerBadgesVisible(bool visible) { m_layerBadges = visible; }
    void setThumbal(SourceType type, const QImage &image);

    // The drag being prepared, if any (it runs once its thumbnail is in place).
    QDrag *pendingDrag() const { return m_drag; }
    // Drawn boxes of the badges, in tile coordinates.
    QList<QRect> positionBadges() const;
    QList<QRect> layerBadges() const;
    // Width of the battery's inner bar for a power level, in design pixels (13 is full).
    static double batteryBarWidth(int power);
    static QColor signalBarColor(int level);

    // Data of a drag of this source, in the program's one format for video sources.
    static QMimeData *mimeDataFor(int type);
    static int sourceOf(const QMimeData *data, bool *ok = nullptr);

Q_SIGNALS:
    void sigVideoDoubleClicked(int sourceType);
    void sigGetThumbal(int sourceTye);
    void sigCurrentSourceTypeChanged(int sourceType);
    void sigDragDropStateChanged(bool begin);
    void sigVideoLayoutIndexClicked(int index, KyCoreIPCDef::SourceType type);
    void sigAcceptDrops(bool accept);
    void sigKeyingSourceTypeChanged(KyCoreIPCDef::VKLayerType layerType, KyCoreIPCDef::SourceType type);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    void drawIndicators(QPainter &painter, QRectF &aiBox);
    struct LayerPlan
    {
        QList<QRect> boxes;
        int fontPx = 0;
    };
    LayerPlan layerPlan() const;
    void drawBadge(QPainter &painter, const QRect &box, const QString &text, bool selected, int fontPx = 0);
    void endDrag();

    SourceType m_type = KyCoreIPCDef::Src_None;
    QString m_name;
    QPoint m_pressPos;
    QPointer<QDrag> m_drag;
    bool m_selected = false;
    bool m_hasReport = false;
    KyCoreIPCDef::SourceDeviceInfo m_info;
    bool m_states[4] = {false, false, false, false};
    QList<SourceType> m_tracked;
    int m_editingLayout = 0;
    QList<SourceType> m_layoutSources;
    int m_mixLayout = 0;
    int m_autoType = 0;
    bool m_layerBadges = false;
    SourceType m_foreground = KyCoreIPCDef::Src_None;
    SourceType m_background = KyCoreIPCDef::Src_None;
    SourceType m_figure = KyCoreIPCDef::Src_None;
    bool m_foregroundVisible = true;
    bool m_figureVisible = true;
};

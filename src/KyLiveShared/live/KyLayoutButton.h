#pragma once

#include "core/KyCoreIPCDef.h"

#include <QHash>
#include <QList>
#include <QPushButton>

// A checkable layout choice drawn as a plan of the layout's cells, labelled with positions
// (V1 to V4) or with the names of the channels placed there.
class KyLayoutButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KyLayoutButton(QWidget *parent = nullptr);

    void setLayout(KyCoreIPCDef::MixLayout layout) { m_layout = layout; }
    KyCoreIPCDef::MixLayout mixLayout() const { return m_layout; }
    void setSources(const QList<KyCoreIPCDef::SourceType> &sources);
    void setLabelMode(int mode) { m_labelMode = mode; }
    static void setChannelNames(const QHash<KyCoreIPCDef::SourceType, QString> &names);

    // The cells of a layout in a w x h button, in cell order.
    static QList<QRectF> cells(KyCoreIPCDef::MixLayout layout, int w, int h);

    // How a channel name is drawn in a cell (s the UI scale): whole at the largest size that
    // fits, on two lines where the cell is tall enough, and cut short only at the smallest.
    struct CellLabel
    {
        QFont font;
        QString text;
        int flags;
        QRectF box;
        qreal shift = 0; // drawn this far below the box, to centre the letters in a short cell
    };
    static CellLabel fitName(const QFont &base, const QString &name, const QRectF &cell, double s);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KyCoreIPCDef::MixLayout m_layout = KyCoreIPCDef::Mix_None;
    QList<KyCoreIPCDef::SourceType> m_sources;
    int m_labelMode = 1;
};

/*
 * Lays out picture tiles in titled groups and keeps a single selection across them outside edit
 * mode. A click travels upward: the tile reports it, its group unselects the sibling tiles and
 * forwards the signal, and the outer widget unselects the other groups and forwards it again. Each
 * group is built by one setData call from addGroup. The lists m_tiles and m_groups mirror what the
 * layouts hold, so removal has to update both.
 */
#include "material/DateMaterialWidget.h"
#include "theme/KyTheme.h"

#include "controls/KyFlowLayout.h"
#include "material/KyPixmapLabel.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

DateMaterialListWidget::DateMaterialListWidget(QWidget *parent) : QWidget(parent) { }

// Empty until setData has created the label.
QString DateMaterialListWidget::title() const
{
    return m_title ? m_title->text() : QString();
}

void DateMaterialListWidget::setData(const QString &title, const MaterialPairs &pairs)
{
    m_title = new QLabel(title, this);
    m_title->setFixedHeight(30);
    m_title->setStyleSheet(
        Theme::sheet(QStringLiteral("QLabel{font-size:18px;font-weight: 400;color: @TextDim;line-height:18px;}")));
    m_flow = new KyFlowLayout(-1, -1, -1);
    m_flow->setContentsMargins(0, 10, 0, 10);
    m_flow->setHorizontalSpacing(10);
    m_flow->setVerticalSpacing(10);
    for (const auto &pair : pairs) {
        auto *tile = new KyPixmapLabel(this);
        // Named after its file, so that a tile can be told from the others.
        tile->setObjectName(QStringLiteral("material_") + QFileInfo(pair.second).fileName());
        tile->setInfo(pair.first, pair.second);
        // The tile sends its image path first and its "path" value second, so in sigIsSelected the
        // argument named path holds the image path and the one named image holds the "path" value.
        // A click on a selected tile arrives with selected false.
        connect(tile, &KyPixmapLabel::clicked, this,
            [this, tile](bool selected, const QString &path, const QString &image) {
                for (KyPixmapLabel *other : m_tiles)
                    if (other != tile)
                        other->setSelected(false);
                Q_EMIT sigIsSelected(selected, path, image);
            });
        m_flow->addWidget(tile);
        m_tiles << tile;
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addLayout(m_flow);
    // The default materials' one group has no title: no empty line above its tiles.
    m_title->setVisible(!title.isEmpty());
}

DateMaterialWidget::DateMaterialWidget(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *body = new QWidget(this);
    body->setStyleSheet(Theme::sheet(QStringLiteral("background: @Field;")));
    outer->addWidget(body);
    m_inner = new QVBoxLayout(body);
    m_inner->setContentsMargins(0, 0, 0, 0);
    m_inner->setSpacing(0);
}

void DateMaterialWidget::addGroup(const QString &title, const MaterialPairs &pairs)
{
    // Created without a parent; adding it to m_inner below makes it a child of the body widget.
    auto *group = new DateMaterialListWidget;
    group->setData(title, pairs);
    // The group has already unselected its own other tiles, so just the remaining groups are
    // cleared here.
    connect(group, &DateMaterialListWidget::sigIsSelected, this,
        [this, group](bool selected, const QString &path, const QString &image) {
            for (DateMaterialListWidget *other : m_groups)
                if (other != group)
                    for (KyPixmapLabel *tile : other->tiles())
                        tile->setSelected(false);
            Q_EMIT sigIsSelected(selected, path, image);
            update();
        });
    m_groups << group;
    m_inner->addWidget(group);
}

// Runs backwards through groups and tiles, so that removeAt() doesn't shift entries still to be
// visited. With tiles a, b, c and a and c selected, the result is c, a.
QStringList DateMaterialWidget::selectedPaths(bool remove)
{
    QStringList paths;
    for (int g = m_groups.size() - 1; g >= 0; --g) {
        DateMaterialListWidget *group = m_groups[g];
        // A reference to the group's own list, not a copy: removeAt() below must change the group
        // itself.
        auto &tiles = group->tiles();
        for (int t = tiles.size() - 1; t >= 0; --t) {
            KyPixmapLabel *tile = tiles[t];
            if (!tile->isSelected())
                continue;
            paths << tile->imagePath();
            if (remove) {
                group->flow()->removeWidget(tile);
                tiles.removeAt(t);
                tile->hide();
                // The tile leaves the layout and the list first, so nothing here reaches it again;
                // the deletion itself waits for the event loop.
                tile->deleteLater();
            }
        }
        // A group that lost its last tile goes as well, so that no title stands over an empty
        // space.
        if (remove && tiles.isEmpty()) {
            m_inner->removeWidget(group);
            m_groups.removeAt(g);
            group->setParent(nullptr);
            group->hide();
            group->deleteLater();
        }
    }
    return paths;
}

// setSelected() emits no signal, so clearing from within a selection handler doesn't start another
// round.
void DateMaterialWidget::clearSelection()
{
    for (DateMaterialListWidget *group : m_groups)
        for (KyPixmapLabel *tile : group->tiles())
            tile->setSelected(false);
}

// Switching in either direction also unselects the tiles, because KyPixmapLabel::setEditMode
// resets them.
void DateMaterialWidget::setEditMode(bool on)
{
    for (DateMaterialListWidget *group : m_groups)
        for (KyPixmapLabel *tile : group->tiles())
            tile->setEditMode(on);
}

// Looks at the tiles rather than the number of groups, since addGroup with an empty list still
// adds a group.
bool DateMaterialWidget::isEmpty() const
{
    for (DateMaterialListWidget *group : m_groups)
        if (!group->tiles().isEmpty())
            return false;
    return true;
}

#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

class KyFlowLayout;
class KyPixmapLabel;
class QLabel;
class QVBoxLayout;

using MaterialPairs = QList<QPair<QString, QString>>; // (image path, "path" value)

// The tiles of one date.
class DateMaterialListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DateMaterialListWidget(QWidget *parent = nullptr);
    void setData(const QString &title, const MaterialPairs &pairs);
    QList<KyPixmapLabel *> &tiles() { return m_tiles; }
    KyFlowLayout *flow() const { return m_flow; }
    QString title() const;

Q_SIGNALS:
    void sigIsSelected(bool isSelected, QString path, QString image);

private:
    QLabel *m_title = nullptr;
    QList<KyPixmapLabel *> m_tiles;
    KyFlowLayout *m_flow = nullptr;
};

// A list of date groups; selecting a tile clears the other groups' selection.
class DateMaterialWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DateMaterialWidget(QWidget *parent = nullptr);
    void addGroup(const QString &title, const MaterialPairs &pairs);
    // Image paths of the selected tiles, last first; with remove, the tiles go too.
    QStringList selectedPaths(bool remove);
    void clearSelection();
    void setEditMode(bool on);
    bool isEmpty() const;
    const QList<DateMaterialListWidget *> &groups() const { return m_groups; }

Q_SIGNALS:
    void sigIsSelected(bool isSelected, QString path, QString image);

private:
    QVBoxLayout *m_inner = nullptr;
    QList<DateMaterialListWidget *> m_groups;
};

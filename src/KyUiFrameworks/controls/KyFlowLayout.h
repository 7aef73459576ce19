/*
 * A layout whose height depends on its width: it reports the height for a proposed width first and
 * places its items once the rectangle is settled. It keeps the item list itself and owns what is
 * in it.
 */
#pragma once

#include <QLayout>
#include <QList>

// Places items left to right and starts a new line when the width is used up.
class KyFlowLayout : public QLayout
{
public:
    // A negative spacing means the gap is looked up from the parent or style at each layout pass.
    explicit KyFlowLayout(int margin = 0, int horizontalSpacing = -1, int verticalSpacing = -1);
    ~KyFlowLayout() override;

    void setHorizontalSpacing(int spacing) { m_hSpace = spacing; }
    void setVerticalSpacing(int spacing) { m_vSpace = spacing; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Returns the height used, margins included; with testOnly no item is moved.
    int doLayout(const QRect &rect, bool testOnly) const;
    int spacing(int own, QStyle::PixelMetric metric, Qt::Orientation orientation, QLayoutItem *item) const;

    QList<QLayoutItem *> m_items;
    int m_hSpace;
    int m_vSpace;
};

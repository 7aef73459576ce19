#pragma once

#include <QJsonObject>
#include <QWidget>

// Base of every full page of the main window's stack. The page switch calls aboutToHide on
// the page left, then resetData and setPageData on the page entered.
class KyPageBase : public QWidget
{
    Q_OBJECT
public:
    explicit KyPageBase(QWidget *parent = nullptr);

    // The strip along the page's right edge, in the page's pixels, that the window hosting it
    // covers with a floating control of its own; pages keep their content out of it. Set
    // again after every rescale, so pages lay out from their scaled design each time.
    void setReservedRight(int px);
    int reservedRight() const { return m_reservedRight; }

public Q_SLOTS:
    virtual void resetData(bool sync);
    virtual void setPageData(const QJsonObject &data);
    virtual void aboutToHide();

Q_SIGNALS:
    void backHome();

protected:
    virtual void reservedRightChanged() { }

private:
    int m_reservedRight = 0;
};

#pragma once

#include "PageType.h"

#include <QJsonObject>
#include <QPoint>
#include <QWidget>
#include <memory>

class QStackedWidget;
class KyPageBase;

// The one main window of a joined classroom: a 1920x1080 frameless widget holding every
// page in one stack. The device browser hosts it; all page changes go through changePage.
class KyMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyMainWidget(QWidget *parent = nullptr);
    ~KyMainWidget() override;

    void changePage(const PageType &page, const QJsonObject &data, bool sync);
    // The page stack (the controller's main widget) and the page shown for a type.
    QStackedWidget *pageStack() const;
    QWidget *page(PageType type) const;
    PageType currentPage() const;

public Q_SLOTS:
    void onBackHome();
    void showPlayerFullscreen(bool fullscreen);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

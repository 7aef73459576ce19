#include "shell/KyMainWidget.h"

#include "controls/KyPageBase.h"
#include "overlays/KyOverlayHost.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QStackedWidget>
#include <QtDebug>

struct KyMainWidget::Private
{
    QStackedWidget *outer = nullptr;
    QStackedWidget *stack = nullptr;
    QHash<int, int> pages; // page type -> index in the stack
    PageType current = Page_Home;
};

KyMainWidget::KyMainWidget(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("KyMainWidget"));
    setFixedSize(1920, 1080);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->outer = new QStackedWidget(this);
    d->outer->setObjectName(QStringLiteral("stackedWidget_2"));
    layout->addWidget(d->outer);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *inner = new QHBoxLayout(page);
    inner->setContentsMargins(0, 0, 0, 0);
    d->stack = new QStackedWidget(page);
    d->stack->setObjectName(QStringLiteral("stackedWidget"));
    inner->addWidget(d->stack);
    d->outer->addWidget(page);
    if (KyOverlayHost::instance())
        KyOverlayHost::instance()->setMainWidget(d->stack);

    auto *home = new QWidget;
    home->setObjectName(QStringLiteral("KyPageMain"));
    d->pages.insert(Page_Home, d->stack->addWidget(home));
}

KyMainWidget::~KyMainWidget() = default;

QStackedWidget *KyMainWidget::pageStack() const
{
    return d->stack;
}

QWidget *KyMainWidget::page(PageType type) const
{
    return d->stack->widget(d->pages.value(type, 0));
}

PageType KyMainWidget::currentPage() const
{
    return d->current;
}

void KyMainWidget::changePage(const PageType &page, const QJsonObject &data, bool sync)
{
    const int index = d->pages.value(page, 0);
    if (index == d->stack->currentIndex())
        return;
    if (auto *left = qobject_cast<KyPageBase *>(d->stack->currentWidget()))
        left->aboutToHide();
    d->stack->setCurrentIndex(index);
    d->current = page;
    if (auto *entered = qobject_cast<KyPageBase *>(d->stack->currentWidget())) {
        entered->resetData(sync);
        entered->setPageData(data);
    }
    if (KyOverlayHost::instance())
        KyOverlayHost::instance()->closeMaskLayer(true);
}

void KyMainWidget::onBackHome()
{
    changePage(Page_Home, {}, true);
}

void KyMainWidget::showPlayerFullscreen(bool fullscreen)
{
    d->stack->setVisible(!fullscreen);
}

void KyMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

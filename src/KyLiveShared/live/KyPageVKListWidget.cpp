/*
 * Shows lives grouped by day in a popup. KyPageVKListWidget filters the JSON it is given, groups
 * it by startDate and creates a KyPageVKInfoWidget per day, which fills its own model with that
 * day's cards. A tap travels from the delegate through the day widget to the popup, which passes
 * it on and hides. showLoadingPage covers the wait for data, setLiveList ends it, and a picture
 * with a text stands in when nothing is left to show.
 */
#include "live/KyPageVKListWidget.h"

#include "controls/KyDotLoadingWidget.h"
#include "live/KyLiveInfoTopWidget.h"
#include "live/KyPageLiveListInfo.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QApplication>
#include <QHash>
#include <QListView>
#include <QListWidget>
#include <QScroller>
#include <QStackedWidget>

namespace {
// Falls back to 1.0 when the application property is absent, not a number, zero or negative, so
// sizes multiplied by it never collapse.
double appScale()
{
    bool ok = false;
    const double s = qApp->property("appScale").toDouble(&ok);
    return ok && s > 0 ? s : 1.0;
}

void kinetic(QAbstractItemView *view)
{
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling per pixel lets the list follow a drag; per item it would jump by whole rows, and
    // in the outer list a row is an entire day.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
}
} // namespace

KyPageVKInfoWidget::KyPageVKInfoWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    Column{Margins{0},
        Layout::widget(backWidget, "backWidget", Theme::None,
            Column{fixedHeight(
                       Layout::widget(widget_2, "widget_2", Theme::None,
                           Column{Stretch{}, fixedHeight(Layout::label(label, "label", Theme::None), 31), Space{12}}),
                       73),
                Stretched{Layout::widget(widget_3, "widget_3", Theme::None, Column{make(listView, "listView")}), 1}})}
        .attachTo(this);
    backWidget->setStyleSheet(Theme::sheet(u"#backWidget{background:@Panel;border:none;}"
                                           u"#label{font-size:24px;font-weight:500;color:@Text;}"
                                           u"#listView{background:@Panel;border:none;}"));
    setAttribute(Qt::WA_TranslucentBackground);
    listView->setAttribute(Qt::WA_AcceptTouchEvents);
    listView->setSpacing(0);
    // A view takes no ownership of its delegate or model, so listView is made their parent;
    // deleting the model also frees its records.
    m_delegate = new KyPageLiveListInfoDelegate(listView);
    m_model = new KyPageLiveListInfoModel(listView);
    listView->setItemDelegate(m_delegate);
    listView->setModel(m_model);
    // Taps still work, because the view offers mouse events to the delegate's editorEvent whatever
    // the edit triggers are.
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->setViewMode(QListView::ListMode);
    listView->setFlow(QListView::TopToBottom);
    kinetic(listView);
    connect(m_delegate, &KyPageLiveListInfoDelegate::sigBeginLive, this, &KyPageVKInfoWidget::beginLive);
}

QString KyPageVKInfoWidget::subjectImage(const QString &subject)
{
    static const QHash<QString, QString> table{{QStringLiteral("语文"), QStringLiteral("yuwen")},
        {QStringLiteral("数学"), QStringLiteral("shuxue")}, {QStringLiteral("英语"), QStringLiteral("yingyu")},
        {QStringLiteral("生物"), QStringLiteral("shengwu")}, {QStringLiteral("物理"), QStringLiteral("wuli")},
        {QStringLiteral("化学"), QStringLiteral("huaxue")}, {QStringLiteral("地理"), QStringLiteral("dili")},
        {QStringLiteral("历史"), QStringLiteral("lishi")}, {QStringLiteral("政治"), QStringLiteral("zhengzhi")},
        {QStringLiteral("科学"), QStringLiteral("kexue")}, {QStringLiteral("美术"), QStringLiteral("meishu")}};
    // 数学 gives class-shuxue.svg; a subject outside the table, or an empty one, gives
    // class-tongyong.svg.
    return QStringLiteral(":/KyLive/subjects/class-%1.svg").arg(table.value(subject, QStringLiteral("tongyong")));
}

QString KyPageVKInfoWidget::timeRange(const QJsonObject &live)
{
    return KyLiveInfoTopWidget::shortTime(live.value(QStringLiteral("startTime")).toString()) + QStringLiteral(" - ")
        + KyLiveInfoTopWidget::shortTime(live.value(QStringLiteral("endTime")).toString());
}

void KyPageVKInfoWidget::setLiveData(QList<QJsonObject> lives)
{
    const double s = appScale();
    // At an appScale of 1.25 this asks for a height of 180, so the delegate's scale becomes 1.25
    // too. It is set before the rows go in, so they are laid out with the right hint.
    m_delegate->setItemSize(QSize(qRound(562 * s), qRound(144 * s)));
    m_model->clear();
    // The backward walk puts the last live of the day on top: A, B, C show as C, B, A.
    for (auto it = lives.crbegin(); it != lives.crend(); ++it) {
        auto *item = new KyLiveListItem;
        item->timeText = timeRange(*it);
        item->teacher = it->value(QStringLiteral("teacher")).toString();
        item->liveName = it->value(QStringLiteral("liveName")).toString();
        item->subjectName = it->value(QStringLiteral("subjectName")).toString();
        item->live = *it;
        item->picturePath = subjectImage(item->subjectName);
        m_model->appendItem(item);
    }
    // The first entry can speak for the day because setLiveList groups by startDate. An empty list
    // leaves the heading as it was.
    if (!lives.isEmpty())
        label->setText(lives.first().value(QStringLiteral("startDate")).toString());
}

void KyPageVKInfoWidget::beginLive(bool isStart, QJsonObject data)
{
    Q_EMIT sigBeginLive(isStart, data);
}

KyPageVKListWidget::KyPageVKListWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyPageVKListWidget"));
    make(dataPage, "dataPage");
    Column{Margins{0},
        Layout::widget(
            widget_2, "widget_2", Theme::None, Column{Margins{20, 0, 20, 6}, make(listWidget, "listWidget")})}
        .attachTo(dataPage);
    make(loadPage, "loadPage");
    Column{Stretch{}, Aligned{fixed(make(loadWidget, "loadWidget"), 80, 80), Qt::AlignHCenter}, Space{20},
        Layout::label(label_3, "label_3", Theme::None, tr("列表加载中..."), Qt::AlignCenter), Stretch{}}
        .attachTo(loadPage);
    make(stackedWidget, "stackedWidget");
    // dataPage goes in first and so is current, which keeps isLoading() false until
    // showLoadingPage is called.
    stackedWidget->addWidget(dataPage);
    stackedWidget->addWidget(loadPage);
    Column{Margins{0},
        Layout::widget(backWidget, "backWidget", Theme::None,
            Column{fixedHeight(
                       Layout::widget(titleWidget, "titleWidget", Theme::None,
                           Row{Margins{20, 0, 20, 0}, fixed(Layout::label(label, "label", Theme::None), 33, 31),
                               Layout::label(titleLabel, "titleLabel", Theme::None, tr("  微课直播列表")), Stretch{}}),
                       80),
                fixedHeight(Layout::widget(widget_33, "widget_33", Theme::None,
                                Row{Margins{20, 10, 20, 0},
                                    Layout::label(label_2, "label_2", Theme::None, tr("列表展示7日内数据"))}),
                    30),
                Stretched{stackedWidget, 1}})}
        .attachTo(this);
    backWidget->setStyleSheet(
        Theme::sheet(u"#backWidget{background:@Panel;border:1px solid @PanelBorder;border-radius:4px;}"
                     u"#titleLabel{font-size:24px;font-weight:500;color:@Text;}"
                     u"#label{image:url(:/KyLive/icons/listLogo.svg);}"
                     u"#label_2{font-size:18px;color:@TextFaint;}"
                     u"#label_3{font-size:20px;color:@Text;}"
                     u"#listWidget{background:@Panel;border:none;outline:none;}"));

    setFixedSize(566, 661);
    setAttribute(Qt::WA_TranslucentBackground);
    // A popup closes on a click outside it, without a call from this class, so the cleanup sits in
    // hideEvent.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    listWidget->setViewMode(QListView::ListMode);
    listWidget->setFlow(QListView::TopToBottom);
    listWidget->setSpacing(0);
    kinetic(listWidget);

    m_emptyPicture = new QLabel(this);
    m_emptyPicture->setFixedSize(150, 114);
    m_emptyPicture->setStyleSheet(QStringLiteral("image:url(:/KyLive/icons/liveEmpty.svg);border:0px;"));
    m_emptyText = new QLabel(tr("empty"), this);
    m_emptyText->setFixedSize(80, 20);
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setStyleSheet(Theme::sheet(u"font-size: 20px;font-weight: 400;color: @EmptyText;"));
    m_emptyPicture->hide();
    m_emptyText->hide();
    titleWidget->hide();
    KyScaling::apply(this);
}

void KyPageVKListWidget::showLoadingPage()
{
    loadWidget->start();
    stackedWidget->setCurrentWidget(loadPage);
}

bool KyPageVKListWidget::isLoading() const
{
    return stackedWidget->currentWidget() == loadPage;
}

bool KyPageVKListWidget::isEmptyShown() const
{
    // isHidden() reflects the explicit hide or show of the picture, so the answer holds even while
    // the popup itself is closed.
    return !m_emptyPicture->isHidden();
}

void KyPageVKListWidget::setTitle(const QString &text)
{
    titleLabel->setText(text);
}

void KyPageVKListWidget::setLiveList(const QJsonArray &lives)
{
    loadWidget->stop();
    stackedWidget->setCurrentWidget(dataPage);
    m_emptyPicture->lower();
    m_emptyText->lower();
    m_emptyPicture->hide();
    m_emptyText->hide();
    QJsonArray kept;
    for (const QJsonValue &v : lives) {
        const QJsonObject o = v.toObject();
        const int status = o.value(QStringLiteral("liveStatus")).toInt();
        // A live with status 2 stays while startLive is 0 and is dropped when it is 1. Missing
        // fields read as 0, so an entry without liveStatus is kept.
        if (status == 0 || status == 1 || (status == 2 && o.value(QStringLiteral("startLive")).toInt() == 0))
            kept.append(o);
    }
    if (kept.isEmpty())
        placeEmpty();
    // deleteLater lets a day widget finish delivering a tap, in case a slot on sigBeginLive loads
    // a new list.
    for (KyPageVKInfoWidget *day : m_days)
        day->deleteLater();
    m_days.clear();
    // A flick still coasting from the last list would carry the new one away from its first day.
    QScroller::scroller(listWidget->viewport())->stop();
    listWidget->clear();
    m_lives = kept;

    // QHash has no order, so dates records the days as they first appear: startDate values X, Y, X
    // give day X with two lives, then day Y with one.
    QStringList dates;
    QHash<QString, QList<QJsonObject>> byDate;
    for (const QJsonValue &v : kept) {
        const QString date = v.toObject().value(QStringLiteral("startDate")).toString();
        if (!byDate.contains(date))
            dates << date;
        byDate[date] << v.toObject();
    }
    const double s = appScale();
    for (const QString &date : dates) {
        const QList<QJsonObject> day = byDate.value(date);
        auto *item = new QListWidgetItem;
        // The row takes its height from this hint, not from the widget placed in it. Two lives at
        // scale 1 give 2 * 150 + 71 = 371.
        item->setSizeHint(QSize(int(s * 526), int(s * (day.size() * 150 + 71))));
        auto *widget = new KyPageVKInfoWidget(listWidget);
        connect(widget, &KyPageVKInfoWidget::sigBeginLive, this, &KyPageVKListWidget::beginLive);
        widget->setLiveData(day);
        // Day widgets are created after the constructor's own KyScaling call, so each one needs
        // its own.
        KyScaling::apply(widget);
        listWidget->addItem(item);
        listWidget->setItemWidget(item, widget);
        m_days << widget;
    }
    listWidget->scrollToTop();
}

void KyPageVKListWidget::placeEmpty()
{
    // No layout manages the picture and the text, so they are centred by hand. At unscaled sizes
    // the picture lands at 208, 273 and the text at 243, 406, since bottom() is 386.
    m_emptyPicture->move((width() - m_emptyPicture->width()) / 2, (height() - m_emptyPicture->height()) / 2);
    m_emptyPicture->raise();
    m_emptyPicture->show();
    m_emptyText->move((width() - m_emptyText->width()) / 2, m_emptyPicture->geometry().bottom() + 20);
    m_emptyText->raise();
    m_emptyText->show();
}

void KyPageVKListWidget::beginLive(bool isStart, QJsonObject data)
{
    // Emitted before hide(), so directly connected listeners get the choice ahead of hideWidget.
    Q_EMIT sigBeginLive(isStart, data);
    hide();
}

void KyPageVKListWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Covers a popup opened before any list was set; while the loading page shows, the result is
    // not known yet.
    if (listWidget->count() == 0 && !isLoading())
        placeEmpty();
}

void KyPageVKListWidget::hideEvent(QHideEvent *event)
{
    // Neither the loading animation nor a coasting flick should run on in a closed popup.
    loadWidget->stop();
    QScroller::scroller(listWidget->viewport())->stop();
    QWidget::hideEvent(event);
    Q_EMIT hideWidget();
}

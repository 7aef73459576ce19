/*
 * Shows a popup with two lists for choosing a time zone, regions on the left and the cities of the
 * chosen region on the right. setZoneData splits the received text into regions and cities, fills
 * the lists and marks the current zone; it has to run before each showing. A tap changes only the
 * pending choice and the lists. OK joins that choice to a zone name and emits it, while Cancel
 * just hides the popup.
 */
#include "base/KyPageZoneWidget.h"

#include "base/KyPageZoneModel.h"
#include "link/KyController.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QListView>
#include <QScroller>

KyPageZoneWidget::KyPageZoneWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyPageZoneWidget"));
    listView1 = new QListView;
    listView1->setObjectName(QStringLiteral("listView1"));
    listView1->setStyleSheet(Theme::sheet(u"#listView1{\n\tbackground: @Field;\nborder:0px;\n}"));
    listView2 = new QListView;
    listView2->setObjectName(QStringLiteral("listView2"));
    listView2->setStyleSheet(Theme::sheet(u"#listView2{\nbackground: @Field;\nborder:0px;\n}"));
    QLabel *separator = nullptr;
    label(separator, "label", Theme::None);
    separator->setFixedWidth(2);
    separator->setStyleSheet(Theme::sheet(u"\tborder: 2px solid @DialogDivider;"));
    cancelBtn = new QPushButton(tr("取消"));
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setFixedSize(100, 40);
    cancelBtn->setStyleSheet(
        Theme::sheet(u"font-size: 16px;\ncolor: @Text;\nbackground: @Field;\noutline:0px;\nborder:0px;"));
    okBtn = new QPushButton(tr("确定"));
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setFixedSize(100, 40);
    okBtn->setStyleSheet(Theme::sheet(u"background: @Action;\nborder-radius: 4px 4px 4px 4px;\nfont-size: "
                                      "16px;\ncolor: @Text;\noutline:0px;\npadding:0px;"));
    QWidget *backWidget = nullptr;
    widget(backWidget, "backWidget", Theme::None,
        Column{Margins{0}, Spacing{0}, Space{10},
            Row{Margins{0}, Spacing{0}, Stretched{listView1, 1}, separator, Stretched{listView2, 1}}, Space{10},
            Row{Stretch{}, cancelBtn, Space{40}, okBtn, Stretch{}}, Space{10}});
    backWidget->setAttribute(Qt::WA_StyledBackground);
    backWidget->setStyleSheet(Theme::sheet(u"#backWidget{\nbackground: @Field;\nborder-radius: 8px 8px 8px 8px;\n}"));
    Column{Margins{0}, backWidget}.attachTo(this);
    // The views must exist before initView gives them their models. The slot connection after it
    // finds okBtn and cancelBtn by object name among the children, so it needs the finished
    // layout.
    initView();
    QMetaObject::connectSlotsByName(this);
}

void KyPageZoneWidget::initView()
{
    setAttribute(Qt::WA_TranslucentBackground);
    // As a popup the window also closes when the user taps outside it, without passing through
    // either button's slot.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Popup | Qt::NoDropShadowWindowHint);
    for (QListView *view : {listView1, listView2}) {
        view->setAttribute(Qt::WA_AcceptTouchEvents);
        view->setSpacing(0);
        // Delegate and model belong to their view and are deleted with it; the two lists share
        // neither.
        auto *delegate = new KyPageZoneInfoDelegate(view);
        auto *model = new KyPageZoneInfoModel(view);
        view->setItemDelegate(delegate);
        view->setModel(model);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setViewMode(QListView::ListMode);
        view->setFlow(QListView::TopToBottom);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // With both scroll bars off, dragging is the way to scroll. The gesture sits on the
        // viewport, which receives the mouse events, and scrolling by pixel lets the list follow
        // the finger instead of jumping by rows.
        QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
        // The left list is tied to the region slot, the right one to the city slot; the kept model
        // pointers let the other methods fill them.
        if (view == listView1) {
            m_firstModel = model;
            connect(delegate, &KyPageZoneInfoDelegate::sigSelect, this, &KyPageZoneWidget::selectFirstLevel);
        } else {
            m_secondModel = model;
            connect(delegate, &KyPageZoneInfoDelegate::sigSelect, this, &KyPageZoneWidget::selectSecondLevel);
        }
    }
    setFixedSize(360, 398);
    KyScaling::apply(this);
}

QPair<QString, QString> KyPageZoneWidget::splitZone(const QString &zone)
{
    // Splits at the first slash, so "America/Argentina/Buenos_Aires" gives "America" and
    // "Argentina/Buenos_Aires". A name without a slash, such as "UTC", is a region with an empty
    // city.
    const int slash = zone.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {zone, QString()};
    return {zone.left(slash), zone.mid(slash + 1)};
}

void KyPageZoneWidget::setZoneData(const QJsonObject &data)
{
    const QString content = data.value("content").toString();
    const QString currentZone = data.value("currentZone").toString();
    m_firstList.clear();
    m_zoneMap.clear();
    const auto [first, second] = splitZone(currentZone);
    // The pending choice starts as the current zone, so OK without a tap emits that zone again and
    // leftovers of an earlier opening are dropped.
    m_currentFirstStr = m_selectFirstStr = first;
    m_currentSecondStr = m_selectSecondStr = second;
    for (const QString &line : content.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto [region, city] = splitZone(line);
        // A region is listed once, at the place where it first appears in the text.
        if (!m_firstList.contains(region))
            m_firstList.append(region);
        // Only names with a slash enter the map. For "Asia/Tokyo" and "UTC" it holds Asia alone,
        // so only Asia gets an arrow and requires a city.
        if (line.contains(QLatin1Char('/')))
            m_zoneMap[region].append(city);
    }
    m_firstModel->clear();
    m_secondModel->clear();
    for (const QString &name : m_firstList)
        m_firstModel->appendItem({name, false, m_zoneMap.contains(name)});
    m_firstModel->setSelected(m_currentFirstStr);
    // indexOf gives -1 for a zone that is not in the list; then no row is marked and the list is
    // not scrolled.
    if (const int row = m_firstModel->indexOf(m_currentFirstStr); row >= 0)
        listView1->scrollTo(m_firstModel->index(row));
    // For a zone without cities the right list stays empty.
    if (m_zoneMap.contains(m_currentFirstStr)) {
        fillSecond(m_currentFirstStr);
        m_secondModel->setSelected(m_currentSecondStr);
        if (const int row = m_secondModel->indexOf(m_currentSecondStr); row >= 0)
            listView2->scrollTo(m_secondModel->index(row));
    }
}

void KyPageZoneWidget::fillSecond(const QString &first)
{
    // Only appends, so the caller has to clear the second model first. A region without cities
    // adds no rows.
    for (const QString &name : m_zoneMap.value(first))
        m_secondModel->appendItem({name, false, false});
}

void KyPageZoneWidget::selectFirstLevel(const QString &name)
{
    m_firstModel->setSelected(name);
    m_selectFirstStr = name;
    // The old city has to go with the old region: after Asia/Tokyo a tap on Europe would otherwise
    // leave "Europe/Tokyo" as the choice.
    m_selectSecondStr.clear();
    m_secondModel->clear();
    fillSecond(name);
}

void KyPageZoneWidget::selectSecondLevel(const QString &name)
{
    m_secondModel->setSelected(name);
    m_selectSecondStr = name;
}

QString KyPageZoneWidget::selectedZone() const
{
    // The reverse of splitZone: region and city are joined by a slash again, and a region without
    // a city stands alone.
    return m_selectSecondStr.isEmpty() ? m_selectFirstStr : m_selectFirstStr + QLatin1Char('/') + m_selectSecondStr;
}

void KyPageZoneWidget::on_okBtn_clicked()
{
    // With nothing chosen there is no zone to send, so the popup only closes.
    if (m_selectFirstStr.isEmpty()) {
        hide();
        return;
    }
    // A region with cities waits for a city.
    if (m_zoneMap.contains(m_selectFirstStr) && m_selectSecondStr.isEmpty())
        return;
    Q_EMIT sigSetZone(selectedZone());
    hide();
}

void KyPageZoneWidget::on_cancelBtn_clicked()
{
    // The pending choice needs no reset here, since setZoneData overwrites it at the next opening.
    hide();
}

void KyPageZoneWidget::hideEvent(QHideEvent *event)
{
    // Placed in the hide event so that the mask goes away however the popup closes: by OK, by
    // Cancel or by a tap outside.
    KyController::instance()->closeMaskLayer(false);
    QWidget::hideEvent(event);
}

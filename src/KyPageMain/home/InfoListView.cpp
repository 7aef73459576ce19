/*
 * Joins the model and the delegate into a scrolling list and turns the delegate's clicks into
 * signals carrying a type and an id. Lists and mode are handed down to the model, whose reset
 * brings the view up to date. Painting adds a picture and caption for an empty list, and a fade at
 * the bottom while there is more to scroll.
 */
#include "home/InfoListView.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>

InfoListView::InfoListView(QWidget *parent)
    : QListView(parent), m_model(new ItemModel(this)), m_delegate(new ItemDelegate(this))
{
    // Registration lets these types travel by value through queued connections.
    qRegisterMetaType<YYInfo>("YYInfo");
    qRegisterMetaType<YJInfo>("YJInfo");
    // Scrolling by pixel lets a drag move the list smoothly instead of card by card.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Dragging with the left button scrolls the list once two seconds have passed. With this
    // object as context, the timer's call is dropped if the view is destroyed first.
    QTimer::singleShot(2000, this, [this] { QScroller::grabGesture(this, QScroller::LeftMouseButtonGesture); });
    setModel(m_model);
    setItemDelegate(m_delegate);
    setMouseTracking(false);
    connect(m_delegate, &ItemDelegate::infoClicked, this, [this](const QModelIndex &index) {
        // The mode decides which type the row's data holds. Forever cards react to each click,
        // today cards only in state 1.
        if (m_model->mode() == 1) {
            const YJInfo info = index.data().value<YJInfo>();
            Q_EMIT infoClickedYJ(info.type, info.id);
            return;
        }
        const YYInfo info = index.data().value<YYInfo>();
        if (info.state == 1)
            Q_EMIT infoClickedYY(info.type, info.id);
    });
    connect(m_delegate, &ItemDelegate::qrcodeClicked, this, [this](const QModelIndex &index) {
        if (m_model->mode() == 1)
            return;
        const YYInfo info = index.data().value<YYInfo>();
        if (info.state == 1)
            Q_EMIT showQRCodeYY(info.type, info.id);
    });
    setObjectName(QStringLiteral("InfoListView"));
    setStyleSheet(QStringLiteral("#InfoListView{background:transparent;border:none;}"));
    setSpacing(16);
    // The fade at the bottom edge moves with the scroll position: the whole viewport repaints.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, viewport(), qOverload<>(&QWidget::update));
}

void InfoListView::setTodayList(const QList<YYInfo> &list, bool ended)
{
    m_model->setTodayList(list, ended);
}

void InfoListView::setForeverList(const QList<YJInfo> &list)
{
    m_model->setForeverList(list);
}

void InfoListView::setListMode(int mode)
{
    // The delegate changes first, so that whatever is measured or painted after the model's reset
    // already uses the right kind of card.
    m_delegate->setMode(mode);
    m_model->setMode(mode);
}

void InfoListView::paintEvent(QPaintEvent *event)
{
    if (m_model->isEmpty()) {
        const double s = Theme::scale();
        // This painter must end with the block, before the base class opens its own on the same
        // viewport.
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        QRect picture(0, 0, int(151 * s), int(114 * s));
        // Only the horizontal centre survives; the next line sets a fixed distance from the top.
        picture.moveCenter(rect().center());
        picture.moveTop(int(180 * s));
        KySvg::render(painter, QStringLiteral(":/KyPageMain/images/empty.svg"), picture);
        QFont font = QApplication::font();
        font.setPixelSize(int(20 * s));
        painter.setFont(font);
        painter.setPen(Theme::color(Theme::Color::TextGrey));
        // The caption may be wider than the picture: it is centred on the whole list.
        painter.drawText(QRect(0, picture.bottom(), viewport()->width(), int(60 * s)), Qt::AlignCenter, tr("empty"));
    }
    // The cards are painted before the fade, which has to lie over them.
    QListView::paintEvent(event);
    // A list that goes on below its bottom edge fades out into the panel there, so that the card it
    // cuts reads as more to come rather than as a card drawn short.
    const QScrollBar *bar = verticalScrollBar();
    // At the end of the list, or if everything fits and the maximum is 0, the last card stays
    // clear.
    if (bar->value() < bar->maximum()) {
        QPainter painter(viewport());
        // At most a quarter of the height: a viewport 120 high gets a band of 30 if the scaled 48
        // is larger, so a short list is not covered by the fade.
        const int h = qMin(viewport()->height() / 4, Theme::px(48));
        const QRect band(0, viewport()->height() - h, viewport()->width(), h);
        // The panel colour with zero alpha, so that along the band only the opacity changes and
        // not the hue.
        QColor clear = Theme::color(Theme::Color::Panel);
        clear.setAlpha(0);
        QLinearGradient fade(band.topLeft(), band.bottomLeft());
        fade.setColorAt(0, clear);
        fade.setColorAt(1, Theme::color(Theme::Color::Panel));
        painter.fillRect(band, fade);
    }
}

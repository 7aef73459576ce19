#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"
#include "wifi/KyWifiList.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScroller>
#include <cmath>

namespace {
QFont rowFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(qMax(1, int(18 * Theme::scale())));
    return font;
}

// The action of a row: what a press on it does, and its colour.
QString actionText(bool connected, bool connecting, QColor &color)
{
    if (connected) {
        color = Theme::color(Theme::Color::Error);
        return KyWifiItemDelegate::tr("disconnect");
    }
    if (connecting) {
        color = Theme::color(Theme::Color::Connecting);
        return KyWifiItemDelegate::tr("connecting");
    }
    color = Theme::color(Theme::Color::Link);
    return KyWifiItemDelegate::tr("connect");
}
} // namespace

QString KyWifiItemDelegate::iconName(int signal, bool encrypted)
{
    const int a = std::abs(signal);
    const char *level = (a > 70 || a < 11) ? "33" : (a >= 56 ? "66" : "100");
    return QStringLiteral(":/KyUiFrameworks/icons/wifi%1%2.svg")
        .arg(encrypted ? QStringLiteral("-lock-") : QString(), QLatin1String(level));
}

KyWifiItemDelegate::Boxes KyWifiItemDelegate::boxes(const QRect &r, const QModelIndex &index) const
{
    const QFontMetrics fm(rowFont());
    const WifiData w = index.data(Qt::DisplayRole).value<WifiData>();
    const bool connected = index.data(KyWifiItemModel::ConnectedRole).toBool();
    const bool connecting = index.data(KyWifiItemModel::ConnectingRole).toBool();
    QColor color;
    const QString action = actionText(connected, connecting, color);
    Boxes b;
    QRect actionBox = fm.boundingRect(action);
    actionBox.setHeight(r.height());
    if (w.saved || connected) {
        b.ignore = fm.boundingRect(QObject::tr("ignore"));
        b.ignore.setHeight(r.height());
        b.ignore.moveTopRight(r.topRight());
        actionBox.moveTopRight(QPoint(b.ignore.left() - 20, r.top()));
    } else {
        actionBox.moveTopRight(r.topRight());
    }
    b.action = actionBox;
    b.auth = QRect(0, r.top(), fm.horizontalAdvance(tr("authentication")), r.height());
    b.auth.moveRight(actionBox.left() - 20);
    return b;
}

void KyWifiItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const double s = Theme::scale();
    const QRect r = option.rect;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setFont(rowFont());
    const WifiData w = index.data(Qt::DisplayRole).value<WifiData>();
    const bool connected = index.data(KyWifiItemModel::ConnectedRole).toBool();
    const bool connecting = index.data(KyWifiItemModel::ConnectingRole).toBool();
    QRect icon(r.left(), 0, int(30 * s), int(23 * s));
    icon.moveTop(r.top() + (r.height() - icon.height()) / 2);
    KySvg::render(*painter, iconName(w.signal, w.encrypted), icon);
    QRect name(QPoint(int(icon.right() + 10 * s), r.top()), QPoint(int(r.right() - 80 * s), r.bottom()));
    painter->setPen(Qt::white);
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(painter->fontMetrics(), w.ssid, Qt::ElideRight, name.width()));
    QColor color;
    const QString action = actionText(connected, connecting, color);
    const Boxes b = boxes(r, index);
    if (w.saved || connected) {
        painter->setPen(Theme::color(Theme::Color::Link));
        painter->drawText(b.ignore, Qt::AlignCenter, QObject::tr("ignore"));
    }
    painter->setPen(color);
    painter->drawText(b.action, Qt::AlignCenter, action);
    painter->restore();
}

QSize KyWifiItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), int(70 * Theme::scale()));
}

bool KyWifiItemDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const bool result = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (event->type() != QEvent::MouseButtonPress || !option.rect.contains(static_cast<QMouseEvent *>(event)->pos()))
        return result;
    const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
    const WifiData w = index.data(Qt::DisplayRole).value<WifiData>();
    const bool connected = index.data(KyWifiItemModel::ConnectedRole).toBool();
    if (!w.saved && !connected) {
        Q_EMIT infoClicked(index);
    } else {
        const Boxes b = boxes(option.rect, index);
        if (b.ignore.contains(pos)) {
            model->setData(index, false, KyWifiItemModel::SavedRole);
            Q_EMIT sigIgnoreWifi(index);
        } else if (!b.auth.contains(pos)) {
            Q_EMIT infoClicked(index);
        }
    }
    Q_EMIT model->dataChanged(index, index);
    return result;
}

KyWifiListView::KyWifiListView(QWidget *parent)
    : QListView(parent),
      m_model(new KyWifiItemModel(this)),
      m_proxy(new KyWifiItemModelProxy(this)),
      m_delegate(new KyWifiItemDelegate(this))
{
    setObjectName(QStringLiteral("WifiListView"));
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    setItemDelegate(m_delegate);
    setStyleSheet(Theme::sheet(QStringLiteral("#WifiListView{background:@Panel;border:none;padding: 0 20 0 20;"
                                              "border-bottom-left-radius:4px; border-bottom-right-radius:4px;}")));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(this, QScroller::TouchGesture);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    auto ssidOf = [this](const QModelIndex &index) { return index.data(Qt::DisplayRole).value<WifiData>().ssid; };
    connect(m_delegate, &KyWifiItemDelegate::infoClicked, this, [this, ssidOf](const QModelIndex &index) {
        const QString ssid = ssidOf(index);
        if (ssid == connectedSsid() || ssid == connectingSsid())
            Q_EMIT disconnectFrom(ssid);
        else
            Q_EMIT connectTo(ssid);
    });
    connect(m_delegate, &KyWifiItemDelegate::sigIgnoreWifi, this,
        [this, ssidOf](const QModelIndex &index) { Q_EMIT sigIgnoreWifi(ssidOf(index)); });
}

void KyWifiListView::setModelEnable(bool enable)
{
    if (enable) {
        setItemDelegate(m_delegate);
        return;
    }
    setItemDelegate(nullptr);
    m_model->setList({});
    m_model->setConnectedSsid({});
    m_model->setConnectingSsid({});
}

void KyWifiListView::setWifiList(const QList<WifiData> &list)
{
    m_model->setList(list);
}

void KyWifiListView::setConnectedSsid(const QString &ssid)
{
    m_model->setConnectedSsid(ssid);
}

void KyWifiListView::setConnectingSsid(const QString &ssid)
{
    m_model->setConnectingSsid(ssid);
}

bool KyWifiListView::setSignalLevel(const QString &ssid, int level)
{
    return m_model->setSignalLevel(ssid, level);
}

QString KyWifiListView::connectedSsid() const
{
    return m_model->connectedSsid();
}

QString KyWifiListView::connectingSsid() const
{
    return m_model->connectingSsid();
}

QString KyWifiListView::emptyText() const
{
    if (itemDelegate() != m_delegate)
        return tr("Enable Wifi to find available Wifi networks nearby.");
    if (m_model->rowCount() == 0)
        return tr("No available Wifi signal was found.");
    return {};
}

void KyWifiListView::paintEvent(QPaintEvent *event)
{
    // A list that arrives while Wi-Fi is off fills the model but no row is painted.
    if (itemDelegate() != m_delegate) {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(QLatin1String(Theme::Color::Panel)));
    } else {
        QListView::paintEvent(event);
    }
    const QString text = emptyText();
    if (text.isEmpty())
        return;
    const double s = Theme::scale();
    QPainter painter(viewport());
    QFont font = QApplication::font();
    font.setPixelSize(int(18 * s));
    painter.setFont(font);
    painter.setPen(Theme::color(Theme::Color::TextDimmed));
    // A text wider than the list wraps at its line breaks (between words, or between CJK characters).
    const QRect column = viewport()->rect().adjusted(0, int(96 * s), 0, 0);
    painter.drawText(column, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

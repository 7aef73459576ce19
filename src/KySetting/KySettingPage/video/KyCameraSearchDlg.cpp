/*
 * Lists the camera streams found in the network and lets the user give a camera a new address or
 * add its stream to the video devices. Refresh empties the table and starts a search;
 * slotCameraSearchInfo then rebuilds m_pool, the host numbers regarded as free, and fills one row
 * per stream. initialise draws its addresses from that pool, so it depends on the latest search.
 * Adding is a request whose reply comes back to onAddReply, which marks the rows with the same
 * url.
 */
#include "video/KyCameraSearchDlg.h"

#include "data/KySettingHTTP.h"
#include "link/KyController.h"
#include "theme/KyLayout.h"
#include "video/KyVideoSheet.h"

#include "KyLogMask.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

namespace {
// Column 0 holds the stream's url as item text, and onAddReply finds rows by it. These indexes
// must match the order of the titles given to the header.
constexpr int addedColumn = 1;
constexpr int initColumn = 2;
constexpr int addColumn = 3;
// The table's width inside the 900 px panel, at design scale.
constexpr int tableDesignWidth = 864;

// A column's share of the table in sevenths: four for the address, one for each of the next two.
int columnWidth(int sevenths, int tableWidth = tableDesignWidth)
{
    // At 864 px, four sevenths come to 493.7 + 1, cut to 494, and one seventh to 123.4 + 1, cut to
    // 124.
    return int(sevenths * double(tableWidth) / 7 + 1);
}

// "a.b.c." of a dotted address, empty when it has fewer than four parts.
QString subnetPrefix(const QString &address)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return {};
    return parts.mid(0, 3).join(QLatin1Char('.')) + QLatin1Char('.');
}
// The items' padding would shrink the cell widgets too: the status and the buttons take their
// whole cells, the status keeping its own padding.
class WholeCell : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The view places cell widgets through this call just as it places editors; option.rect is the
    // full cell.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        editor->setGeometry(option.rect);
    }
};

// The status's words start under its title's, as the address does under its own.
QString statusSheet(bool added)
{
    return KyVideoSheet::statusLabel(added)
        + QStringLiteral("QLabel{padding-left:%1px;}").arg(KyVideoSheet::TitleTextOffset);
}
} // namespace

KyCameraSearchDlg::KyCameraSearchDlg(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    using namespace Layout;
    setObjectName(QStringLiteral("KyCameraSearchDlg"));
    setFixedSize(900, 740);
    QWidget *back = nullptr, *title = nullptr;
    QLabel *unused = nullptr;
    QPushButton *close = nullptr;
    make(m_table, "tableWidget");
    Column{Margins{0},
        Layout::widget(back, "wdBack", Theme::DialogPanel,
            Column{Margins{18, 0, 18, 20}, Spacing{0},
                fixedHeight(
                    Layout::widget(title, "titleStrip", Theme::None,
                        Row{Margins{12, 0, 0, 0}, Layout::label(unused, "label", Theme::Title, tr("发现")), Stretch{},
                            fixed(button(m_refresh, "refreshBtn", tr("刷新"), Theme::GreyButton), 120, 60)}),
                    90),
                KyVideoSheet::header("wdHeader",
                    {{"label_3", tr("设备码流地址"), KyVideoSheet::titleWidth(columnWidth(4))},
                        {"label_5", tr("是否添加"), KyVideoSheet::titleWidth(columnWidth(1))},
                        {"label_7", tr("初始化"), KyVideoSheet::titleWidth(columnWidth(1))},
                        {"label_9", tr("操作"), 0}}),
                Stretched{m_table, 1}, Space{20},
                Row{Stretch{}, fixed(button(close, "pbClose", tr("关闭"), Theme::GreyButton), 160, 60), Stretch{}}})}
        .attachTo(this);
    KyVideoSheet::prepareTable(m_table, 4);
    // A cell's text starts where its column's title does.
    m_table->setStyleSheet(m_table->styleSheet()
        + QStringLiteral("QTableWidget::item{padding-left:%1px;border:none;}").arg(KyVideoSheet::TitleTextOffset - 3));
    // Parented to the table, because setItemDelegateForColumn does not take ownership of the
    // delegate.
    auto *wholeCell = new WholeCell(m_table);
    // Column 0 keeps the default delegate, since it shows item text and needs the padding from the
    // sheet.
    for (int column : {addedColumn, initColumn, addColumn})
        m_table->setItemDelegateForColumn(column, wholeCell);
    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(searchTimeoutMs);
    // The timeout just frees the Refresh button. The slot for results stays connected, so a late
    // answer still fills the table.
    connect(m_searchTimer, &QTimer::timeout, this, [this] { setSearching(false); });
    connect(
        KySettingHTTP::instance(), &KySettingHTTP::sigCameraSearchInfo, this, &KyCameraSearchDlg::slotCameraSearchInfo);
    connect(KySettingHTTP::instance(), &KySettingHTTP::sigAddVideoDevice, this, &KyCameraSearchDlg::onAddReply);
    QMetaObject::connectSlotsByName(this);
}

// Sizes the columns from the table's real width. The last one takes the rest less 4 px: at 864 px
// that is 864 - 248 - 494 - 4 = 118.
void KyCameraSearchDlg::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const int w = m_table->width();
    const int first = columnWidth(4, w);
    const int middle = columnWidth(1, w);
    m_table->setColumnWidth(0, first);
    m_table->setColumnWidth(1, middle);
    m_table->setColumnWidth(2, middle);
    m_table->setColumnWidth(3, w - 2 * middle - first - 4);
}

void KyCameraSearchDlg::setSearching(bool searching)
{
    m_refresh->setEnabled(!searching);
    m_refresh->setText(searching ? tr("Searching") : tr("Refresh"));
}

void KyCameraSearchDlg::on_refreshBtn_clicked()
{
    // Removing from the bottom keeps the remaining indexes valid. The clearing has to happen here,
    // because slotCameraSearchInfo inserts from row 0 and removes nothing.
    for (int row = m_table->rowCount() - 1; row >= 0; --row)
        m_table->removeRow(row);
    KySettingHTTP::instance()->getCameraSearch();
    setSearching(true);
    // start also restarts a timer still running from an earlier search, so the new search gets its
    // full time.
    m_searchTimer->start();
}

void KyCameraSearchDlg::slotCameraSearchInfo(const QJsonArray &results)
{
    qDebug() << "KyCameraSearchDlg::slotCameraSearchInfo" << KyLogMask::safe(QJsonObject{{"results", results}});
    setSearching(false);
    // Starts again with every host number from firstHost to lastHost, in rising order; the numbers
    // of saved and found cameras are then taken out.
    m_pool.clear();
    for (int host = firstHost; host <= lastHost; ++host)
        m_pool.append(host);
    const QJsonArray devices
        = KySettingHTTP::instance()->getLocalVideoDeviceList().value(QStringLiteral("devices")).toArray();
    if (!results.isEmpty()) {
        // The first result's eth decides which saved cameras count as being in this network.
        const QString eth = results.first().toObject().value(QStringLiteral("eth")).toString();
        // Finds a dotted address anywhere in the url. A camera saved under a host name has no
        // match and removes no number.
        static const QRegularExpression address(QStringLiteral("\\b(?:[0-9]{1,3}\\.){3}[0-9]{1,3}\\b"));
        for (const QJsonValue &d : devices) {
            const QRegularExpressionMatch m = address.match(d.toObject().value(QStringLiteral("url")).toString());
            if (!m.hasMatch())
                continue;
            const QStringList parts = m.captured(0).split(QLatin1Char('.'));
            // The closing dot keeps a third part of 1 from matching 12. A saved camera whose
            // address ends in .64 in this network takes 64 out of the pool.
            if (eth.contains(parts.mid(0, 3).join(QLatin1Char('.')) + QLatin1Char('.')))
                m_pool.removeOne(parts.at(3).toInt());
        }
    }
    QList<int> used;
    int row = 0;
    for (const QJsonValue &v : results) {
        const QJsonObject r = v.toObject();
        const QString id = r.value(QStringLiteral("id")).toString();
        const QString ip = r.value(QStringLiteral("ip")).toString();
        const QString prefix = subnetPrefix(r.value(QStringLiteral("eth")).toString());
        // Noted before the streams are read, so a camera without streams gets no row but still has
        // its host number taken out.
        if (!prefix.isEmpty())
            used.append(ip.section(QLatin1Char('.'), 3, 3).toInt());
        for (const QJsonValue &s : r.value(QStringLiteral("rtsp")).toArray()) {
            const QString stream = s.toString();
            m_table->insertRow(row);
            auto *item = new QTableWidgetItem(stream);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_table->setItem(row, 0, item);
            bool added = false;
            // The urls must be equal character by character; the same stream written differently
            // shows as not added.
            for (const QJsonValue &d : devices)
                added = added || d.toObject().value(QStringLiteral("url")).toString() == stream;
            auto *status = new QLabel(added ? tr("added") : tr("Not added"));
            status->setStyleSheet(statusSheet(added));
            status->setWordWrap(true); // a longer language's words beside the padding
            status->setObjectName(QStringLiteral("statusLbl"));
            m_table->setCellWidget(row, addedColumn, status);
            auto *init = new QPushButton(tr("Initialization"));
            auto *add = new QPushButton(tr("Add"));
            init->setObjectName(QStringLiteral("initBtn"));
            add->setObjectName(QStringLiteral("addBtn"));
            for (QPushButton *b : {init, add}) {
                // Focus taken by a tapped button passes to the table once the button goes grey,
                // which then frames its current cell in the highlight colour.
                b->setFocusPolicy(Qt::NoFocus);
                b->setStyleSheet(KyVideoSheet::rowButton());
                // Both buttons are off for a saved stream, so the camera's address cannot be
                // changed from that row either.
                b->setEnabled(!added);
            }
            m_table->setCellWidget(row, initColumn, init);
            m_table->setCellWidget(row, addColumn, add);
            // The values are captured by copy because the loop's variables are gone when a button
            // is clicked.
            connect(init, &QPushButton::clicked, this, [this, id, prefix] { initialise(id, prefix); });
            connect(add, &QPushButton::clicked, this, [this, stream] { addStream(stream); });
            ++row;
        }
    }
    // removeOne ignores a number that is not in the pool, so repeated or out-of-range host numbers
    // change nothing.
    for (int host : std::as_const(used))
        m_pool.removeOne(host);
    update();
}

void KyCameraSearchDlg::initialise(const QString &id, const QString &prefix)
{
    // Every host number may be taken; then there is no address to give.
    if (m_pool.isEmpty()) {
        KyController::instance()->showToast(tr("No free address in this network"), true);
        return;
    }
    // Taking the number out of the pool gives the next camera a different address without a new
    // search. With the prefix "a.b.c." and 12 as the lowest free number, the camera gets a.b.c.12.
    const QString address = prefix + QString::number(m_pool.takeFirst());
    const QJsonObject data{{QStringLiteral("id"), id}, {QStringLiteral("ip"), address}};
    qDebug() << "KyCameraSearchDlg::initialise" << KyLogMask::safe(data);
    KySettingHTTP::instance()->setCameraSearch(data);
    KyController::instance()->showToast(tr("Camera initialized. Rebooting."), false);
}

void KyCameraSearchDlg::addStream(const QString &url)
{
    // Uses the keys of KyAddDlg's request but leaves out the user name and password.
    KySettingHTTP::instance()->addVideoDevice({{QStringLiteral("url"), url}, {QStringLiteral("camport"), addedCamPort},
        {QStringLiteral("camprotocol"), QStringLiteral("VISCA")},
        {QStringLiteral("camenable"), QStringLiteral("true")}});
}

void KyCameraSearchDlg::onAddReply(const QJsonObject &reply)
{
    // A row is marked once the appliance accepted its stream, not when Add was pressed.
    const QString url = reply.value(QStringLiteral("url")).toString();
    if (url.isEmpty())
        return;
    // The loop goes on after a match, since the same stream may stand in more than one row.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, 0) && m_table->item(row, 0)->text() == url)
            markAdded(row);
    }
}

void KyCameraSearchDlg::markAdded(int row)
{
    // The cast gives null for an empty cell or another kind of widget, and the status is then left
    // alone.
    if (auto *status = qobject_cast<QLabel *>(m_table->cellWidget(row, addedColumn))) {
        status->setText(tr("added"));
        status->setStyleSheet(statusSheet(true));
    }
    for (int column : {initColumn, addColumn}) {
        if (QWidget *button = m_table->cellWidget(row, column))
            button->setEnabled(false);
    }
}

void KyCameraSearchDlg::on_pbClose_clicked()
{
    // Emitted before hide, so directly connected receivers run while the panel is still visible.
    Q_EMIT sigHide();
    hide();
}

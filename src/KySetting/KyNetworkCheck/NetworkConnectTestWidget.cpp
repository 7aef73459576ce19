/*
 * Runs the connectivity probes one after another and shows a delay and a status for each.
 * startCheck() asks for the first probe by signal; each answer comes back through setPingInfo(),
 * which updates its row and, after a pause, requests the next one until probeCount results are in
 * and sigFinished gives the overall outcome. Cached records take the same path through apply() but
 * request nothing. m_received serves both as the count and as the position in probeOrder, and
 * m_generation makes delayed requests of an earlier run void.
 */
#include "NetworkConnectTestWidget.h"

#include "NetworkCheckProtocol.h"
#include "NetworkStatusWidget.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QTimer>
#include <QtDebug>

// Indexed by the number of results received: after three results, probeOrder[3] requests type 4.
// Type 2 is not probed. The order differs from that of the rows on screen.
const int NetworkConnectTestWidget::probeOrder[probeCount] = {0, 1, 3, 4, 5, 6};

namespace {
struct ProbeRow
{
    int pingType;
    const char *name;
    const char *nameObject;
    const char *captionObject;
    const char *delayObject;
    const char *statusObject;
};
// Form order; the live service (5) stands below the interaction service (6).
const ProbeRow probeRows[] = {
    {0, QT_TRANSLATE_NOOP("NetworkConnectTestWidget", "内网服务"), "label_8", "label_7", "intranetLabel",
        "intranetStatusWidget"},
    {1, QT_TRANSLATE_NOOP("NetworkConnectTestWidget", "公网服务"), "label_4", "label_3", "pnetworkLabel",
        "pnetworkStatusWidget"},
    {3, QT_TRANSLATE_NOOP("NetworkConnectTestWidget", "DNS服务"), "label_10", "label_12", "dnsLabel",
        "dnsStatusWidget"},
    {4, QT_TRANSLATE_NOOP("NetworkConnectTestWidget", "登录服务"), "label_15", "label_16", "loginLabel",
        "loginStatusWidget"},
    {6, QT_TRANSLATE_NOOP("NetworkConnectTestWidget", "互动服务"), "label_20", "label_19", "interactLabel",
        "interactStatusWidget"},
    {5, QT_TRANSLATE_NOOP("NetworkConnectTestWidget", "直播服务"), "label_23", "label_24", "liveLabel",
        "liveStatusWidget"},
};
constexpr const char16_t *rowText = u"font-size:20px;color:@Text;";

QString delayText(double ms)
{
    // Two decimals are always shown, so 12.3 becomes "12.30ms".
    return QString::number(ms, 'f', 2) + QStringLiteral("ms");
}
} // namespace

NetworkConnectTestWidget::NetworkConnectTestWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NetworkConnectTestWidget"));
    resize(456, 495);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(40, 0, 24, 0); // the status words keep clear of the panel's edge
    for (const ProbeRow &probe : probeRows) {
        auto *rowWidget = new QWidget;
        auto *row = new QHBoxLayout(rowWidget);
        row->setContentsMargins(0, 0, 0, 0);
        auto *name = new QLabel(tr(probe.name));
        name->setObjectName(QString::fromLatin1(probe.nameObject));
        auto *caption = new QLabel(tr("耗时："));
        caption->setObjectName(QString::fromLatin1(probe.captionObject));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Row r;
        r.delay = new QLabel(QStringLiteral("0ms"));
        r.delay->setObjectName(QString::fromLatin1(probe.delayObject));
        r.delay->setFixedWidth(95);
        r.status = new NetworkStatusWidget;
        r.status->setObjectName(QString::fromLatin1(probe.statusObject));
        for (QLabel *l : {name, caption, r.delay})
            l->setStyleSheet(Theme::sheet(rowText));
        row->addWidget(name, 1);
        row->addWidget(caption);
        row->addWidget(r.delay);
        row->addWidget(r.status);
        column->addWidget(rowWidget);
        // Rows are found by ping type, not by position, so the display order can change without
        // touching the handling of results.
        m_rows.insert(probe.pingType, r);
        if (probe.pingType == 3) {
            rowWidget->setObjectName(QStringLiteral("dnsWidget"));
            m_dnsRow = rowWidget;
            rowWidget->hide(); // probed, never shown
        }
    }
}

NetworkStatusWidget *NetworkConnectTestWidget::statusWidget(int pingType) const
{
    return m_rows.value(pingType).status;
}

QLabel *NetworkConnectTestWidget::delayLabel(int pingType) const
{
    return m_rows.value(pingType).delay;
}

void NetworkConnectTestWidget::resetRows()
{
    // The count and the bad mark belong to one run and must be cleared together; a leftover mark
    // would turn the next run abnormal.
    m_received = 0;
    m_anyBad = false;
    for (const Row &row : std::as_const(m_rows))
        row.status->setStatus(NetCheck::Checking);
}

void NetworkConnectTestWidget::resetResult()
{
    resetRows();
    for (const Row &row : std::as_const(m_rows))
        row.delay->setText(QStringLiteral("0ms"));
    // Marks a run as active without emitting anything, so the page can also call this to follow a
    // run started elsewhere.
    m_running = true;
    ++m_generation;
}

void NetworkConnectTestWidget::startCheck()
{
    resetResult();
    Q_EMIT sigFinished(NetCheck::Checking);
    // Any ping still running is stopped before the first one is requested.
    Q_EMIT sigStopPingServer();
    Q_EMIT sigStartPingServer(probeOrder[0]);
}

void NetworkConnectTestWidget::stopCheck()
{
    resetRows();
    // Results that arrive late are refused from here on, and the raised generation voids a next
    // probe that is already scheduled.
    m_running = false;
    ++m_generation;
    Q_EMIT sigFinished(NetCheck::Checking);
    Q_EMIT sigStopPingServer();
}

// Steps shared by live and cached records: the row, the count.
void NetworkConnectTestWidget::apply(const QJsonObject &record)
{
    const bool bad = record.value(QStringLiteral("isBad")).toBool();
    const int type = record.value(QStringLiteral("ping_type")).toInt();
    qDebug() << "ping_type ========" << type << record;
    int status = NetCheck::Normal;
    // A bad DNS result (type 3) stays Normal and does not affect the outcome, as its row is hidden
    // and the user could not see the cause.
    if (bad && type != 3) {
        m_anyBad = true;
        status = NetCheck::Abnormal;
    }
    // This is a copy, but it holds pointers, so the calls below change the widgets on screen.
    const Row row = m_rows.value(type);
    // Types 0, 1 and 3 are judged by "isBad", and their ping is stopped once a result is in. Types
    // 4 to 6 are judged by "active" further down.
    if (type == 0 || type == 1 || type == 3) {
        const double delay = record.value(QStringLiteral("delay")).toDouble();
        if (delay > 0)
            row.delay->setText(delayText(delay));
        row.status->setStatus(status);
        Q_EMIT sigStopPingServer();
    } else if (type >= 4 && type <= 6) {
        // The fraction is cut off before formatting: 35.7 is shown as "35.00ms", and 0.4 becomes
        // 0, which leaves the label unchanged.
        const int delay = int(record.value(QStringLiteral("delay")).toDouble()); // a whole number on the wire
        status = record.value(QStringLiteral("active")).toBool() ? NetCheck::Normal : NetCheck::Abnormal;
        if (status == NetCheck::Abnormal)
            m_anyBad = true;
        if (delay > 0)
            row.delay->setText(delayText(delay));
        row.status->setStatus(status);
    }
    // Every record counts, even one whose type has no row, so the run moves on in any case.
    ++m_received;
}

void NetworkConnectTestWidget::setPingInfo(const QJsonObject &record)
{
    // A result after the user stopped must not start the next probe.
    if (!m_running)
        return;
    apply(record);
    if (m_received < probeCount) {
        const int next = probeOrder[m_received];
        // The request waits nextProbeDelayMs. If the run is stopped or restarted meanwhile, the
        // number no longer matches and the probe is not sent.
        const int generation = m_generation;
        QTimer::singleShot(nextProbeDelayMs, this, [this, next, generation] {
            if (generation == m_generation && m_running)
                Q_EMIT sigStartPingServer(next);
        });
    }
    qDebug() << "m_ipList===========================" << probeCount << m_received;
    if (m_received == probeCount) {
        // Cleared before the signal, so further records are refused and the outcome is reported
        // once per run.
        m_running = false;
        Q_EMIT sigFinished(m_anyBad ? NetCheck::Abnormal : NetCheck::Normal);
    }
}

void NetworkConnectTestWidget::setCacheInfo(const QJsonObject &record)
{
    // Unlike setPingInfo(), this does not require an active run and schedules no probe. The
    // outcome is reported when the count since the last reset reaches probeCount exactly.
    apply(record);
    if (m_received == probeCount)
        Q_EMIT sigFinished(m_anyBad ? NetCheck::Abnormal : NetCheck::Normal);
}

/*
 * Runs three ping series side by side and turns their records into delay curves and loss
 * percentages. startCheck clears the old results and asks for the pings through signals; the
 * records come back through setPingInfo or setCacheInfo, which both hand them to apply. The ping
 * type in a record selects its curve, loss counter and label, so the numbers in the series table,
 * the start signals and emitStop have to agree. A series is complete at seriesLength probes, and
 * type 2 reports the overall result.
 */
#include "NetworkStabilizeWidget.h"

#include "NetworkCheckProtocol.h"
#include "NetworkCoordinateaxisWidget.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

namespace {
// Ties a ping type to its chart key, its colour and the object names of its labels, so the
// constructor and apply work from one table.
struct Series
{
    int pingType;
    const char *legend;
    const char *key;
    const char *color;
    const char *swatchObject;
    const char *captionObject;
    const char *lossCaptionObject;
    const char *lossObject;
};
// Table order is also the top-to-bottom order of the rows in the side panel. The legends are only
// marked for translation here; the constructor passes them through tr().
const Series series[] = {
    {0, QT_TRANSLATE_NOOP("NetworkStabilizeWidget", "内网"), "neiwang", Theme::Color::SeriesPrivate, "label_2",
        "typeLabel", "label_7", "privateLabel"},
    {1, QT_TRANSLATE_NOOP("NetworkStabilizeWidget", "公网"), "waiwang", Theme::Color::SeriesPublic, "label", "label_3",
        "averLable", "publicLabel"},
    {2, QT_TRANSLATE_NOOP("NetworkStabilizeWidget", "核心服务"), "core", Theme::Color::SeriesCore, "label_5", "label_4",
        "realTimeLabel", "coreLabel"},
};
// Gives null for a type outside the table, which apply uses to ignore the record.
const Series *seriesOf(int pingType)
{
    for (const Series &s : series) {
        if (s.pingType == pingType)
            return &s;
    }
    return nullptr;
}
constexpr const char16_t *sideText = u"font-size:16px;color:@NetSideText;";
} // namespace

NetworkStabilizeWidget::NetworkStabilizeWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NetworkStabilizeWidget"));
    resize(524, 300);
    m_chart = new NetworkCoordinateaxisWidget;
    m_chart->setObjectName(QStringLiteral("widget"));
    // Four steps make five grid lines and labels, counting the one at zero.
    m_chart->setTickCount(4);
    m_chart->setUnit(QStringLiteral("ms"));
    // Automatic units would replace "ms" with a byte rate at the first point.
    m_chart->setAutoUnit(false);
    QMap<QString, QColor> colors;
    auto *side = new QWidget;
    side->setObjectName(QStringLiteral("widget_2"));
    side->setFixedWidth(280);
    auto *sideColumn = new QVBoxLayout(side);
    auto *legend = new QVBoxLayout;
    auto *losses = new QVBoxLayout;
    for (const Series &s : series) {
        // The curve takes the same colour as the swatch below, which is what links a legend row to
        // its line.
        colors.insert(QString::fromLatin1(s.key), QColor(s.color));
        auto *swatch = new QLabel;
        swatch->setObjectName(QString::fromLatin1(s.swatchObject));
        swatch->setFixedSize(8, 3);
        swatch->setStyleSheet(QStringLiteral("background:%1;").arg(QLatin1String(s.color)));
        auto *caption = new QLabel(tr(s.legend));
        caption->setObjectName(QString::fromLatin1(s.captionObject));
        auto *legendRow = new QHBoxLayout;
        legendRow->addWidget(swatch);
        legendRow->addWidget(caption);
        legendRow->addStretch();
        legend->addLayout(legendRow);

        auto *lossCaption = new QLabel(tr("实时丢包率："));
        lossCaption->setObjectName(QString::fromLatin1(s.lossCaptionObject));
        lossCaption->setMinimumWidth(100);
        lossCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *loss = new QLabel(QStringLiteral("0.0%"));
        loss->setObjectName(QString::fromLatin1(s.lossObject));
        for (QLabel *l : {caption, lossCaption, loss})
            l->setStyleSheet(Theme::sheet(sideText));
        auto *lossRow = new QHBoxLayout;
        lossRow->addWidget(lossCaption);
        lossRow->addWidget(loss);
        lossRow->addStretch();
        losses->addLayout(lossRow);
        // The map is for lookup; the label belongs to the widget tree. apply uses the entry
        // without a null check, so each type in the table needs one.
        m_loss.insert(s.pingType, loss);
    }
    m_chart->setCurveColors(colors);
    sideColumn->addLayout(legend);
    sideColumn->addStretch();
    sideColumn->addLayout(losses);
    sideColumn->addStretch();
    // Chart and side panel were created without a parent; adding them to this layout makes them
    // children of this widget, which then deletes them.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_chart, 1);
    row->addWidget(side);
}

void NetworkStabilizeWidget::resetResult()
{
    m_lost.clear();
    m_chart->clear();
}

void NetworkStabilizeWidget::stopCheck()
{
    resetResult();
    Q_EMIT sigFinished(NetCheck::Checking);
    Q_EMIT sigStopPingCore();
    Q_EMIT sigStopPingPrivate();
    Q_EMIT sigStopPingPublic();
}

void NetworkStabilizeWidget::startCheck()
{
    // Ends any earlier series and clears its counts before new pings are requested, and also sends
    // the Checking status for the new run.
    stopCheck();
    // The argument is the ping type that the returning records are matched by.
    Q_EMIT sigStartPingPublicServer(1);
    Q_EMIT sigStartPingPrivateServer(0);
    Q_EMIT sigStartPingCoreServer(2);
}

int NetworkStabilizeWidget::apply(const QJsonObject &record)
{
    const bool bad = record.value(QStringLiteral("isBad")).toBool();
    const double delay = record.value(QStringLiteral("delay")).toDouble();
    // The sequence number counts from zero: seq 0 is one probe and seq 49 is the fiftieth.
    const int probes = record.value(QStringLiteral("seq")).toInt() + 1;
    const int type = record.value(QStringLiteral("ping_type")).toInt();
    const Series *s = seriesOf(type);
    if (!s)
        return 0;
    // A record without a positive delay adds no point, so the curve joins the values around it
    // instead of dropping to zero.
    if (delay > 0)
        m_chart->addPoint(QString::fromLatin1(s->key), delay);
    if (bad)
        m_lost[type] = m_lost.value(type) + 1;
    // Losses are measured against the probes so far, not the full series: 3 lost at seq 9 show
    // 30.0%, and the same 3 at seq 49 show 6.0%.
    const double rate = probes > 0 ? double(m_lost.value(type)) / probes * 100 : 0.0;
    m_loss.value(type)->setText(QString::number(rate, 'f', 1) + QStringLiteral("%"));
    return probes;
}

void NetworkStabilizeWidget::emitStop(int pingType)
{
    switch (pingType) {
    case 0:
        Q_EMIT sigStopPingPrivate();
        break;
    case 1:
        Q_EMIT sigStopPingPublic();
        break;
    case 2:
        Q_EMIT sigStopPingCore();
        break;
    default:
        break;
    }
}

void NetworkStabilizeWidget::setPingInfo(const QJsonObject &record)
{
    // Equality makes the fiftieth probe act once; shorter counts, and the 0 returned for an
    // unknown type, stop here.
    if (apply(record) != seriesLength)
        return;
    const int type = record.value(QStringLiteral("ping_type")).toInt();
    emitStop(type);
    if (type == 2) // the core series alone decides the outcome
        Q_EMIT sigFinished(NetCheck::Normal);
}

void NetworkStabilizeWidget::setCacheInfo(const QJsonObject &record)
{
    // Takes the same path through apply as a live record but sends no stop signal at the end.
    if (apply(record) == seriesLength && record.value(QStringLiteral("ping_type")).toInt() == 2)
        Q_EMIT sigFinished(NetCheck::Normal);
}

// Ends a series early: curve and loss figure stay as they are, and for type 2 the outcome becomes
// Abnormal.
void NetworkStabilizeWidget::setStopInfo(const QJsonObject &record)
{
    const int type = record.value(QStringLiteral("ping_type")).toInt();
    emitStop(type);
    if (type == 2)
        Q_EMIT sigFinished(NetCheck::Abnormal);
}

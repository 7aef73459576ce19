/*
 * Turns running byte totals into a speed curve and average and current figures. startCheck clears
 * the chart and samples and signals for the measurement; each record then goes to setSpeedInfo,
 * which plots the growth since the previous one and refreshes the texts. endCheck clears the
 * counters and judges the run by the average. The same widget serves downloads once setType(1) has
 * changed its captions.
 */
#include "NetworkUpSpeedWidget.h"

#include "NetworkCheckProtocol.h"
#include "NetworkCoordinateaxisWidget.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <numeric>

namespace {
constexpr const char16_t *sideText = u"font-size:16px;color:@NetSideText;";
// Takes the member by reference and returns the label, so one expression can both keep the pointer
// and place the label in the layout tree.
QLabel *sideLabel(QLabel *&member, const char *name, const QString &text = {})
{
    QLabel *l = Layout::label(member, name, Theme::None, text);
    l->setStyleSheet(Theme::sheet(sideText));
    return l;
}
} // namespace

NetworkUpSpeedWidget::NetworkUpSpeedWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("NetworkUpSpeedWidget"));
    resize(703, 300);
    QLabel *swatch = nullptr;
    QWidget *side = nullptr;
    QWidget *figures = nullptr;
    m_chart = make(m_chart, "widget");
    m_chart->setAutoUnit(true);
    // Captions and values in two columns: the values line up under each other, and each
    // caption keeps one line; the side grows past its design width where a language needs it.
    Row{Margins{0, 0, 4, 37}, Stretched{m_chart, 1},
        widget(side, "widget_2", Theme::None,
            Column{Row{fixed(label(swatch, "label_2", Theme::None), 8, 2), Space{8},
                       sideLabel(m_typeLabel, "typeLabel", tr("上行速度")), Stretch{}},
                Stretch{},
                widget(figures, "figures", Theme::None,
                    Grid{Margins{0}, GridSpacing{6, 8},
                        Cell{0, 0, sideLabel(m_averCaption, "averLable", tr("平均上行："))},
                        Cell{0, 1, sideLabel(m_averValue, "averValue", QStringLiteral("0MB/s"))},
                        Cell{1, 0, sideLabel(m_realCaption, "realTimeLabel", tr("实时上行："))},
                        Cell{1, 1, sideLabel(m_realValue, "realTimeValue", QStringLiteral("0MB/s"))}}),
                Stretch{}})}
        .attachTo(this);
    // The local pointers start null and are set while the tree above is built, so styling and
    // widths have to follow it.
    swatch->setStyleSheet(Theme::sheet(u"background: @ChartSeries1;"));
    side->setMinimumWidth(285);
    // Column 2 holds no cell; giving it the stretch sends spare width there and keeps the values
    // next to their captions.
    if (auto *grid = qobject_cast<QGridLayout *>(figures->layout()))
        grid->setColumnStretch(2, 1);
    m_averValue->setMinimumWidth(100);
    m_realValue->setMinimumWidth(100);
}

void NetworkUpSpeedWidget::setType(int type)
{
    // The constructor has already set the upload captions, so other types need no change.
    if (type != 1)
        return;
    m_type = type;
    m_typeLabel->setText(tr("downSpeed"));
    m_averCaption->setText(tr("aver down") + QStringLiteral(":  "));
    m_realCaption->setText(tr("real time down") + QStringLiteral(":  "));
}

void NetworkUpSpeedWidget::clearChart()
{
    // The transfer counters are left alone here; endCheck and resetSpeed zero them.
    m_chart->clear();
    m_samples.clear();
    // A test that moves nothing must not inherit the previous test's figure.
    m_average = 0;
}

void NetworkUpSpeedWidget::startCheck()
{
    clearChart();
    Q_EMIT sigNetworkSpeed();
    Q_EMIT sigFinished(NetCheck::Checking);
}

void NetworkUpSpeedWidget::endCheck()
{
    m_lastTransferred = 0;
    m_previousTransferred = 0;
    Q_EMIT sigStopCheckSpeed();
    // Decided by m_average, which covers non-zero steps, so a run without any measured growth ends
    // as Abnormal. It is still valid here because only clearChart resets it.
    Q_EMIT sigFinished(m_average > 0 ? NetCheck::Normal : NetCheck::Abnormal);
}

void NetworkUpSpeedWidget::resetSpeed()
{
    // With both counters at zero, the next record that moves bytes serves as a starting point and
    // is not plotted.
    m_lastTransferred = 0;
    m_previousTransferred = 0;
}

void NetworkUpSpeedWidget::setSpeedInfo(const QJsonObject &record)
{
    const quint64 increment = NetCheck::bytes(record.value(QStringLiteral("increment")));
    const quint64 transferredNow = NetCheck::bytes(record.value(QStringLiteral("transfered")));
    const quint64 total = NetCheck::bytes(record.value(QStringLiteral("total")));
    // A total equal to the current count drops the old baseline, so this record adds no point and
    // starts a new one.
    if (total == transferredNow)
        m_previousTransferred = 0;
    // Without an increment the last known count is reused, which gives a difference of zero.
    if (increment != 0)
        m_lastTransferred = transferredNow;
    const quint64 transferred = m_lastTransferred;
    if (transferred == 0)
        return;
    // Totals of 1000 and then 3500 plot 2500; the first only sets the baseline. A count that has
    // fallen is skipped, as the unsigned subtraction would wrap round to a huge value.
    if (m_previousTransferred != 0 && transferred >= m_previousTransferred) {
        const qint64 diff = qint64(transferred - m_previousTransferred);
        m_chart->addPoint(QStringLiteral("up"), double(diff));
        // Idle steps appear on the curve as zero but stay out of the average and the current
        // figure.
        if (diff != 0)
            m_samples.append(diff);
    }
    m_previousTransferred = transferred;
    updateTexts();
}

QString NetworkUpSpeedWidget::speedText(qint64 v)
{
    // Uses the chart's limits, so text and axis agree: 1024 gives 1024.00B/s, 1536 gives 1.50KB/s
    // and 1048576 gives 1.00MB/s.
    if (v > 1024 && v < 1048576)
        return QString::number(double(v) / 1024, 'f', 2) + QStringLiteral("KB/s");
    if (v >= 1048576)
        return QString::number(double(v) / 1048576, 'f', 2) + QStringLiteral("MB/s");
    return QString::number(double(v), 'f', 2) + QStringLiteral("B/s");
}

QString NetworkUpSpeedWidget::averageText() const
{
    return m_averValue->text();
}

QString NetworkUpSpeedWidget::latestText() const
{
    return m_realValue->text();
}

void NetworkUpSpeedWidget::updateTexts()
{
    // Prevents a division by zero and leaves the labels as they were until there is a sample.
    if (m_samples.isEmpty())
        return;
    // The 64-bit start value keeps the whole sum in 64 bits; a plain 0 would add up in int. The
    // division drops the fraction, so 2500 and 1501 average 2000.
    m_average = std::accumulate(m_samples.cbegin(), m_samples.cend(), qint64(0)) / qint64(m_samples.size());
    m_averValue->setText(speedText(m_average));
    // This is the latest non-zero step, so a pause in the transfer keeps the last speed on show.
    m_realValue->setText(speedText(m_samples.last()));
}

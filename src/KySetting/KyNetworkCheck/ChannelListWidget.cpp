/*
 * Builds one row for each number in channelNumbers from a scan result and keeps the check mark on
 * the channel in use. setChannelInfo replaces the rows, a click leaves through sigChangeChannel,
 * and the answer comes back in setChangeChannelStatus, which moves the mark to the pending row or
 * puts it back on the current one. Rows are held through guarded pointers because a new scan can
 * delete them while a click is still being handled.
 */
#include "ChannelListWidget.h"

#include "ChannelStatusWidget.h"

#include <QButtonGroup>
#include <QJsonArray>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

const int ChannelListWidget::channelNumbers[19]
    = {36, 40, 44, 48, 52, 56, 60, 64, 149, 153, 157, 161, 165, 38, 46, 54, 62, 151, 159};

ChannelListWidget::ChannelListWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChannelListWidget"));
    setProperty("type", QStringLiteral("channel"));
    resize(500, 300);
    for (int channel : channelNumbers) {
        // Names, frequencies and channelNumbers share one index, so setChannelInfo can walk them
        // together; channel 36 gives 5180 and 149 gives 5745.
        m_names << tr("channel") + QString::number(channel);
        m_frequencies << frequencyOf(channel);
    }
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setContentsMargins(0, 0, 0, 0);
}

QVector<ChannelStatusWidget *> ChannelListWidget::rows() const
{
    QVector<ChannelStatusWidget *> list;
    for (const auto &row : m_rows) {
        if (row)
            list << row.data();
    }
    return list;
}

QString ChannelListWidget::shownText() const
{
    QStringList lines;
    for (const auto &row : m_rows) {
        if (row)
            lines << row->name() + QLatin1Char(' ') + row->ratingText()
                    + (row->setButton()->isChecked() ? QStringLiteral(" *") : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

void ChannelListWidget::clearChannels()
{
    // Rows are deleted later, since this can run inside the click signal of one of them; until
    // then a row is hidden and out of the layout and group, so it neither takes space nor competes
    // for the check mark.
    for (const auto &row : std::as_const(m_rows)) {
        if (!row)
            continue;
        m_layout->removeWidget(row);
        m_group->removeButton(row->setButton());
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    m_current = nullptr;
    m_pending = nullptr;
}

void ChannelListWidget::setChannelInfo(const QJsonObject &info)
{
    clearChannels();
    const int currentRate = info.value(QStringLiteral("currentRate")).toInt();
    // A channel is rated by how many access points use it; their "signalStrength" plays no part.
    QHash<int, int> counts;
    const QJsonArray entries = info.value(QStringLiteral("channelInfo")).toArray();
    // An entry without a frequency counts under 0, which matches no row.
    for (const QJsonValue &entry : entries)
        ++counts[entry.toObject().value(QStringLiteral("frequency")).toInt()];
    for (int i = 0; i < m_names.size(); ++i) {
        auto *row = new ChannelStatusWidget;
        row->setObjectName(QStringLiteral("channelRow%1").arg(channelNumbers[i])); // findable by channel
        QPointer<ChannelStatusWidget> guard(row);
        connect(row, &ChannelStatusWidget::sigSelectChannel, this, [this, guard](int rate) {
            Q_EMIT sigChangeChannel(rate);
            // The emission may have run a dialog in which a new scan replaced this row.
            if (guard)
                m_pending = guard;
        });
        row->setName(m_names[i]);
        const int count = counts.value(m_frequencies[i]);
        // 14 access points still rate 2, 15 to 25 rate 1, and 26 or more rate 0; a channel the
        // scan does not list counts 0 and so rates 2.
        const int rating = count <= 14 ? 2 : (count <= 25 ? 1 : 0);
        row->setRateStatus(m_frequencies[i], rating);
        if (m_frequencies[i] == currentRate) {
            row->setCurrent();
            m_current = row;
        }
        m_layout->addWidget(row);
        m_rows << guard;
        m_group->addButton(row->setButton());
    }
    m_contentHeight = rowHeight * int(m_rows.size());
}

void ChannelListWidget::setChangeChannelStatus(QJsonObject data)
{
    qDebug() << "ChannelListWidget::setChangeChannelStatus" << data;
    const bool finished = data.value(QStringLiteral("channel_finished")).toBool();
    const int rate = data.value(QStringLiteral("rate")).toInt();
    for (const auto &row : std::as_const(m_rows)) {
        if (row && row->rate() == rate) {
            m_pending = row;
            break;
        }
    }
    // A rate that matches no row leaves the earlier pending row in place; without one there is
    // nothing to mark.
    if (!m_pending)
        return;
    if (finished) {
        m_pending->setButton()->setChecked(true);
        m_current = m_pending;
        return;
    }
    // The exclusive group ignores this while the button is its checked one; checking the current
    // row then moves the mark.
    m_pending->setButton()->setChecked(false);
    if (m_current) {
        m_current->setButton()->setChecked(true);
    } else {
        // An exclusive group keeps one button checked; take it out to clear it.
        QPushButton *button = m_pending->setButton();
        m_group->removeButton(button);
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        m_group->addButton(button);
    }
}

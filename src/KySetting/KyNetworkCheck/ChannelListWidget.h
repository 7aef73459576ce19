#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include "ChannelStatusWidget.h"
class QButtonGroup;
class QVBoxLayout;

// The 5 GHz channels around the appliance, rated by how many access points use each, with
// the channel in use checked.
class ChannelListWidget : public QWidget
{
    Q_OBJECT
    // One line a row: name, rating, and a mark on the checked channel.
    Q_PROPERTY(QString text READ shownText)
public:
    static constexpr int rowHeight = 68;
    static constexpr int emptyHeight = 100;
    static const int channelNumbers[19];

    explicit ChannelListWidget(QWidget *parent = nullptr);

    void setChannelInfo(const QJsonObject &info);
    void setChangeChannelStatus(QJsonObject data);
    void clearChannels();
    int contentHeight() const { return m_contentHeight; }

    static int frequencyOf(int channel) { return 5000 + 5 * channel; }
    QVector<ChannelStatusWidget *> rows() const;
    ChannelStatusWidget *currentRow() const { return m_current; }
    QString shownText() const;

Q_SIGNALS:
    void sigChangeChannel(int rate);

private:
    QStringList m_names;
    QVector<int> m_frequencies;
    // Rows may be deleted by a scan that arrives inside the switch dialog; guard them.
    QVector<QPointer<ChannelStatusWidget>> m_rows;
    QPointer<ChannelStatusWidget> m_current;
    QPointer<ChannelStatusWidget> m_pending;
    QButtonGroup *m_group = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_contentHeight = emptyHeight;
};

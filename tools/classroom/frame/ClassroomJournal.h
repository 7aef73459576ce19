#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <deque>

// What the appliance saw and did, for tests to read back. Each list is a bounded ring:
// the oldest entry goes when a new one would exceed the limit.
class ClassroomJournal
{
public:
    enum Kind { Received, Sent, Connections, KindCount };
    static constexpr int maxEntries = 10000;

    ClassroomJournal();

    // Stamps the entry with "seq", "t" (wall clock, ms since the epoch) and "ms"
    // (steady clock, ms since the appliance started) and appends it.
    void add(Kind kind, QJsonObject entry);
    // Marks the last entry of `kind` (e.g. with the fault that hit it).
    void amendLast(Kind kind, const QString &key, const QJsonValue &value);

    // Entries whose "seq" is above `sinceSeq` and whose members equal every one of `filter`.
    QJsonArray list(Kind kind, const QJsonObject &filter, qint64 sinceSeq = 0) const;
    void clear(Kind kind);
    qint64 lost(Kind kind) const { return m_lost[kind]; }

    static QString kindName(Kind kind);

private:
    std::deque<QJsonObject> m_entries[KindCount];
    qint64 m_lost[KindCount] = {};
    qint64 m_seq = 0;
    QElapsedTimer m_clock;
};

#include "frame/ClassroomJournal.h"

#include <QDateTime>

namespace {

// Filters arrive as query texts: "true" and "3" match a flag and a number.
QString textOf(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble())
        return QString::number(v.toDouble());
    return v.toString();
}

} // namespace

ClassroomJournal::ClassroomJournal()
{
    m_clock.start();
}

void ClassroomJournal::add(Kind kind, QJsonObject entry)
{
    entry.insert(QStringLiteral("seq"), ++m_seq);
    entry.insert(QStringLiteral("t"), QDateTime::currentMSecsSinceEpoch());
    entry.insert(QStringLiteral("ms"), m_clock.elapsed());
    auto &list = m_entries[kind];
    if (list.size() >= maxEntries) {
        list.pop_front();
        ++m_lost[kind];
    }
    list.push_back(entry);
}

void ClassroomJournal::amendLast(Kind kind, const QString &key, const QJsonValue &value)
{
    if (!m_entries[kind].empty())
        m_entries[kind].back().insert(key, value);
}

QJsonArray ClassroomJournal::list(Kind kind, const QJsonObject &filter, qint64 sinceSeq) const
{
    QJsonArray out;
    for (const QJsonObject &e : m_entries[kind]) {
        if (static_cast<qint64>(e.value(QStringLiteral("seq")).toDouble()) <= sinceSeq)
            continue;
        bool match = true;
        for (auto it = filter.begin(); it != filter.end() && match; ++it)
            match = e.value(it.key()) == it.value() || textOf(e.value(it.key())) == textOf(it.value());
        if (match)
            out.append(e);
    }
    return out;
}

void ClassroomJournal::clear(Kind kind)
{
    m_entries[kind].clear();
    m_lost[kind] = 0;
}

QString ClassroomJournal::kindName(Kind kind)
{
    static const char *names[KindCount] = {"received", "sent", "connections"};
    return QString::fromLatin1(names[kind]);
}

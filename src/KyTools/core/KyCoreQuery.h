#pragma once

#include "KyQuery.h"

#include <QString>
#include <QUrlQuery>
#include <initializer_list>
#include <utility>

// Query building for the media core's requests: every value goes through KyQuery, so a "%"
// in user text reaches the core as it was typed.
namespace KyCoreQuery {

using Item = std::pair<QString, QString>;

inline QUrlQuery make(std::initializer_list<Item> items)
{
    QUrlQuery query;
    for (const Item &item : items)
        KyQuery::addItem(query, item.first, item.second);
    return query;
}

inline void add(QUrlQuery &query, const QString &key, const QString &value)
{
    KyQuery::addItem(query, key, value);
}

inline QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Six significant digits, as the core reads its numbers.
inline QString number(double value)
{
    return QString::number(value, 'g', 6);
}

inline QString number(int value)
{
    return QString::number(value);
}

} // namespace KyCoreQuery

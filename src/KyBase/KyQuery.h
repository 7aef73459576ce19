#pragma once

#include <QString>
#include <QUrlQuery>

// Query values from users: QUrlQuery reads "%41" as an escape, so "%" is escaped before
// it sees the value; "+" travels as it is.
namespace KyQuery {

QString escapeValue(const QString &value);
void addItem(QUrlQuery &query, const QString &key, const QString &value);

} // namespace KyQuery

/*
 * Turns each "%" of a value into "%25", so a typed "%41" is stored as "%2541" and decodes back to
 * "%41".
 */
#include "KyQuery.h"

namespace KyQuery {

QString escapeValue(const QString &value)
{
    QString out = value;
    out.replace(QLatin1Char('%'), QLatin1String("%25"));
    return out;
}

void addItem(QUrlQuery &query, const QString &key, const QString &value)
{
    query.addQueryItem(key, escapeValue(value));
}

} // namespace KyQuery

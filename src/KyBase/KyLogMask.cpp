#include "KyLogMask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <utility>
#include <vector>

namespace KyLogMask {

namespace {

// JSON inside a string inside JSON ... is followed this deep; deeper text is left as is.
constexpr int MaxDepth = 8;
// Candidate objects tried per free text, so a text full of braces stays cheap.
constexpr int MaxEmbeddedTries = 32;

QJsonValue maskedValue(const QJsonValue &value, int depth);
QString maskedText(const QString &text, int depth);

QJsonValue blanked(const QJsonValue &value)
{
    if (value.isBool() || value.isNull() || value.isUndefined())
        return value;
    if (value.isString() && value.toString().isEmpty())
        return value;
    return QString::fromLatin1(Blank);
}

QJsonObject maskedObject(const QJsonObject &object, int depth)
{
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), isSecretKey(it.key()) ? blanked(it.value()) : maskedValue(it.value(), depth));
    return out;
}

QJsonValue maskedValue(const QJsonValue &value, int depth)
{
    if (value.isObject())
        return maskedObject(value.toObject(), depth);
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &item : value.toArray())
            out.append(maskedValue(item, depth));
        return out;
    }
    if (value.isString())
        return maskedText(value.toString(), depth + 1);
    return value;
}

// Whole text as JSON: masked and written compact, or the text itself when nothing changed.
bool maskWholeJson(const QString &text, int depth, QString *out)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1Char('{')) && !trimmed.startsWith(QLatin1Char('[')))
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    const QJsonValue original = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    const QJsonValue result = maskedValue(original, depth);
    if (result == original) {
        *out = text;
    } else {
        *out = QString::fromUtf8(result.isObject() ? QJsonDocument(result.toObject()).toJson(QJsonDocument::Compact)
                                                   : QJsonDocument(result.toArray()).toJson(QJsonDocument::Compact));
    }
    return true;
}

// Balanced {...} spans, outermost first; quotes count only inside braces, where JSON has them.
std::vector<std::pair<int, int>> braceSpans(const QString &text)
{
    std::vector<std::pair<int, int>> spans;
    std::vector<int> open;
    bool inString = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (c == QLatin1Char('"') && !open.empty()) {
            inString = true;
        } else if (c == QLatin1Char('{')) {
            open.push_back(i);
        } else if (c == QLatin1Char('}') && !open.empty()) {
            spans.emplace_back(open.back(), i + 1);
            open.pop_back();
        }
    }
    std::sort(spans.begin(), spans.end(),
        [](const auto &a, const auto &b) { return a.first != b.first ? a.first < b.first : a.second > b.second; });
    return spans;
}

QString maskEmbeddedObjects(const QString &text, int depth)
{
    if (!text.contains(QLatin1Char('{')))
        return text;
    QString out;
    int copied = 0;
    int tries = 0;
    for (const auto &[start, end] : braceSpans(text)) {
        if (start < copied)
            continue;
        if (++tries > MaxEmbeddedTries)
            break;
        QString replacement;
        if (!maskWholeJson(text.mid(start, end - start), depth, &replacement))
            continue;
        out += QStringView(text).mid(copied, start - copied);
        out += replacement;
        copied = end;
    }
    out += QStringView(text).mid(copied);
    return out;
}

QString removeUserParts(const QString &text)
{
    // Greedy up to the last "@" of the authority, so a password holding "@" goes too.
    static const QRegularExpression userPart(QStringLiteral("([A-Za-z][A-Za-z0-9+.\\-]*://)[^/\\s?#\"']*@"));
    QString out = text;
    out.replace(userPart, QStringLiteral("\\1"));
    return out;
}

QString maskPairs(const QString &text)
{
    // key=value as in queries, key: value as in headers (not scheme://), also "key": "value" of
    // JSON that did not parse, escaped or not; "Bearer xyz" is one value.
    static const QRegularExpression pair(
        QStringLiteral(
            R"re(([A-Za-z_][A-Za-z0-9_.\-]*)(\\?"?\s*(?:=|:(?!//))\s*\\?"?)((?:(?:Bearer|Basic|Digest)\s+)?[^&\s,;"'}\]\\]*))re"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    int copied = 0;
    auto it = pair.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!isSecretKey(m.captured(1)) || m.capturedLength(3) == 0)
            continue;
        out += QStringView(text).mid(copied, m.capturedStart(3) - copied);
        out += QLatin1String(Blank);
        copied = m.capturedEnd(3);
    }
    out += QStringView(text).mid(copied);
    return out;
}

QString maskedText(const QString &text, int depth)
{
    if (text.isEmpty() || depth > MaxDepth)
        return text;
    QString out;
    if (maskWholeJson(text, depth, &out))
        return out;
    out = maskEmbeddedObjects(text, depth);
    if (out.contains(QLatin1String("://")))
        out = removeUserParts(out);
    return maskPairs(out);
}

QString compact(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return QStringLiteral("null");
    }
}

} // namespace

bool isSecretKey(const QString &key)
{
    static const char *const words[] = {"password", "passwd", "pwd", "token", "authorization", "pushstream", "secret"};
    for (const char *word : words) {
        if (key.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return key.endsWith(QLatin1String("pass"), Qt::CaseInsensitive);
}

QJsonValue masked(const QJsonValue &value)
{
    return maskedValue(value, 0);
}

QJsonObject masked(const QJsonObject &object)
{
    return maskedObject(object, 0);
}

QString text(const QJsonObject &object)
{
    return compact(masked(object));
}

QString text(const QJsonValue &value)
{
    return compact(masked(value));
}

QString text(const QVariantMap &map)
{
    return text(QJsonObject::fromVariantMap(map));
}

QString text(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QUrl:
        return url(value.toUrl());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return freeText(value.toString());
    default:
        return text(QJsonValue::fromVariant(value));
    }
}

QString url(const QUrl &address)
{
    QUrl copy = address;
    copy.setUserInfo(QString());
    if (copy.hasQuery()) {
        QUrlQuery query(copy);
        auto items = query.queryItems(QUrl::FullyEncoded);
        for (auto &item : items) {
            if (isSecretKey(item.first) && !item.second.isEmpty())
                item.second = QString::fromLatin1(Blank);
        }
        query.setQueryItems(items);
        copy.setQuery(query);
    }
    return copy.toString();
}

QString url(const QString &address)
{
    return freeText(address);
}

QString freeText(const QString &text)
{
    return maskedText(text, 0);
}

} // namespace KyLogMask

QDebug operator<<(QDebug debug, const KyLogMask::Safe &safe)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << safe.text;
    return debug;
}

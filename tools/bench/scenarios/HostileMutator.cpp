#include "HostileMutator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <limits>

namespace {

// Stands for an invalid UTF-8 sequence until the bytes are written (JSON cannot hold one).
const QString badUtf8Marker = QStringLiteral("\u2603KYBAD\u2603");
const QByteArray badUtf8Bytes("\xff\xfe\xc3\x28\xed\xa0\x80\xf8\x88\x80\x80\x80", 12);

bool looksLikePath(const QString &key, const QJsonValue &value)
{
    static const char *words[] = {"path", "url", "file", "dir", "name", "src", "icon", "img", "pic", "folder", "uri"};
    const QString lower = key.toLower();
    for (const char *w : words) {
        if (lower.contains(QLatin1String(w)))
            return true;
    }
    const QString text = value.toString();
    return text.startsWith(QLatin1Char('/')) || text.contains(QLatin1String("://"));
}

} // namespace

HostileMutator::HostileMutator(quint32 seed, const QString &absoluteRoot) : m_rng(seed), m_root(absoluteRoot) { }

QString HostileMutator::pathLike()
{
    const QString c = QString::fromLatin1(canary);
    const QString choices[]
        = {QStringLiteral("../../") + c, QStringLiteral("../../../../../../../../") + m_root + '/' + c,
            m_root + QStringLiteral("/") + c + QStringLiteral("-abs"), QStringLiteral("..\\..\\") + c,
            QStringLiteral("./../") + c + QStringLiteral("/x.mp4"), QStringLiteral("/etc/") + c,
            QStringLiteral("file://") + m_root + '/' + c + QStringLiteral("-url"),
            QStringLiteral("http://10.77.0.21:30041/www/files/../../") + c, QStringLiteral("%2e%2e/%2e%2e/") + c,
            c + QStringLiteral("/../../") + c + QStringLiteral("-up"), QString(), QStringLiteral("/")};
    return choices[below(int(std::size(choices)))];
}

QString HostileMutator::markup()
{
    const QString choices[] = {QStringLiteral("<b>bold</b>"), QStringLiteral("<img src=x>"),
        QStringLiteral("<img src=\"file:///etc/passwd\" width=99999 height=99999>"),
        QStringLiteral("<a href=\"http://10.77.0.99/\">link</a>"), QStringLiteral("<table><tr><td>"),
        QStringLiteral("<font size=200 color=red>x</font>"), QStringLiteral("&amp;&lt;&#0;&#xFFFFFF;"),
        QStringLiteral("%1%2%s%n"), QStringLiteral("\u202e\u0000\r\n\t"), badUtf8Marker,
        QStringLiteral("x") + badUtf8Marker + QStringLiteral("<i>"), QString(500, QChar(0x4e2d))};
    return choices[below(int(std::size(choices)))];
}

QJsonValue HostileMutator::hugeValue()
{
    // A few huge members per message at most, within the byte bound.
    const int bytes = below(4) == 0 ? maxBytes / 2 : 64 * 1024;
    if (m_budget < bytes)
        return QString(256, QLatin1Char('A'));
    m_budget -= bytes;
    switch (below(3)) {
    case 0:
        return QString(bytes, QLatin1Char('W'));
    case 1: {
        QJsonArray many;
        for (int i = 0; i < bytes / 8; ++i)
            many.append(i);
        return many;
    }
    default: {
        QJsonArray objects;
        for (int i = 0; i < bytes / 64; ++i)
            objects.append(QJsonObject{{QStringLiteral("id"), -i}, {QStringLiteral("name"), markup()}});
        return objects;
    }
    }
}

QJsonValue HostileMutator::replacement(const QString &key, const QJsonValue &value)
{
    if (looksLikePath(key, value) && chance(50))
        return pathLike();
    if (value.isString() && chance(30))
        return markup();
    switch (below(14)) {
    case 0:
        return QJsonValue::Null;
    case 1:
        return value.isString() ? QJsonValue(-1) : QJsonValue(QStringLiteral("12abc"));
    case 2:
        return QJsonArray{value, QJsonValue::Null, QStringLiteral("x")};
    case 3:
        return QJsonObject{{key, value}};
    case 4:
        return -1;
    case 5:
        return -2147483648.0;
    case 6:
        return 1e308;
    case 7:
        return double(std::numeric_limits<qint64>::max());
    case 8: {
        const QString nanLike[] = {QStringLiteral("NaN"), QStringLiteral("-Infinity"), QStringLiteral("1e999"),
            QStringLiteral("-0"), QStringLiteral("0x7fffffff"), QStringLiteral("")};
        return nanLike[below(int(std::size(nanLike)))];
    }
    case 9:
        return !value.toBool();
    case 10:
        return hugeValue();
    case 11:
        return QJsonArray();
    case 12:
        return QJsonObject();
    default:
        return 2147483648.0;
    }
}

QJsonValue HostileMutator::damageValue(const QString &key, const QJsonValue &value, int depth)
{
    if (value.isObject() && depth < 8) {
        const QJsonObject in = value.toObject();
        QJsonObject out;
        for (auto it = in.begin(); it != in.end(); ++it) {
            if (chance(12))
                continue; // a member missing
            out.insert(it.key(), damageValue(it.key(), it.value(), depth + 1));
        }
        return out;
    }
    if (value.isArray() && depth < 8) {
        QJsonArray out;
        for (const QJsonValue &v : value.toArray()) {
            if (!chance(10))
                out.append(damageValue(key, v, depth + 1));
        }
        if (chance(5))
            out.append(replacement(key, out.isEmpty() ? QJsonValue() : out.first()));
        return out;
    }
    return chance(35) ? replacement(key, value) : value;
}

QJsonObject HostileMutator::damageObject(const QJsonObject &object)
{
    m_budget = maxBytes / 2;
    return damageValue(QString(), object, 1).toObject();
}

QByteArray HostileMutator::damage(const QJsonObject &message)
{
    m_budget = below(50) == 0 ? maxBytes * 3 / 4 : 0;
    QJsonObject out = message;
    const QString data = QStringLiteral("data");
    const QJsonValue inner = message.value(data);
    const QJsonDocument text = inner.isString() ? QJsonDocument::fromJson(inner.toString().toUtf8()) : QJsonDocument();
    if (!message.contains(data)) {
        // A bare object (the side topics): every member is fair game.
        out = damageValue(QString(), out, 1).toObject();
    } else if (text.isObject() && !chance(15)) {
        // The bridge carries its payload as JSON text: damage what is inside and send it as text again.
        const QJsonObject damaged = damageValue(data, text.object(), 1).toObject();
        QByteArray json = QJsonDocument(damaged).toJson(QJsonDocument::Compact);
        if (chance(5))
            json.truncate(below(qMax(1, int(json.size()))));
        out.insert(data, QString::fromUtf8(json));
    } else {
        out.insert(data, damageValue(data, inner, 1));
    }
    if (chance(3))
        out = damageValue(QString(), out, 0).toObject();
    return finish(QJsonDocument(out).toJson(QJsonDocument::Compact));
}

QByteArray HostileMutator::damageBody(const QByteArray &body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isObject())
        return damage(doc.object());
    if (doc.isArray()) {
        m_budget = maxBytes / 4;
        return finish(QJsonDocument(damageValue(QString(), doc.array(), 1).toArray()).toJson(QJsonDocument::Compact));
    }
    return damageBytes(body);
}

QByteArray HostileMutator::damageBytes(const QByteArray &raw)
{
    QByteArray bytes = raw;
    switch (below(6)) {
    case 0:
        bytes.truncate(below(qMax(1, int(bytes.size()))));
        break;
    case 1:
        for (int i = 0, n = 1 + below(16); i < n && !bytes.isEmpty(); ++i)
            bytes[below(int(bytes.size()))] = char(below(256));
        break;
    case 2:
        bytes = markup().toUtf8();
        break;
    case 3:
        bytes = QByteArray(below(4) == 0 ? maxBytes : below(4096), char(below(256)));
        break;
    case 4:
        bytes.clear();
        break;
    default:
        bytes = QByteArray("{\"code\":") + QByteArray::number(below(3) - 1) + ",\"data\":" + bytes.left(below(64));
        break;
    }
    return finish(bytes);
}

QByteArray HostileMutator::finish(QByteArray bytes)
{
    bytes.replace(badUtf8Marker.toUtf8(), badUtf8Bytes);
    if (bytes.size() > maxBytes)
        bytes.truncate(maxBytes);
    if (chance(4))
        bytes.truncate(below(qMax(1, bytes.size())));
    else if (chance(1))
        bytes = QByteArray(below(64), char(below(256)));
    return bytes;
}

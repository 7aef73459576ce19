/*
 * Keeps a list of replacement HTTP answers: add() checks and stores an entry, take() hands out its
 * bodies in turn and removes it once used up. take() relies on the checks in add(), which
 * guarantee at least one body and a positive count.
 */
#include "frame/ClassroomBodies.h"

bool ClassroomBodies::add(const QJsonObject &json, QString *error)
{
    Entry e;
    const int port = json.value(QStringLiteral("port")).toInt();
    e.path = json.value(QStringLiteral("path")).toString();
    e.status = json.value(QStringLiteral("status")).toInt(200);
    e.contentType = json.value(QStringLiteral("contentType")).toString(QStringLiteral("application/json")).toUtf8();
    const QJsonArray bodies = json.value(QStringLiteral("bodies")).toArray();
    for (const QJsonValue &v : bodies) {
        const QByteArray body = QByteArray::fromBase64(v.toString().toLatin1());
        if (body.size() > maxBodyBytes) {
            *error = QStringLiteral("a body is larger than %1 bytes").arg(maxBodyBytes);
            return false;
        }
        e.bodies.append(body);
    }
    // Without "count" each body is served once. With two bodies and a count of 5, the answers are
    // bodies 0, 1, 0, 1, 0.
    e.remaining = json.value(QStringLiteral("count")).toInt(int(e.bodies.size()));
    // Checked while still an int, since 65536 would become 0 in a quint16. A missing port reads as
    // 0 and fails here too.
    if (port <= 0 || port > 65535 || e.bodies.isEmpty() || e.bodies.size() > maxBodies) {
        *error = QStringLiteral("bodies need a \"port\" and 1..%1 \"bodies\"").arg(maxBodies);
        return false;
    }
    if (e.status < 100 || e.status > 599 || e.remaining <= 0) {
        *error = QStringLiteral("\"status\" is an HTTP status and \"count\" positive");
        return false;
    }
    if (int(m_entries.size()) >= maxEntries) {
        *error = QStringLiteral("too many bodies set");
        return false;
    }
    e.port = quint16(port);
    m_entries.push_back(std::move(e));
    return true;
}

QJsonObject ClassroomBodies::toJson() const
{
    QJsonArray entries;
    for (const Entry &e : m_entries) {
        entries.append(QJsonObject{{QStringLiteral("port"), e.port}, {QStringLiteral("path"), e.path},
            {QStringLiteral("bodies"), int(e.bodies.size())}, {QStringLiteral("remaining"), e.remaining},
            {QStringLiteral("hits"), e.hits}});
    }
    // "answered" also counts entries that are used up or cleared, so it can exceed the sum of the
    // hits listed.
    return {{QStringLiteral("entries"), entries}, {QStringLiteral("answered"), m_answered}};
}

std::optional<ClassroomHttpReply> ClassroomBodies::take(quint16 port, const QString &path)
{
    // The first match in order of insertion wins, so an entry without a path hides later ones for
    // the same port until it is used up.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->port != port || (!it->path.isEmpty() && it->path != path))
            continue;
        // The reply takes its copy of the body before the erase below destroys the entry; the loop
        // is left at once because `it` is then invalid.
        ClassroomHttpReply reply{it->status, it->bodies.at(it->hits % it->bodies.size()), it->contentType};
        ++it->hits;
        ++m_answered;
        if (--it->remaining == 0)
            m_entries.erase(it);
        return reply;
    }
    return std::nullopt;
}

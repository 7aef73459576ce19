#pragma once

#include "frame/ClassroomHttp.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>
#include <vector>

// Bodies that tests put in place of the appliance's own HTTP answers, to see how a panel
// takes a damaged one. An entry matches a port and, when given, one path; it answers with its
// bodies in turn, `count` times, and is then gone.
//   {"port", "path"?, "bodies": [base64...], "status"?, "contentType"?, "count"?}
class ClassroomBodies
{
public:
    static constexpr int maxEntries = 64;
    static constexpr int maxBodies = 32;
    static constexpr int maxBodyBytes = 4 * 1024 * 1024;

    bool add(const QJsonObject &json, QString *error);
    void clear() { m_entries.clear(); }
    // Each entry without its bodies, and the answers given so far.
    QJsonObject toJson() const;

    // The next replacement for this request, if one is set.
    std::optional<ClassroomHttpReply> take(quint16 port, const QString &path);

private:
    struct Entry
    {
        quint16 port = 0;
        QString path;
        QList<QByteArray> bodies;
        int status = 200;
        QByteArray contentType;
        int remaining = 0;
        int hits = 0;
    };
    std::vector<Entry> m_entries;
    int m_answered = 0;
};

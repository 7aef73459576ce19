/*
 * Lists picture resources and serves them over HTTP as images drawn on request, with no files on
 * disk. The two lists in m_state drive everything: sendResources() publishes them, a deletion
 * filters them, and the HTTP handler serves only paths they still contain. A picture removed from
 * its list is therefore gone from the port at once.
 */
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

// The "file" application, as far as the controller uses it: the picture resources (listed
// with top-level "user" and "default" arrays and served on the files port) and the DVD list.
// A resource in the state is its path, or {"path", "date"} for a material of a given day.
// "deleteMaterialFiles" names the panel's local copies: a resource goes when a named file
// ends in its path.
class FileService : public ClassroomService
{
public:
    explicit FileService(Classroom &room) : ClassroomService(room)
    {
        m_state = {
            {"user",
                QJsonArray{QJsonObject{{"path", "user/u1.png"}, {"date", "2026-12-21"}},
                    QJsonObject{{"path", "user/u2.png"}, {"date", "2026-12-28"}},
                    QJsonObject{{"path", "user/u3.png"}, {"date", "2026-12-28"}}}},
            {"default", QJsonArray{"default/d1.png", "default/d2.png", "default/d3.png"}},
            {"dvd", QJsonArray{}},
        };
        on("resource", "get", [this](const QJsonObject &) { sendResources(); });
        on("file", "deleteMaterialFiles", [this](const QJsonObject &cmd) {
            const QJsonArray files = cmd.value("data").toObject().value("files").toArray();
            // Both lists are filtered whichever one the files came from. The full lists are sent
            // afterwards even if nothing matched.
            for (const char *list : {"user", "default"}) {
                QJsonArray kept;
                for (const QJsonValue &entry : m_state.value(QLatin1String(list)).toArray()) {
                    if (!named(files, pathOf(entry)))
                        kept.append(entry);
                }
                m_state.insert(QLatin1String(list), kept);
            }
            sendResources();
        });
        on("dvd", "getDevices", [this](const QJsonObject &) {
            reply("dvd", "devicesList", QJsonObject{{"disks", m_state.value("dvd")}});
        });

        http(30041).get("/www/files/(.+)", [this](const ClassroomHttpRequest &request) {
            const QString path = request.captures.value(0);
            // The lists are read at each request, so a path added through the state is served and
            // a deleted one gets 404.
            const bool listed = listedPaths("user").contains(path) || listedPaths("default").contains(path);
            if (!listed)
                return ClassroomHttpReply::error(404, "no such file");
            ClassroomHttpReply reply;
            reply.body = picture(path);
            reply.contentType = "image/png";
            return reply;
        });
    }

    QString name() const override { return QStringLiteral("file"); }
    QStringList apps() const override { return {QStringLiteral("file")}; }

private:
    // Entries come as plain strings or as objects, and this evens them out. An object without a
    // path gives an empty string, which named() never matches.
    static QString pathOf(const QJsonValue &entry)
    {
        return entry.isObject() ? entry.toObject().value("path").toString() : entry.toString();
    }

    // The slash in front makes the match end on a whole path part: /tmp/user/u1.png names
    // user/u1.png, but /tmp/myuser/u1.png does not. The exact path matches too.
    static bool named(const QJsonArray &files, const QString &path)
    {
        for (const QJsonValue &file : files) {
            const QString name = file.toString();
            if (!path.isEmpty() && (name == path || name.endsWith(QLatin1Char('/') + path)))
                return true;
        }
        return false;
    }

    QStringList listedPaths(const char *list) const
    {
        QStringList paths;
        for (const QJsonValue &entry : m_state.value(QLatin1String(list)).toArray())
            paths << pathOf(entry);
        return paths;
    }

    void sendResources()
    {
        QJsonObject message{{"type", "resource"}, {"cmd", "get"}};
        for (const char *list : {"user", "default"}) {
            QJsonArray entries;
            // Receivers get objects throughout: the string default/d1.png goes out as an object
            // with that path, while an object keeps its other members, such as the date.
            for (const QJsonValue &entry : m_state.value(QLatin1String(list)).toArray())
                entries.append(entry.isObject() ? entry.toObject() : QJsonObject{{"path", entry}});
            message.insert(QLatin1String(list), entries);
        }
        notify(message, "file");
    }

    // A picture a material: its own colour, with its name written on it.
    static QByteArray picture(const QString &path)
    {
        QImage image(320, 180, QImage::Format_RGB32);
        // The hue comes from a hash of the full path, so a path keeps its colour from one request
        // to the next. Different paths may still share a hue.
        image.fill(QColor::fromHsv(int(qHash(path) % 360), 150, 200));
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(28);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawEllipse(QPoint(60, 90), 36, 36);
        // Just the last path part is drawn, so user/u1.png shows u1.png. The rectangle starts 110
        // pixels in to clear the circle, which ends at 60 + 36 = 96.
        painter.drawText(image.rect().adjusted(110, 0, 0, 0), Qt::AlignVCenter, path.section('/', -1));
        // The painter has to let go of the image before it is saved.
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

KY_CLASSROOM_SERVICE(FileService)

#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

// The "file" application, as far as the controller uses it: the picture resources (listed
// with top-level "user" and "default" arrays and served on the files port) and the DVD list.
class FileService : public ClassroomService
{
public:
    explicit FileService(Classroom &room) : ClassroomService(room)
    {
        m_state = {
            {"user", QJsonArray{"user/u1.png", "user/u2.png"}},
            {"default", QJsonArray{"default/d1.png", "default/d2.png", "default/d3.png"}},
            {"dvd", QJsonArray{}},
        };
        on("resource", "get", [this](const QJsonObject &) { sendResources(); });
        on("file", "deleteMaterialFiles", [this](const QJsonObject &cmd) {
            const QJsonArray files = cmd.value("data").toObject().value("files").toArray();
            for (const char *list : {"user", "default"}) {
                QJsonArray kept;
                for (const QJsonValue &path : m_state.value(QLatin1String(list)).toArray()) {
                    if (!files.contains(path))
                        kept.append(path);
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
            const bool listed
                = m_state.value("user").toArray().contains(path) || m_state.value("default").toArray().contains(path);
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
    void sendResources()
    {
        QJsonObject message{{"type", "resource"}, {"cmd", "get"}};
        for (const char *list : {"user", "default"}) {
            QJsonArray entries;
            for (const QJsonValue &path : m_state.value(QLatin1String(list)).toArray())
                entries.append(QJsonObject{{"path", path}});
            message.insert(QLatin1String(list), entries);
        }
        notify(message, "file");
    }

    // A picture a material: its own colour, with its name written on it.
    static QByteArray picture(const QString &path)
    {
        QImage image(320, 180, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(int(qHash(path) % 360), 150, 200));
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(28);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawEllipse(QPoint(60, 90), 36, 36);
        painter.drawText(image.rect().adjusted(110, 0, 0, 0), Qt::AlignVCenter, path.section('/', -1));
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

KY_CLASSROOM_SERVICE(FileService)

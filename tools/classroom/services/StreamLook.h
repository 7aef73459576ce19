#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QString>
#include <iterator>

// How the appliance's streams look, shared by the media server and the core's thumbnails so
// that a source's thumbnail is the picture of its tile.
namespace StreamLook {

inline constexpr const char *names[]
    = {"mix_live", "mix_vk", "mix_virtualvk", "mix_actconf", "mix_actlive", "ch0", "ch1", "ch2", "ch3", "ch4", "ch5",
        "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l", "323_mix", "323_bfcp", "323_local"};
inline constexpr int count = int(std::size(names));

// Twenty colours far enough apart to tell the tiles from each other at a glance (0xAARRGGBB).
inline quint32 colourOf(int index)
{
    static const quint32 colours[] = {0xffc0392b, 0xff2e86c1, 0xff8e44ad, 0xffd35400, 0xff16a085, 0xffe74c3c,
        0xff27ae60, 0xff2980b9, 0xfff39c12, 0xff9b59b6, 0xff1abc9c, 0xff922b21, 0xff1e8449, 0xff1f618d, 0xffb9770e,
        0xff6c3483, 0xff117864, 0xff7b241c, 0xff515a5a, 0xffa04000};
    return colours[((index % 20) + 20) % 20];
}

// The stream a source tile shows: the small stream of channel `source` (0 to 5).
inline int sourceStream(int source)
{
    return 11 + qBound(0, source, 5);
}

// A still of stream `index`: its colour with its name in the middle.
inline QImage still(int index, QSize size)
{
    QImage image(size.expandedTo(QSize(16, 9)), QImage::Format_RGB32);
    image.fill(QColor::fromRgba(colourOf(index)));
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(qMax(8, image.height() / 5));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(names[((index % count) + count) % count]));
    return image;
}

// The room's stream as the appliance composes it from the placements that the room window
// sends (bridge command 208): each participant's picture in its own rectangle of the
// 3840x2160 output, black around and between them. A placement gives the tile in device
// pixels of the window ("x", "y", "w", "h"), the video area's corner ("offsetX", "offsetY")
// and the factors from the area's device pixels to the output ("scaleX", "scaleY").
inline QRectF roomTileRect(const QJsonObject &placement, QSize picture)
{
    const double toX = placement.value("scaleX").toDouble() * picture.width() / 3840.0;
    const double toY = placement.value("scaleY").toDouble() * picture.height() / 2160.0;
    return QRectF((placement.value("x").toDouble() - placement.value("offsetX").toDouble()) * toX,
        (placement.value("y").toDouble() - placement.value("offsetY").toDouble()) * toY,
        placement.value("w").toDouble() * toX, placement.value("h").toDouble() * toY);
}

// A participant's colour, the same for the same user id in every process; eight colours far
// apart, so that neighbouring participants differ even after compression.
inline QColor participantColour(const QString &userId)
{
    static const quint32 colours[]
        = {0xffc0392b, 0xff2e86c1, 0xff27ae60, 0xff8e44ad, 0xfff1c40f, 0xffe67e22, 0xff1abc9c, 0xffecf0f1};
    uint sum = 0;
    for (QChar c : userId)
        sum = sum * 31 + c.unicode();
    return QColor::fromRgba(colours[sum % 8]);
}

inline QImage roomPicture(QSize size, const QJsonArray &placements)
{
    QImage image(size.expandedTo(QSize(16, 9)), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(qMax(8, image.height() / 24));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (const QJsonValue &value : placements) {
        const QJsonObject placement = value.toObject();
        const QString id = placement.value("id").toVariant().toString();
        // A black seam of two pixels shows where one participant ends and the next begins.
        const QRectF tile = roomTileRect(placement, image.size()).adjusted(1, 1, -1, -1);
        painter.fillRect(tile, participantColour(id));
        painter.drawText(tile.adjusted(12, 8, -12, -8), Qt::AlignLeft | Qt::AlignTop, id);
    }
    return image;
}

} // namespace StreamLook

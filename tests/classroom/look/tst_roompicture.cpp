#include "services/StreamLook.h"

#include <QTest>

// The simulated appliance's room picture: each placement the room window sent lands on the
// part of the output that its tile covers on the screen, and nothing else does.
class TestRoomPicture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tilesLandWhereTheyWerePlaced_data();
    void tilesLandWhereTheyWerePlaced();
};

namespace {
// A placement as the room window sends it, for a tile at `tile` (area coordinates) of an area
// of `area` at `corner` on a screen of device-pixel ratio `ratio`.
QJsonObject placement(const QString &id, QRect tile, QPoint corner, QSize area, double ratio)
{
    return {{"id", id}, {"index", 0}, {"scaleX", 3840.0 / (area.width() * ratio)},
        {"scaleY", 2160.0 / (area.height() * ratio)}, {"offsetX", corner.x() * ratio}, {"offsetY", corner.y() * ratio},
        {"x", (corner.x() + tile.x()) * ratio}, {"y", (corner.y() + tile.y()) * ratio}, {"w", tile.width() * ratio},
        {"h", tile.height() * ratio}};
}
} // namespace

void TestRoomPicture::tilesLandWhereTheyWerePlaced_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("area");
    QTest::newRow("full HD") << 1.0 << QPoint(20, 120) << QSize(1600, 900);
    QTest::newRow("ratio 1.5") << 1.5 << QPoint(20, 120) << QSize(1600, 900);
    QTest::newRow("small window") << 1.0 << QPoint(333, 77) << QSize(1000, 562);
}

void TestRoomPicture::tilesLandWhereTheyWerePlaced()
{
    QFETCH(double, ratio);
    QFETCH(QPoint, corner);
    QFETCH(QSize, area);
    const int w = area.width();
    const int h = area.height();
    // Layout 4: one large picture on the left, two small ones on the right, the top strip empty.
    const QRect large(0, h / 6, 2 * w / 3, 2 * h / 3);
    const QRect first(2 * w / 3, 0, w / 3, h / 3);
    const QRect second(2 * w / 3, h / 3, w / 3, h / 3);
    const QJsonArray placements{placement("self-1", large, corner, area, ratio),
        placement("guest-2", first, corner, area, ratio), placement("guest-3", second, corner, area, ratio)};
    const QSize size(1280, 720);
    const QImage picture = StreamLook::roomPicture(size, placements);
    QCOMPARE(picture.size(), size);

    // A point of the area, as a point of the picture.
    const auto at = [&](QPoint p) {
        return QPoint(int(p.x() * double(size.width()) / w), int(p.y() * double(size.height()) / h));
    };
    const struct
    {
        QRect tile;
        QString id;
    } tiles[] = {{large, "self-1"}, {first, "guest-2"}, {second, "guest-3"}};
    for (const auto &t : tiles) {
        const QColor colour = StreamLook::participantColour(t.id);
        // The tile's middle and, just inside them, its corners.
        for (QPoint p : {t.tile.center(), t.tile.topLeft() + QPoint(4, 4), t.tile.bottomRight() - QPoint(4, 4),
                 QPoint(t.tile.right() - 4, t.tile.top() + h / 20)})
            QCOMPARE(picture.pixelColor(at(p)), colour);
    }
    QVERIFY(StreamLook::participantColour("self-1") != StreamLook::participantColour("guest-2"));
    // Nothing under the empty strips above and below the large picture, nor under the empty
    // lower right.
    for (QPoint p : {QPoint(w / 3, h / 12), QPoint(w / 3, h - h / 12), QPoint(w - w / 6, h - h / 6)})
        QCOMPARE(picture.pixelColor(at(p)), QColor(Qt::black));
}

QTEST_MAIN(TestRoomPicture)
#include "tst_roompicture.moc"

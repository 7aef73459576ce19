#include "core/KyPictureBytes.h"

#include <QBuffer>
#include <QtTest>

// Pictures from the appliance: screen-sized ones decode, while a header that declares a giant
// size, too many bytes or no picture at all give a null image without decoding.
class TestKyPictureBytes : public QObject
{
    Q_OBJECT

    static QByteArray encode(const QSize &size, const char *format)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

    // The JPEG's frame header claims `side` pixels each way; the data stays that of a tiny one.
    static QByteArray claimSize(QByteArray jpeg, int side)
    {
        const int sof = int(jpeg.indexOf(QByteArray("\xff\xc0", 2)));
        if (sof < 0)
            return {};
        for (int at : {sof + 5, sof + 7}) {
            jpeg[at] = char(side >> 8);
            jpeg[at + 1] = char(side & 0xff);
        }
        return jpeg;
    }

private Q_SLOTS:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("expected"); // invalid: a null image
        const QByteArray jpeg = encode({16, 16}, "JPG");
        QTest::newRow("jpeg") << jpeg << QSize(16, 16);
        QTest::newRow("png, 3840 x 2160") << encode({3840, 2160}, "PNG") << QSize(3840, 2160);
        QTest::newRow("png, too wide") << encode({5000, 4}, "PNG") << QSize();
        QTest::newRow("jpeg claiming 20000 a side") << claimSize(jpeg, 20000) << QSize();
        QTest::newRow("no picture") << QByteArray("<b>x</b>") << QSize();
        QTest::newRow("empty") << QByteArray() << QSize();
        QTest::newRow("too many bytes") << jpeg + QByteArray(KyPictureBytes::maxBytes, '\0') << QSize();
    }
    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, expected);
        QVERIFY(!bytes.isNull() || expected.isEmpty());
        const QImage image = KyPictureBytes::decode(bytes);
        QCOMPARE(image.isNull(), !expected.isValid());
        if (expected.isValid())
            QCOMPARE(image.size(), expected);
    }
};

QTEST_GUILESS_MAIN(TestKyPictureBytes)
#include "tst_kypicturebytes.moc"

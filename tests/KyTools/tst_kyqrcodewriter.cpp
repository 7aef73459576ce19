/*
 * Checks QR images by sampling single pixels whose colour is known from the fixed finder pattern
 * in the symbol's corners. The tests cover scaling, the controller's white background and text
 * that doesn't fit.
 */
#include "link/KyController.h"
#include "qrcode/KyQRCodeWriter.h"

#include <QtTest>

class TstKyQRCodeWriter : public QObject
{
    Q_OBJECT
private slots:
    void moduleGrid_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("exact 10 px modules") << QSize(210, 210);
        QTest::newRow("fractional modules") << QSize(200, 200);
        // The square symbol takes the 200 px height, which leaves a strip 100 px wide to its
        // right.
        QTest::newRow("wide image") << QSize(300, 200);
    }
    void moduleGrid()
    {
        QFETCH(QSize, size);
        // "hello" fits version 1 at level H: 21 modules.
        const QImage image = KyQRCodeWriter::makeQRcode("hello", size, Qt::black, Qt::red);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        const int side = qMin(size.width(), size.height());
        // For side 200 a module is about 9.52 px, so the samples fall at pixel 4 (first module)
        // and pixel 14 (second).
        const double module = side / 21.0;
        // Finder pattern: the top-left module is dark, the one inside its ring light.
        QCOMPARE(QColor(image.pixel(int(module / 2), int(module / 2))), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(int(module * 1.5), int(module * 1.5))), QColor(Qt::red));
        // The symbol reaches the far edge: the top-right finder's last column is dark.
        QCOMPARE(QColor(image.pixel(side - 1, int(module / 2))), QColor(Qt::black));
        // The symbol sits at the left edge, and the rest is filled with the light colour.
        if (size.width() > side)
            QCOMPARE(QColor(image.pixel(size.width() - 1, 0)), QColor(Qt::red));
    }
    void controllerPaintsOnWhite()
    {
        const QImage image = KyController::makeQRCode("hello", QSize(210, 210), Qt::blue);
        QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(15, 15)), QColor(Qt::white));
    }
    void tooLongIsWhite()
    {
        // 5000 characters exceed the largest QR version. The result is plain white, not the red
        // passed as light colour.
        const QImage image = KyQRCodeWriter::makeQRcode(QString(5000, 'x'), QSize(50, 50), Qt::black, Qt::red);
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(49, 49)), QColor(Qt::white));
    }
};

QTEST_GUILESS_MAIN(TstKyQRCodeWriter)
#include "tst_kyqrcodewriter.moc"

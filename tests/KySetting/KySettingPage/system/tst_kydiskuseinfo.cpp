/*
 * Checks the disk usage bar by its geometry and its painted pixels, and the factory reset dialog
 * by its result and options. The two chart tests are table driven: Qt Test runs each once per row
 * of its _data() slot, on a new chart resized to 400 x 60, the size for which the expected
 * rectangles and the sampled pixel hold.
 */
#include "KyTestSupport.h"
#include "system/KyDiskUseInfo.h"
#include "system/KyRestoreDefaultDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(QList<QRect>)

class TestKyDiskUseInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void segments_data();
    void segments();
    void drawsWhateverTheValues_data();
    void drawsWhateverTheValues();
    void restoreOptions();
};

void TestKyDiskUseInfo::segments_data()
{
    // The first value is the total, spread over the 400 px that segments() sets: 100 of 500 takes
    // 80 px and 50 takes 40 px.
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<QRect>>("rects");
    // Neighbours share one column: the amber segment starts on the blue one's last pixel.
    QTest::newRow("files and recycle bin")
        << QList<int>{500, 100, 50} << QList<QRect>{QRect(0, 24, 80, 8), QRect(79, 24, 40, 8)};
    QTest::newRow("total 0 has no scale") << QList<int>{0, 5, 5} << QList<QRect>{};
    QTest::newRow("another length") << QList<int>{100, 10} << QList<QRect>{};
}

void TestKyDiskUseInfo::segments()
{
    QFETCH(QList<int>, values);
    QFETCH(QList<QRect>, rects);
    KyDiskUseInfo chart;
    chart.resize(400, 60);
    chart.setValues(values);
    QCOMPARE(chart.segmentRects(), rects);
}

void TestKyDiskUseInfo::drawsWhateverTheValues_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<bool>("blue");
    QTest::newRow("used") << QList<int>{500, 100, 50} << true;
    QTest::newRow("initial, all grey") << QList<int>{100, 0, 0} << false;
    QTest::newRow("total 0: grey bar only") << QList<int>{0, 7, 3} << false;
    QTest::newRow("more than the total is cut") << QList<int>{10, 30, 30} << true;
}

void TestKyDiskUseInfo::drawsWhateverTheValues()
{
    QFETCH(QList<int>, values);
    QFETCH(bool, blue);
    KyDiskUseInfo chart;
    chart.resize(400, 60);
    chart.setValues(values);
    QImage image(chart.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Black is neither colour tested below, so a bar that
    // paints nothing at total 0 fails the grey check.
    image.fill(Qt::black);
    chart.render(&image);
    // The bar's middle row at x 10: blue where files are, the grey of unused space otherwise.
    const QColor pixel = image.pixelColor(10, 28);
    QCOMPARE(pixel == QColor(0x2070F6), blue);
    if (!values.value(0))
        QCOMPARE(pixel, QColor(0x545454));
}

void TestKyDiskUseInfo::restoreOptions()
{
    KyRestoreDefaultDialog dialog;
    dialog.setUnbindVisible(false);
    QVERIFY(!dialog.findChild<QCheckBox *>("cbUnbind")->isVisibleTo(&dialog));
    dialog.findChild<QCheckBox *>("cbFormatDisk")->setChecked(true);
    // exec() blocks, so the click is queued first and runs inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton *>("pbOk")->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Both start opposite to the expected result, so the test passes only if getOptions() writes
    // them.
    bool format = false;
    bool unbind = true;
    dialog.getOptions(format, unbind);
    QVERIFY(format);
    QVERIFY(!unbind);

    KyRestoreDefaultDialog cancelled;
    QTimer::singleShot(0, &cancelled, [&] { cancelled.findChild<QPushButton *>("pbCancel")->click(); });
    QCOMPARE(cancelled.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(TestKyDiskUseInfo)
#include "tst_kydiskuseinfo.moc"

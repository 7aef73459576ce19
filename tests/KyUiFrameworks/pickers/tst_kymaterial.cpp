/*
 * Drives the material picker through its public face and its named child widgets, checking
 * grouping, selection, deletion, thumbnails, layout and opening time. Each test builds its own
 * KyMaterialWidget, feeds it a JSON object holding a "user" and a "default" array, and then reads
 * the date groups and tiles back or clicks them with simulated mouse events. The pictures lie in
 * one temporary folder shared by the whole run, which the qApp property p_path_resource names
 * before the first picker is made. Results that arrive through the event loop are awaited with the
 * QTRY macros, while plain checks demand that the state is there at once.
 */
#include "material/DateMaterialWidget.h"
#include "material/KyMaterialWidget.h"
#include "material/KyPixmapLabel.h"

#include "KyTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds one array element as setResource() takes it. The path is relative to the resource folder,
// and default materials are given an empty date.
QJsonObject material(const QString &path, const QString &date)
{
    return {{"path", path}, {"date", date}};
}

// Keeps the order of the groups, so comparing the result checks the sorting as well as the set of
// dates.
QStringList titles(DateMaterialWidget *list)
{
    QStringList out;
    for (auto *group : list->groups())
        out << group->title();
    return out;
}
} // namespace

class TestKyMaterial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void groupsNewestFirst();
    void pathsOutsideTheFolderAreSkipped();
    void applySelection();
    void deleteTwo();
    void deleteLastKeepsDefaults();
    void manyPicturesOpenFast();
    void thumbnailsKeptUntilThePictureChanges();
    void oneListScrolls();
    void centredOnItsWindow();
    void screenshots();

private:
    // Lives as long as the test object and is deleted with it. Its pictures are shared between the
    // tests, so a test that rewrites a picture must use a file name of its own.
    QTemporaryDir m_dir;
};

// Runs once before the other tests. The two subfolders are made first because QImage::save() does
// not create missing directories.
void TestKyMaterial::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qApp->setProperty("p_path_resource", m_dir.path());
    QDir(m_dir.path()).mkpath(QStringLiteral("user"));
    QDir(m_dir.path()).mkpath(QStringLiteral("default"));
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow, Qt::darkCyan};
    // Gives user/0.png to user/4.png and default/0.png to default/4.png. Equal numbers have equal
    // colours in both folders.
    for (int i = 0; i < 5; ++i) {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(colours[i]);
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("user/%1.png").arg(i))));
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("default/%1.png").arg(i))));
    }
}

void TestKyMaterial::groupsNewestFirst()
{
    KyMaterialWidget picker;
    picker.setResource({{"user",
                            QJsonArray{material("user/0.png", "2024-03-01"), material("user/1.png", "2024-03-03"),
                                material("user/2.png", "2024-03-01"), material("user/3.png", "2024-03-02")}},
        {"default", QJsonArray{}}});
    // Four elements make three groups, since 2024-03-01 occurs twice. The expected order is by
    // date, not by position in the array.
    QCOMPARE(titles(picker.userList()), (QStringList{"2024-03-03", "2024-03-02", "2024-03-01"}));
    auto &sameDay = picker.userList()->groups().last()->tiles();
    QCOMPARE(sameDay.size(), 2);
    QCOMPARE(sameDay.first()->path(), QStringLiteral("user/2.png")); // the later element first
    QVERIFY(!picker.isEmptyPageShown());
    // Waits, because a tile may exist before its picture has been read.
    QTRY_VERIFY(sameDay.first()->hasPicture());

    KyMaterialWidget empty;
    empty.setResource({{"user", QJsonArray{}}, {"default", QJsonArray{}}});
    QVERIFY(empty.isEmptyPageShown());
}

// Paths come from the appliance: one that leaves the resource folder is never read.
void TestKyMaterial::pathsOutsideTheFolderAreSkipped()
{
    KyMaterialWidget picker;
    // Two user paths must drop out: one climbs with "..", the other is absolute.
    // "default/../../x.png" starts inside the folder, but its first ".." only returns to the root
    // and the second one leaves it.
    picker.setResource({{"user",
                            QJsonArray{material("../../etc/passwd", "2024-03-01"),
                                material("/etc/passwd", "2024-03-01"), material("user/0.png", "2024-03-01")}},
        {"default", QJsonArray{material("default/../../x.png", ""), material("default/1.png", "")}}});
    QCOMPARE(picker.userList()->groups().size(), 1);
    QCOMPARE(picker.userList()->groups().first()->tiles().size(), 1);
    QCOMPARE(picker.defaultList()->groups().first()->tiles().size(), 1);
    // imagePath() is the full path on disk, while path() gives back the relative one from the
    // resource.
    QCOMPARE(picker.defaultList()->groups().first()->tiles().first()->imagePath(), m_dir.filePath("default/1.png"));
}

void TestKyMaterial::applySelection()
{
    KyMaterialWidget picker;
    picker.setResource({{"user", QJsonArray{material("user/0.png", "2024-03-01")}},
        {"default", QJsonArray{material("default/1.png", ""), material("default/2.png", "")}}});
    picker.show();
    QSignalSpy upload(&picker, &KyMaterialWidget::uploadFile);
    auto *apply = picker.findChild<QPushButton *>(QStringLiteral("uploadBtn"));
    QVERIFY(!apply->isEnabled());
    // Calls the slot directly, since a disabled button would swallow a click. The slot itself must
    // refuse to upload when nothing is selected.
    picker.on_uploadBtn_clicked();
    QCOMPARE(upload.count(), 0);
    KyPixmapLabel *user = picker.userList()->groups().first()->tiles().first();
    // at(1) is default/2.png: the default tiles keep the order of the array, unlike user tiles of
    // one day, where the later element comes first.
    KyPixmapLabel *def = picker.defaultList()->groups().first()->tiles().at(1);
    QTest::mouseClick(user, Qt::LeftButton);
    QTest::mouseClick(def, Qt::LeftButton); // a default tile clears the user list's choice
    QVERIFY(!user->isSelected());
    QVERIFY(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    QCOMPARE(upload.count(), 1);
    // Both arguments carry the relative path just as the resource gave it, not the full path on
    // disk.
    QCOMPARE(upload.first().at(0).toString(), QStringLiteral("default/2.png"));
    QCOMPARE(upload.first().at(1).toString(), QStringLiteral("default/2.png"));
}

void TestKyMaterial::deleteTwo()
{
    KyMaterialWidget picker;
    picker.setResource({{"user",
                            QJsonArray{material("user/0.png", "2024-03-01"), material("user/1.png", "2024-03-02"),
                                material("user/2.png", "2024-03-02")}},
        {"default", QJsonArray{material("default/1.png", "")}}});
    picker.show();
    QSignalSpy deleted(&picker, &KyMaterialWidget::sigDeleteFiles);
    // Edit mode lets clicks add up, so that two tiles can be selected together. Applying must stay
    // disabled meanwhile.
    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("btnEdit")), Qt::LeftButton);
    auto *newest = picker.userList()->groups().first();
    QTest::mouseClick(newest->tiles().at(0), Qt::LeftButton);
    QTest::mouseClick(newest->tiles().at(1), Qt::LeftButton);
    QVERIFY(!picker.findChild<QPushButton *>(QStringLiteral("uploadBtn"))->isEnabled());
    // Must be queued before the click on btnDelete. That click does not return while the modal
    // dialog is open, so the timer fires inside the dialog's own event loop and accepts it. Queued
    // afterwards, it would never get its turn and the test would hang.
    QTimer::singleShot(0, &picker, [] {
        auto *ask = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (ask)
            ask->accept();
    });
    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("btnDelete")), Qt::LeftButton);
    QCOMPARE(deleted.count(), 1);
    // The signal carries full paths, in the order of the resource array and not in that of the
    // clicks, which took user/2.png first.
    QCOMPARE(deleted.first().at(0).toStringList(),
        (QStringList{m_dir.filePath("user/1.png"), m_dir.filePath("user/2.png")}));
    // The picker updates its own list without another setResource(), and a group goes away with
    // its last tile.
    QCOMPARE(titles(picker.userList()), QStringList{"2024-03-01"});
    QVERIFY(picker.findChild<QPushButton *>(QStringLiteral("btnEdit"))->isVisible());
}

void TestKyMaterial::deleteLastKeepsDefaults()
{
    // Deletes the only user picture twice, once with a default material left and once with none.
    // Only the second case may end on the empty page.
    for (bool withDefaults : {true, false}) {
        KyMaterialWidget picker;
        QJsonArray defaults;
        if (withDefaults)
            defaults.append(material("default/1.png", ""));
        picker.setResource({{"user", QJsonArray{material("user/0.png", "2024-03-01")}}, {"default", defaults}});
        picker.show();
        picker.slotEditBtnClicked();
        QTest::mouseClick(picker.userList()->groups().first()->tiles().first(), Qt::LeftButton);
        // Queued ahead of slotDeleteBtnClicked() for the same reason as in deleteTwo(): the call
        // blocks until the dialog is closed.
        QTimer::singleShot(0, &picker, [] {
            if (auto *ask = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                ask->accept();
        });
        picker.slotDeleteBtnClicked();
        QCOMPARE(picker.isEmptyPageShown(), !withDefaults);
    }
}

// A second opening shows what was read before at once; a picture replaced on disk is read
// again, never shown stale.
void TestKyMaterial::thumbnailsKeptUntilThePictureChanges()
{
    // A file of its own, because overwriting one of the numbered pictures would change what other
    // tests see.
    const QString file = m_dir.filePath(QStringLiteral("user/changing.png"));
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(file));
    const QJsonObject resource{
        {"user", QJsonArray{material("user/changing.png", "2024-03-01")}}, {"default", QJsonArray{}}};
    const auto tileOf = [](KyMaterialWidget &picker) { return picker.userList()->groups().first()->tiles().first(); };
    // Renders the tile at a fixed size and reads its middle pixel, 116 / 2 = 58, well away from
    // anything drawn along the edges.
    const auto centre = [](KyPixmapLabel *tile) {
        tile->resize(116, 116);
        return tile->grab().toImage().pixelColor(58, 58);
    };
    {
        // The inner scope destroys this picker before the next one is made, so what was read has
        // to outlive the widget that asked for it.
        KyMaterialWidget first;
        first.setResource(resource);
        QTRY_VERIFY(tileOf(first)->hasPicture());
    }
    KyMaterialWidget again;
    again.setResource(resource);
    // A plain check without a wait: no event loop has run since setResource(), so the picture must
    // already be in place.
    QVERIFY(tileOf(again)->hasPicture());
    QCOMPARE(centre(tileOf(again)), QColor(Qt::red));

    QImage replaced(240, 240, QImage::Format_RGB32);
    replaced.fill(Qt::blue);
    QVERIFY(replaced.save(file));
    KyMaterialWidget changed;
    changed.setResource(resource);
    // Polls, since the new content may arrive later. A stale thumbnail would stay red until the
    // wait runs out.
    QTRY_COMPARE(centre(tileOf(changed)), QColor(Qt::blue));
}

void TestKyMaterial::manyPicturesOpenFast()
{
    QJsonArray user;
    // Spreads 200 elements over five files and 28 days. For example, i = 33 gives user/3.png on
    // 2024-03-06, as 33 % 5 = 3 and 1 + 33 % 28 = 6, padded to two digits. The first four days get
    // eight elements, the others seven.
    for (int i = 0; i < 200; ++i)
        user.append(material(QStringLiteral("user/%1.png").arg(i % 5),
            QStringLiteral("2024-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))));
    // Started after the JSON is built, so the time covers construction, setResource() and the wait
    // for exposure, but no wait for thumbnails.
    QElapsedTimer clock;
    clock.start();
    KyMaterialWidget picker;
    picker.setResource({{"user", user}, {"default", QJsonArray{}}});
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    const qint64 openMs = clock.elapsed();
    qInfo() << "picker of 200 pictures open after" << openMs << "ms";
    QVERIFY2(openMs < 1000, qPrintable(QString::number(openMs)));
}

// The user's and the default materials scroll as one list with one scroll bar; each tile lies whole
// inside its list, and scrolled to the end the last default tile shows.
// Wherever the caller put it, the picker opens in the middle of its window.
void TestKyMaterial::centredOnItsWindow()
{
    QWidget main;
    main.resize(1600, 900);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    KyMaterialWidget picker(&main);
    picker.setResource({{"user", QJsonArray{material("user/0.png", "2024-03-01")}}});
    // Puts the picker's lower right corner near (1500, 120) of the main window, far from the
    // middle, so that show() has to move it.
    picker.move(main.mapToGlobal(QPoint(1500, 120)) - QPoint(picker.width(), picker.height()));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // Both centres are in global coordinates. One pixel of tolerance allows for integer rounding:
    // the centre of a 1600 pixel wide rectangle starting at 0 is 799.
    const QPoint off = picker.geometry().center() - main.mapToGlobal(main.rect().center());
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1, qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
}

void TestKyMaterial::oneListScrolls()
{
    KyMaterialWidget picker;
    picker.setResource({{"user",
                            QJsonArray{material("user/0.png", "2024-03-01"), material("user/1.png", "2024-03-02"),
                                material("user/2.png", "2024-03-03")}},
        {"default", QJsonArray{material("default/3.png", ""), material("default/4.png", "")}}});
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // Counts visible bars at any depth, so a nested list showing a bar of its own would raise the
    // count above one.
    int bars = 0;
    for (QScrollBar *bar : picker.findChildren<QScrollBar *>())
        bars += bar->isVisible() ? 1 : 0;
    QCOMPARE(bars, 1);
    auto *area = picker.findChild<QScrollArea *>("localScrollArea");
    QVERIFY(area);
    // Translates the tile's rectangle into the holder's coordinates. The holder must be an
    // ancestor of the tile, as mapTo() requires.
    auto inside = [](QWidget *tile, QWidget *holder) {
        return QRect(QPoint(), holder->size()).contains(QRect(tile->mapTo(holder, QPoint()), tile->size()));
    };
    auto *defaults = picker.findChild<QScrollArea *>("defaultlArea");
    QVERIFY(defaults);
    // User tiles are measured against the whole content of the outer area, since they may be
    // scrolled out of view. Default tiles must fit the viewport of their own area, which therefore
    // may not cut them off.
    for (auto *list : {picker.userList(), picker.defaultList()})
        for (auto *group : list->groups())
            for (KyPixmapLabel *tile : group->tiles())
                QVERIFY2(inside(tile, list == picker.userList() ? area->widget() : defaults->viewport()),
                    qPrintable(tile->objectName()));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QVERIFY(inside(picker.defaultList()->groups().last()->tiles().last(), area->viewport()));
}

void TestKyMaterial::screenshots()
{
    // The language is switched before the pickers are constructed, so that their texts are made in
    // it. The shot waits for a thumbnail, and the second picker gets an object with neither array,
    // which must work like two empty ones.
    for (const QString &lang : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        KyTest::useLanguage(lang);
        KyMaterialWidget picker;
        picker.setResource({{"user",
                                QJsonArray{material("user/0.png", "2024-03-01"), material("user/1.png", "2024-03-02"),
                                    material("user/2.png", "2024-03-02")}},
            {"default", QJsonArray{material("default/3.png", ""), material("default/4.png", "")}}});
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QTRY_VERIFY(picker.userList()->groups().first()->tiles().first()->hasPicture());
        QTest::mouseClick(picker.userList()->groups().first()->tiles().first(), Qt::LeftButton);
        KyTest::screenshot(&picker, QStringLiteral("live_material_%1").arg(lang));
        KyMaterialWidget empty;
        empty.setResource({});
        empty.show();
        QVERIFY(QTest::qWaitForWindowExposed(&empty));
        KyTest::screenshot(&empty, QStringLiteral("live_material_empty_%1").arg(lang));
    }
}

// Supplies a main() with a QApplication, which the qApp call in initTestCase() needs. The moc
// include follows because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestKyMaterial)
#include "tst_kymaterial.moc"

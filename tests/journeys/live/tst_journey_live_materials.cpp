/*
 * Drives the picker by taps and checks each step twice, on the screen by widget names and pixels,
 * and at the appliance by the messages it logged and the state it holds. One appliance and one
 * program, started in initTestCase, serve both tests, and QtTest runs them in the order of
 * declaration. The apply test closes the picker and leaves the pictures alone. The delete test
 * removes two of them for good, so a test that needs all the user's pictures has to come before
 * it.
 */
#include "LiveJourney.h"

#include <QtTest>

using namespace LiveJourney;

// The material picker of the keying page on the running program: the appliance's pictures
// by date, one picked and applied as the background layer, then two of the user's own
// deleted in edit mode.
class TestJourneyLiveMaterials : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pickAndApplyABackground();
    void editAndDeleteTwo();

private:
    // Dereferences m_room, so it may be used only once initTestCase has filled the pointer.
    KyClassroomClient &control() { return m_room->control(); }
    QString shot(const QString &name) { return m_program.screenshot(name + "-" + m_language); }
    bool openPicker();
    // Whether the picture of a tile has arrived: its middle is no longer the empty tile.
    bool tileShowsPicture(const QString &tile);

    // Declared before m_program and therefore destroyed after it: the appliance outlives the
    // program that talks to it.
    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyLiveMaterials::initTestCase()
{
    Start how;
    how.button = "pbVK";
    how.page = "KyPageVK";
    const QString failed = start(m_room, m_program, m_language, how);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// QtTest calls this even when initTestCase failed, so the program's output is kept for that case
// too. A log that cannot be opened is skipped, and the program is stopped regardless.
void TestJourneyLiveMaterials::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-live-materials-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyLiveMaterials::openPicker()
{
    return m_program.tap("btnLayerPicture") && m_program.waitVisible("KyMaterialWidget", true, 5000);
}

// Takes a fresh screenshot on each call, so it can be polled. The probe is a square of 20 by 20
// pixels around the tile's centre, and the picture counts as there when fewer than 200 of the 400
// are still grey.
bool TestJourneyLiveMaterials::tileShowsPicture(const QString &tile)
{
    const QJsonObject w = m_program.find(tile);
    const QImage screen(m_program.screenshot("journey-live-materials-probe"));
    // No screenshot or a hidden tile means not yet, which lets a polling caller try again.
    if (screen.isNull() || !w.value("visible").toBool())
        return false;
    const QRect middle(w.value("cx").toInt() - 10, w.value("cy").toInt() - 10, 20, 20);
    // The empty tile is the list's grey.
    return count(screen, middle, QColor("#3E3E3E"), 6) < middle.width() * middle.height() / 2;
}

void TestJourneyLiveMaterials::pickAndApplyABackground()
{
    QVERIFY(openPicker());
    // The user's pictures by day, newest first, then the default ones.
    QVERIFY(m_program.waitVisible("material_u3.png", true, 5000));
    // Positions stand in for the sort order: u3 left of u2 in one row, u1 in a lower row, and d1
    // below them all.
    const QJsonObject u1 = m_program.find("material_u1.png");
    const QJsonObject u2 = m_program.find("material_u2.png");
    const QJsonObject u3 = m_program.find("material_u3.png");
    const QJsonObject d1 = m_program.find("material_d1.png");
    QVERIFY(u3.value("y").toInt() == u2.value("y").toInt() && u3.value("x").toInt() < u2.value("x").toInt());
    QVERIFY(u1.value("y").toInt() > u2.value("y").toInt());
    QVERIFY(d1.value("y").toInt() > u1.value("y").toInt());
    // Each a moment after the list, from disk.
    QVERIFY(QTest::qWaitFor([this] { return tileShowsPicture("material_u3.png"); }, 8000));
    QVERIFY(tileShowsPicture("material_d1.png"));
    // Nothing is selected yet, so there is nothing to apply; the tap on a tile below is what
    // enables the button.
    QVERIFY(!m_program.find("uploadBtn").value("enabled").toBool());

    QVERIFY(m_program.tap("material_d1.png"));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.find("uploadBtn").value("enabled").toBool(), 3000);
    shot("journey-live-materials-picked");
    // Emptied just before the tap, so that the single upload counted below can only come from this
    // one.
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("uploadBtn"));
    QVERIFY(m_program.waitVisible("KyMaterialWidget", false, 3000));
    const QJsonArray uploads = control().waitFor("received", {{"to", "zududo"}, {"type", "http"}, {"cmd", "upload"}});
    QCOMPARE(uploads.size(), 1);
    // The request's own fields lie two levels of "data" inside the logged message. The size check
    // above returns from the test on a mismatch, so at(0) is never reached on an empty array.
    const QJsonObject data
        = uploads.at(0).toObject().value("message").toObject().value("data").toObject().value("data").toObject();
    QCOMPARE(data.value("api").toString(), QStringLiteral("/action/uploadmattingpicture"));
    QCOMPARE(data.value("path").toString(), QStringLiteral("default/d1.png"));
    QCOMPARE(QUrlQuery(data.value("query").toString()).queryItemValue("name"), QStringLiteral("background"));
}

void TestJourneyLiveMaterials::editAndDeleteTwo()
{
    QVERIFY(openPicker());
    QVERIFY(m_program.waitVisible("material_u3.png", true, 5000));
    QVERIFY(m_program.tap("btnEdit"));
    QVERIFY(m_program.waitVisible("btnDelete", true, 3000));
    QVERIFY(m_program.tap("material_u2.png"));
    QVERIFY(m_program.tap("material_u3.png"));
    // In edit mode a selection applies nothing.
    QVERIFY(!m_program.find("uploadBtn").value("enabled").toBool());
    shot("journey-live-materials-edit");
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("btnDelete"));
    QVERIFY(m_program.waitVisible("KyPageBlockDialog", true, 3000));
    shot("journey-live-materials-confirm");
    QVERIFY(m_program.answer("KyPageBlockDialog", "KyPageBlockDialog/okBtn"));
    // The deletion goes out only after the dialog is confirmed, and both files must travel in one
    // message, not one each.
    const QJsonArray deleted
        = control().waitFor("received", {{"to", "file"}, {"type", "file"}, {"cmd", "deleteMaterialFiles"}});
    QCOMPARE(deleted.size(), 1);
    QStringList files;
    for (const QJsonValue &v : deleted.at(0)
                                   .toObject()
                                   .value("message")
                                   .toObject()
                                   .value("data")
                                   .toObject()
                                   .value("data")
                                   .toObject()
                                   .value("files")
                                   .toArray())
        files << v.toString();
    QCOMPARE(files.size(), 2);
    // The order of the paths in the message is not part of the check; sorting gives the two
    // comparisons fixed places.
    files.sort();
    QVERIFY2(files.at(0).endsWith("/user/u2.png") && files.at(1).endsWith("/user/u3.png"), qPrintable(files.join(' ')));
    // The tiles are gone and the picker is back in its normal mode, still open.
    QVERIFY(m_program.waitVisible("material_u2.png", false, 3000));
    // Checked without a wait, because both tiles have to vanish together; u1 was not selected and
    // must stay.
    QVERIFY(!m_program.isVisible("material_u3.png"));
    QVERIFY(m_program.isVisible("material_u1.png"));
    QVERIFY(m_program.waitVisible("btnEdit", true, 3000));
    shot("journey-live-materials-deleted");
    QVERIFY(m_program.tap("cancelBtn"));
    QVERIFY(m_program.waitVisible("KyMaterialWidget", false, 3000));
    // The appliance no longer lists them.
    const QJsonArray users = control().state("file").value("user").toArray();
    // Only u1 is left on the appliance. Opening the picker anew then shows that the deletion
    // outlasts the widget that asked for it.
    QCOMPARE(users.size(), 1);
    QVERIFY(openPicker());
    QVERIFY(m_program.waitVisible("material_u1.png", true, 5000));
    QVERIFY(!m_program.isVisible("material_u2.png"));
    QVERIFY(m_program.tap("cancelBtn"));
    QVERIFY(m_program.waitVisible("KyMaterialWidget", false, 3000));
}

QTEST_GUILESS_MAIN(TestJourneyLiveMaterials)
#include "tst_journey_live_materials.moc"

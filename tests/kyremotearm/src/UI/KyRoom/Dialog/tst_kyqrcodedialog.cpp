/*
 * Drives a real QR dialog against a simulated appliance and judges it by the pixels it paints.
 * `setRemote()` sets how the appliance answers and empties its request log, `open()` shows the
 * dialog for a course, and the tests then poll the log and the picture label until both hold what
 * is expected. Expected codes are encoded here with libqrencode and compared module by module with
 * a grab of the label. Most tests share one appliance, host window and dialog, so `init()` puts
 * the answers back to normal before each of them.
 */
#include "Dialog/KyQrCodeDialog.h"
#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyJourney.h"
#include "KyRemoteButtons.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"

#include <QtTest>
#include <qrencode.h>

namespace {
const QString Platform = QStringLiteral("https://platform.example.com");

// The modules of a QR code on screen, read at their centres; empty when no code is found.
QVector<bool> readModules(const QImage &shot, int width)
{
    // Grows to the bounding rectangle of the dark pixels. The finder patterns of a QR code reach
    // its outer edges, so this box is the symbol without its quiet zone.
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return {};
    // Pixels per module, kept fractional because the label may scale the picture unevenly. With a
    // box 290 pixels wide and 29 modules the step is 10, and module 3 is read 35 pixels from the
    // left edge, in its middle, away from blurred borders.
    const double module = box.width() / double(width);
    QVector<bool> modules;
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            modules << (qGray(shot.pixel(int(box.left() + (x + 0.5) * module), int(box.top() + (y + 0.5) * module)))
                < 128);
    return modules;
}

// True when the picture on screen is the QR code of `text`.
bool showsCodeOf(const QImage &shot, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library take the smallest symbol that fits. Level, mode and version all
    // shape the pattern, so the served picture has to be made with matching settings for the
    // comparison to hold.
    QRcode *code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code)
        return false;
    QVector<bool> expected;
    // Bit 0 of each byte is the module's colour, 1 for dark; the other bits describe the symbol's
    // structure and are masked off.
    for (int i = 0; i < code->width * code->width; ++i)
        expected << bool(code->data[i] & 1);
    // Copied first, because `code` is gone after `QRcode_free()`.
    const int width = code->width;
    QRcode_free(code);
    // An empty reading cannot pass: the smallest symbol already has 21 x 21 = 441 modules.
    return readModules(shot, width) == expected;
}

QByteArray png(const QColor &color)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

// The live room's QR dialog against the simulated appliance, which serves the code's address
// and its picture.
class TestKyQrCodeDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void servedCodeDecodesFromTheScreen();
    void anotherCourseStartsEmpty_data();
    void anotherCourseStartsEmpty();
    void avatarsDoNotReplaceTheCode();
    void roomWithoutCourseAsksForAnEmptyId();
    void screenshots();

private:
    QJsonObject remoteState() { return m_appliance->control().get("/state/remote").value("state").toObject(); }
    bool setRemote(const QJsonObject &values)
    {
        return m_appliance->control().post("/state/remote", values).value("ok").toBool();
    }
    // Renders the label itself, so scaling and painting are part of what is checked, not just the
    // pixmap it was given.
    QImage shot() const { return m_dialog->pictureLabel()->grab().toImage(); }
    bool hasPicture() const { return !m_dialog->pictureLabel()->pixmap(Qt::ReturnByValue).isNull(); }
    void open(const QString &course)
    {
        // Closed first, so that `show()` is a new showing even when an earlier test left the
        // dialog open.
        m_dialog->close();
        // A null course leaves the key out altogether; an empty but non-null string would still
        // send `courseid`.
        m_dialog->setData("R1", course.isNull() ? QVariantMap{} : QVariantMap{{"courseid", course}});
        m_dialog->show();
    }
    // Shows a course's code and waits until its picture is on screen and nothing is under way.
    void shown(const QString &course)
    {
        // The log has to be empty here, or requests of an earlier showing would count towards the
        // two awaited below: one for the code's address, one for its picture.
        QVERIFY(setRemote({{"requests", QJsonArray{}}}));
        open(course);
        QTRY_COMPARE(remoteState().value("requests").toArray().size(), 2);
        QTRY_VERIFY(showsCodeOf(shot(), "https://live.example.com/room/" + course));
    }

    std::unique_ptr<KyJourney::Appliance> m_appliance;
    std::unique_ptr<QWidget> m_host;
    KyQrCodeDialog *m_dialog = nullptr;
};

void TestKyQrCodeDialog::initTestCase()
{
    KyTest::useLanguage("en_US");
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.43");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    auto *app = QCoreApplication::instance();
    app->setProperty("device_mqtt_host", m_appliance->address());
    app->setProperty("device_mqtt_port", 1883);
    app->setProperty("api_host", Platform);
    app->setProperty("api_token_device", "device-token");
    app->setProperty("api_tenantid", "tenant-1");
    KyBridgeSocket::getInstance()->startClient("kyclient");
    KyClassRecordHttpSession *session = KyClassRecordHttpSession::getInstance();
    QSignalSpy flush(session, &KyClassRecordHttpSession::signalSetFlushCourse);
    // A flush sent before the bridge is subscribed brings no answer, so it is repeated: each try
    // waits 300 ms, for up to 15 seconds in all. The tests rely on this round trip having worked.
    QVERIFY(KyTest::waitFor(
        [&] {
            session->setFlushCourse(R"({"courseSectionId":"S0","courseSourceType":4})", {});
            return flush.wait(300);
        },
        15000));
    m_host = std::make_unique<QWidget>();
    m_host->setObjectName("host");
    m_host->setStyleSheet("#host{background:#181818;}");
    m_host->resize(1280, 800);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_dialog = new KyQrCodeDialog(m_host.get());
    m_dialog->resize(m_host->size());
}

void TestKyQrCodeDialog::init()
{
    // Undoes the failing or late answers another test may have set on the shared appliance, and
    // empties its log.
    QVERIFY(setRemote({{"answer", "normal"}, {"answerCount", -1}, {"requests", QJsonArray{}}}));
}

void TestKyQrCodeDialog::servedCodeDecodesFromTheScreen()
{
    open("S1001");
    QTRY_VERIFY(hasPicture());
    QVERIFY(m_dialog->isVisible());
    QTRY_COMPARE(remoteState().value("requests").toArray().size(), 2);
    QVERIFY(showsCodeOf(shot(), "https://live.example.com/room/S1001"));
    // The counter-check: a neighbouring id must not match, which shows that the comparison can
    // tell two codes apart.
    QVERIFY(!showsCodeOf(shot(), "https://live.example.com/room/S1002"));
    // The code's address, then its picture, as the service named it.
    const QJsonArray requests = remoteState().value("requests").toArray();
    QCOMPARE(requests.size(), 2);
    QVERIFY(
        requests.at(0).toObject().value("url").toString().endsWith("baseApi=" + Platform + "&courseSectionId=S1001"));
    QCOMPARE(requests.at(1).toObject().value("url").toString(), Platform + "/files/qr/S1001.png");
    m_dialog->okButton()->click();
    QVERIFY(!m_dialog->isVisible());
}

void TestKyQrCodeDialog::anotherCourseStartsEmpty_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<bool>("keeps");
    // Asking again for the same course may leave its old code up when the request fails; a code of
    // another course must never stay.
    QTest::newRow("same course, the request fails") << "S1001" << true;
    QTest::newRow("another course, the request fails") << "S1002" << false;
}

void TestKyQrCodeDialog::anotherCourseStartsEmpty()
{
    QFETCH(QString, course);
    QFETCH(bool, keeps);
    shown("S1001");
    m_dialog->close();
    // Set only after `shown()` has fetched its code, so the single refusal meets the next request.
    // The count falling from 1 to 0 then tells that it was used.
    QVERIFY(setRemote({{"answer", "7001"}, {"answerCount", 1}, {"requests", QJsonArray{}}}));
    m_dialog->setData("R1", {{"courseid", course}});
    // Checked before `show()`: whether the old picture stays is settled in `setData()`, not when
    // the answer comes.
    QCOMPARE(hasPicture(), keeps);
    m_dialog->show();
    QTRY_COMPARE(remoteState().value("answerCount").toInt(), 0);
    // The refusal is in; nothing follows it.
    QTest::qWait(200);
    // Only the address was asked for. Without one there is no picture to fetch.
    QCOMPARE(remoteState().value("requests").toArray().size(), 1);
    QCOMPARE(hasPicture(), keeps);
    if (keeps)
        QVERIFY(showsCodeOf(shot(), "https://live.example.com/room/S1001"));
    // The next showing of that course fetches its own code.
    shown(course);
}

void TestKyQrCodeDialog::avatarsDoNotReplaceTheCode()
{
    // Both answers, address and picture, are held back by 500 ms. That opens a gap in which the
    // dialog knows its picture's address but has no picture yet.
    QVERIFY(setRemote({{"answer", "late"}, {"answerCount", 2}, {"lateMs", 500}}));
    open("S1003");
    QTRY_VERIFY(!m_dialog->pictureUrl().isEmpty());
    // While the code's picture is on its way, an avatar arrives.
    Q_EMIT KyClassRecordHttpSession::getInstance()->signalDownloadPic("http://avatars.example.org/a.png", png(Qt::red));
    QVERIFY(!hasPicture());
    QTRY_VERIFY(hasPicture());
    QVERIFY(showsCodeOf(shot(), "https://live.example.com/room/S1003"));
    const QPixmap before = m_dialog->pictureLabel()->pixmap(Qt::ReturnByValue);
    Q_EMIT KyClassRecordHttpSession::getInstance()->signalDownloadPic(m_dialog->pictureUrl(), png(Qt::blue));
    // The dialog took its picture and let go: a repeat changes nothing.
    QCOMPARE(m_dialog->pictureLabel()->pixmap(Qt::ReturnByValue).toImage(), before.toImage());
}

void TestKyQrCodeDialog::roomWithoutCourseAsksForAnEmptyId()
{
    // A null course: the room has none, yet both requests still go out, the first with nothing
    // after `courseSectionId=`.
    open(QString());
    QTRY_COMPARE(remoteState().value("requests").toArray().size(), 2);
    QVERIFY(remoteState()
                .value("requests")
                .toArray()
                .at(0)
                .toObject()
                .value("url")
                .toString()
                .endsWith("&courseSectionId="));
}

void TestKyQrCodeDialog::screenshots()
{
    for (const QString &language : {QString("zh_CN"), QString("en_US")}) {
        KyTest::useLanguage(language);
        // Built anew in each pass, after the language switch, and destroyed at the end of the pass
        // while its host still lives.
        KyQrCodeDialog dialog(m_host.get());
        dialog.resize(m_host->size());
        dialog.setData("R1", {{"courseid", "S1001"}});
        dialog.show();
        // The picture has to be there first, or the screenshot would catch an empty dialog.
        QTRY_VERIFY(!dialog.pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
        KyTest::screenshot(m_host.get(), "room_qr_code_" + language);
        QVERIFY(showsCodeOf(dialog.pictureLabel()->grab().toImage(), "https://live.example.com/room/S1001"));
    }
}

QTEST_MAIN(TestKyQrCodeDialog)
#include "tst_kyqrcodedialog.moc"

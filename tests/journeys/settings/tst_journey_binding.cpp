#include "KyClassroomSecrets.h"
#include "KyJourney.h"

#include <QElapsedTimer>
#include <QtTest>

// The advanced Connect tab of the running program against a simulated appliance with a small
// school: bind a classroom from the school code, and force the local unbind by holding the
// button.
class TestJourneyBinding : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void bindThenForceUnbind();
    void privateServerCheckedThenSilent();

private:
    bool openConnect();
    bool choose(const QString &combo, int downs);
    qint64 mark()
    {
        const QJsonArray all = m_room->control().received();
        return all.isEmpty() ? 0 : qint64(all.last().toObject().value("seq").toDouble());
    }
    QString tr2(const char *en, const char *zh) const { return QString::fromUtf8(m_language == "zh_CN" ? zh : en); }
    QStringList cloudIds(qint64 since)
    {
        QStringList ids;
        for (const QJsonValue &e : m_room->control().entries("received", {{"type", "http"}, {"to", "cloud"}}, since))
            ids << e.toObject().value("message").toObject().value("data").toObject().value("id").toString();
        return ids;
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyBinding::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QJsonObject setup = m_room->control().state("manager").value("setup").toObject();
    setup.insert("adminPass", "246810");
    QVERIFY(m_room->control().setState("manager", {{"setup", setup}}));
    QVERIFY(m_room->control().setState("cloud", {{"bind_info", QJsonObject{}}}));
    KyJourney::Program::Options options;
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(30000), qPrintable(m_program.output()));
}

void TestJourneyBinding::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-binding-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyBinding::openConnect()
{
    // Another surface opens the settings page, and this one follows the appliance's page.
    if (!m_program.followToSettings(*m_room, {"pbSAdvanced"}) || !m_program.enterAdvanced("246810"))
        return false;
    return m_program.waitVisible("pbABind", true, 5000) && m_program.tap("pbABind")
        && m_program.waitVisible("leSchoolCode", true, 5000);
}

// Opens the list and walks down to an item with the keys, as a keyboard user would.
bool TestJourneyBinding::choose(const QString &combo, int downs)
{
    if (!m_program.tap(combo))
        return false;
    QTest::qWait(300); // the popup opens animated; keys before it would go to the box
    for (int i = 0; i < downs; ++i) {
        if (!m_program.key("Down"))
            return false;
    }
    return m_program.key("Return");
}

void TestJourneyBinding::bindThenForceUnbind()
{
    QVERIFY2(openConnect(), qPrintable(m_program.screenshot("journey-binding-opened")));
    const qint64 start = mark();
    QVERIFY(m_program.type("leSchoolCode", "KY2026"));
    QVERIFY(m_program.waitText("cbBuilding", m_language == "zh_CN" ? "请选择" : "Please select", 8000));
    QCOMPARE(cloudIds(start).mid(0, 2), (QStringList{"search_school", "building_list"}));
    QVERIFY(choose("cbBuilding", 1));
    QVERIFY(m_program.waitText("cbBuilding", "Main Building"));
    QVERIFY(m_program.waitText("cbFloor", m_language == "zh_CN" ? "请选择" : "Please select"));
    QVERIFY(choose("cbFloor", 2));
    QVERIFY(m_program.waitText("cbFloor", "Floor 2"));
    QVERIFY(m_program.waitText("cbClassroom", m_language == "zh_CN" ? "请选择" : "Please select"));
    QVERIFY(choose("cbClassroom", 1));
    QVERIFY(m_program.waitText("cbClassroom", "b1-201"));
    m_program.screenshot("journey-binding-chosen-" + m_language);

    const qint64 bind = mark();
    QVERIFY(m_program.tap("pbSaveAll"));
    QVERIFY(m_room->control().waitFor("received", {{"type", "http"}, {"to", "cloud"}}, 1, 5000).size());
    QTRY_VERIFY_WITH_TIMEOUT(cloudIds(bind).contains("update_record"), 5000);
    QVERIFY(m_program.waitText("lbClassroomName", "b1-201", 8000));
    QVERIFY(m_program.waitText("lbSchoolName", "Sunrise School"));
    QVERIFY(m_program.waitVisible("pbUnbind"));
    m_program.screenshot("journey-binding-bound-" + m_language);

    // Logged in, Unbind is refused with a toast: no question, nothing sent to the platform.
    QVERIFY(m_room->control().setState("manager",
        {{"user", QJsonObject{{"login", true}, {"token", KyClassroomSecrets::userToken}, {"name", "teacher"}}}}));
    const qint64 loggedIn = mark();
    QTRY_VERIFY_WITH_TIMEOUT(m_program.tap("pbUnbind")
            && m_program.waitText("toastLabel",
                tr2("The account is logged in, please log out first and then unbind", "账号已登录，请先退出登录再解绑"),
                1500),
        10000);
    m_program.screenshot("journey-binding-refused-" + m_language);
    QVERIFY(!m_program.isVisible("KyPageBlockDialog"));
    QVERIFY(!cloudIds(loggedIn).contains("delete_record"));
    QVERIFY(m_program.find("pbUnbind").value("enabled").toBool());
    QVERIFY(m_room->control().setState("manager", {{"user", QJsonObject{{"login", false}}}}));
    QVERIFY(m_program.waitVisible("KyToast", false, 10000));

    // Held for five seconds, Unbind offers the forced local clear. (No "--sync": the pointer
    // is on the button already, and the wait would never end.)
    const QJsonObject unbind = m_program.find("pbUnbind");
    QProcess::execute("xdotool",
        {"mousemove", QString::number(unbind.value("cx").toInt()), QString::number(unbind.value("cy").toInt()),
            "mousedown", "1"});
    QVERIFY(m_program.waitVisible("pbUnbindForce", true, 8000));
    QProcess::execute("xdotool", {"mouseup", "1"});
    QVERIFY(!m_program.waitVisible("KyPageBlockDialog", true, 1000));
    const qint64 forced = mark();
    QVERIFY(m_program.tap("pbUnbindForce"));
    QVERIFY(m_program.waitVisible("KyPageBlockDialog", true, 5000));
    m_program.screenshot("journey-binding-force-" + m_language);
    // A window that has just appeared may take the first click for itself.
    for (int attempt = 0; attempt < 5 && m_program.isVisible("KyPageBlockDialog"); ++attempt) {
        // After real taps that did not reach it, the port's own click.
        if (attempt < 2)
            m_program.tap("KyPageBlockDialog/okBtn");
        else
            m_program.request({{"cmd", "click"}, {"name", "KyPageBlockDialog/okBtn"}});
        m_program.waitVisible("KyPageBlockDialog", false, 1000);
    }
    QVERIFY(!m_program.isVisible("KyPageBlockDialog"));
    QVERIFY(m_room->control().waitFor("received", {{"type", "bind_info"}, {"cmd", "clear_local"}}, 1, 5000).size());
    QVERIFY(!cloudIds(forced).contains("delete_record"));
    QVERIFY(m_program.waitVisible("leSchoolCode", true, 8000));
    QVERIFY(m_program.waitText("leSchoolCode", ""));
    m_program.screenshot("journey-binding-unbound-" + m_language);
}

// The private server: a checked address is adopted; with the platform silent the check ends
// after the program's own 17 s with the error toast, and Save is usable again.
void TestJourneyBinding::privateServerCheckedThenSilent()
{
    QVERIFY(m_program.waitVisible("cbHost", true, 5000));
    QVERIFY(m_program.tap("cbHost"));
    QTest::qWait(300); // the popup opens animated; keys before it would go to the box
    QVERIFY(m_program.key("End"));
    QVERIFY(m_program.key("Return"));
    QVERIFY(m_program.waitText("cbHost", tr2("Private Network Server", "私有服务器"), 3000));
    QVERIFY(m_program.waitVisible("lePrivateHttp", true, 3000));
    const QString address = "https://private.example.com";
    QVERIFY(m_program.type("lePrivateHttp", address));
    QVERIFY(m_program.waitText("lePrivateHttp", address));
    // The check waits while the platform is slow, so the "Checking" face can be seen.
    QVERIFY(m_room->control().addFault({"slow-check", "cloud", "http", "request", "delay", 1500, 1}));
    const qint64 checked = mark();
    QVERIFY(m_program.tap("pbSaveAll"));
    QVERIFY(m_program.waitText("pbSaveAll", tr2("Checking", "检测中"), 3000));
    QVERIFY(!m_program.find("pbSaveAll").value("enabled").toBool());
    m_program.screenshot("journey-binding-checking-" + m_language);
    QVERIFY(m_room->control().waitFor("received", {{"type", "private_host"}, {"cmd", "set"}}, 1, 8000).size());
    QVERIFY(cloudIds(checked).contains("check_host"));
    const QJsonObject stored = m_room->control().state("manager").value("private_host").toObject();
    QCOMPARE(stored.value("host").toString(), address);
    QVERIFY(stored.value("enable").toBool());
    QVERIFY(m_program.waitText("pbSaveAll", tr2("Save", "保存"), 3000));
    QVERIFY(m_program.waitText("lePrivateHttp", address, 5000));
    QVERIFY(m_program.waitVisible("leSchoolCode", true, 5000));
    m_program.screenshot("journey-binding-private-" + m_language);

    // The platform answers nothing: the program's bound ends the check.
    QVERIFY(m_room->control().addFault({"silent", "cloud", "http", "request", "drop", 0, -1}));
    QVERIFY(m_program.tap("lePrivateHttp"));
    QVERIFY(m_program.key("ctrl+a"));
    QVERIFY(m_program.key("BackSpace"));
    QVERIFY(m_program.type("lePrivateHttp", "https://other.example.com"));
    QVERIFY(m_program.waitText("lePrivateHttp", "https://other.example.com"));
    QVERIFY(m_room->control().clear("received"));
    QElapsedTimer silent;
    silent.start();
    QVERIFY(m_program.tap("pbSaveAll"));
    QVERIFY(m_program.waitText("pbSaveAll", tr2("Checking", "检测中"), 3000));
    QVERIFY(m_program.waitText("toastLabel", tr2("Please check the Platform Address", "平台地址错误，请检查"), 22000));
    QVERIFY2(silent.elapsed() >= 16000, qPrintable(QString::number(silent.elapsed())));
    m_program.screenshot("journey-binding-check-failed-" + m_language);
    QVERIFY(m_program.waitText("pbSaveAll", tr2("Save", "保存"), 3000));
    QVERIFY(m_program.find("pbSaveAll").value("enabled").toBool());
    QVERIFY(m_room->control().received({{"type", "private_host"}, {"cmd", "set"}}).isEmpty());
    QVERIFY(m_room->control().clearFaults());
    // Usable: the next Save checks again.
    QVERIFY(m_program.tap("pbSaveAll"));
    QVERIFY(m_room->control().waitFor("received", {{"type", "private_host"}, {"cmd", "set"}}, 1, 8000).size());
    QCOMPARE(m_room->control().state("manager").value("private_host").toObject().value("host").toString(),
        QString("https://other.example.com"));
}

QTEST_MAIN(TestJourneyBinding)
#include "tst_journey_binding.moc"

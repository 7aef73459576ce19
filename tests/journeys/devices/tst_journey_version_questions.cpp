#include "KyJourney.h"

#include <QtTest>

// The self-update's questions at a join, against an appliance that answers the program's
// announcement at once: the question comes up before the appliance is online, and stays
// through the online answer and the state that follows it until the user answers it; in each
// language, for its screenshots.
class TestJourneyVersionQuestions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void olderThenNewerOffer_data();
    void olderThenNewerOffer();

private:
    // Joins the first card and waits for `question`, then for the appliance's online answer
    // and the state that follows it; true when the question is still up after all of that.
    bool joinAndOutlastOnline(const QString &question);

    std::unique_ptr<KyJourney::Appliance> m_room;
    std::unique_ptr<KyJourney::Program> m_program;
    int m_joins = 0;
};

namespace {
const QString older = QStringLiteral("1.0.9.20250401");
const QString newer = QStringLiteral("1.2.0.20250101");
} // namespace

void TestJourneyVersionQuestions::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
}

bool TestJourneyVersionQuestions::joinAndOutlastOnline(const QString &question)
{
    m_room->control().clear("received");
    if (!m_program->joinFirstDevice())
        return false;
    if (!m_program->waitText("KyPageBlockDialog/label", question, 20000)) {
        qWarning("no question: %s", qPrintable(m_program->screenshot("journey-version-no-question")));
        return false;
    }
    // The program is online once it asks for the appliance's whole state; a toast sent after
    // the answers to those requests shows when the program has taken them all in (a toast of
    // its own for each join: the last one may still be up).
    if (m_room->control().waitFor("received", {{"type", "third_service_data"}}, 1, 10000).isEmpty())
        return false;
    const QString mark = QStringLiteral("state taken in %1").arg(++m_joins);
    if (!m_room->control().inject(
            "manager", {{"type", "toast"}, {"cmd", "show"}, {"data", QJsonObject{{"code", 987654}, {"msg", mark}}}})
        || !m_program->waitText("toastLabel", mark, 10000))
        return false;
    return m_program->isVisible("KyPageBlockDialog") && m_program->text("KyPageBlockDialog/label") == question;
}

void TestJourneyVersionQuestions::olderThenNewerOffer_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tooOld");
    QTest::addColumn<QString>("switchTo");
    QTest::newRow("en_US") << "en_US"
                           << "The recording version is too old, please upgrade."
                           << "Do you want to switch to the new central control version?";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "录播版本过低，请升级。"
                           << "是否切换到新版本中控？";
    QTest::newRow("it_IT") << "it_IT"
                           << "La versione del registratore è troppo vecchia, aggiornala."
                           << "Passare alla nuova versione del controllo centrale?";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "録画装置のバージョンが古すぎます。アップグレードしてください。"
                           << "新しいバージョンのコントロールに切り替えますか？";
    QTest::newRow("ko_KR") << "ko_KR"
                           << "녹화 장치 버전이 너무 낮습니다. 업그레이드하세요."
                           << "새 버전의 중앙 제어로 전환하시겠습니까?";
}

void TestJourneyVersionQuestions::olderThenNewerOffer()
{
    QFETCH(QString, language);
    QFETCH(QString, tooOld);
    QFETCH(QString, switchTo);
    QVERIFY(m_room->control().setState("deviceinfo", {{"version", older}}));
    m_program = std::make_unique<KyJourney::Program>();
    KyJourney::Program::Options options;
    options.language = language;
    // The newer version is installed already, so its question comes without a download.
    options.files.insert(newer + "/KyControlGui", QByteArray("#!/bin/sh\n"));
    QVERIFY2(m_program->start(options), qPrintable(m_program->output()));
    QVERIFY(m_program->waitVisible("searchView", true, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!m_program->text("autoSearchButton").isEmpty(), 10000);

    // An older offer: the appliance's software is too old; only "ok" is offered.
    const bool oldStayed = joinAndOutlastOnline(tooOld);
    m_program->screenshot("journey-version-too-old-" + language);
    QVERIFY(oldStayed);
    QVERIFY(!m_program->isVisible("KyPageBlockDialog/cancelBtn"));
    QVERIFY(m_program->isVisible("KyMaskLayer"));
    QVERIFY(m_program->answer("KyPageBlockDialog", "KyPageBlockDialog/okBtn"));
    QVERIFY(m_program->waitVisible("KyMaskLayer", false, 3000));
    QVERIFY(m_program->isRunning());

    // Back to the lists; the appliance now offers a newer version, which is installed.
    QVERIFY(m_room->control().setState("deviceinfo", {{"version", newer}}));
    QVERIFY(m_program->tap("homeButton"));
    QVERIFY(m_program->waitVisible("searchView", true, 5000));
    const bool switchStayed = joinAndOutlastOnline(switchTo);
    m_program->screenshot("journey-version-switch-" + language);
    QVERIFY(switchStayed);
    QVERIFY(m_program->isVisible("KyPageBlockDialog/cancelBtn"));
    // Not now: the program keeps running its own version.
    QVERIFY(m_program->answer("KyPageBlockDialog", "KyPageBlockDialog/cancelBtn"));
    QVERIFY(m_program->waitVisible("KyMaskLayer", false, 3000));
    QVERIFY(m_program->isRunning());
    QVERIFY(!QFile::exists(m_program->folder() + "/version"));
    QVERIFY(m_program->isVisible("KyPageMain"));
    m_program->stop();
}

QTEST_GUILESS_MAIN(TestJourneyVersionQuestions)
#include "tst_journey_version_questions.moc"

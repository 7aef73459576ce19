/*
 * Drives the login dialog and the logout question by taps and typed text, and counts the user
 * messages the appliance recorded. The slots run in order on one program: initTestCase joins the
 * classroom, wrongThenRightPassword ends logged in, and logoutAsksFirst starts from that state and
 * stops the program. Run alone, logoutAsksFirst would find nobody logged in.
 */
#include "KyClassroomSecrets.h"
#include "KyJourney.h"

#include <QtTest>

// Logging the classroom into its cloud account from the home page's status bar, and out again.
class TestJourneyLogin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wrongThenRightPassword();
    void logoutAsksFirst();

private:
    // Counts what has arrived so far and does not wait, so call it after the program has shown its
    // reaction.
    QJsonArray sent(const char *cmd) { return m_room->control().received({{"type", "user"}, {"cmd", cmd}}); }
    // Waits until the field reads back exactly the text, so a lost key fails here and not later as
    // a refused login. The password field is read back in the same way.
    bool typeInto(const QString &field, const QString &text)
    {
        // The line edits start in English on the on-screen keyboard; real keys go in as typed.
        return m_program.type(field, text) && m_program.waitText(field, text, 3000);
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
};

void TestJourneyLogin::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.joinFirstDevice());
}

void TestJourneyLogin::wrongThenRightPassword()
{
    // Cleared once for both attempts: the count is 1 after the refused login and 2 after the
    // accepted one.
    m_room->control().clear("received");
    // The first tap after joining lands on a window just shown.
    QVERIFY(m_program.tapUntil("pbLogin", "KyLoginDlg"));
    QVERIFY(typeInto("KyLoginDlg/accountLe", "teacher"));
    QVERIFY(typeInto("KyLoginDlg/passwordLe", "guess"));
    QVERIFY(m_program.tap("KyLoginDlg/loginBtn"));
    QVERIFY(m_program.waitText("toastLabel", "Wrong account or password", 5000));
    QCOMPARE(sent("login").size(), 1);
    // The dialog has to stay open after a refusal, because the second attempt goes on in it and
    // keeps the account already typed.
    QVERIFY(m_program.isVisible("KyLoginDlg"));
    m_program.screenshot("journey-login-refused");

    QVERIFY(m_program.tap("KyLoginDlg/cleanBtn"));
    // The field must be empty before the next password goes in, or typeInto could not match that
    // password alone.
    QVERIFY(m_program.waitText("KyLoginDlg/passwordLe", "", 3000));
    QVERIFY(typeInto("KyLoginDlg/passwordLe", KyClassroomSecrets::loginPassword));
    QVERIFY(m_program.tap("KyLoginDlg/loginBtn"));
    QVERIFY(m_program.waitVisible("KyLoginDlg", false, 5000));
    QVERIFY(m_program.waitText("toastLabel", "login success", 5000));
    QVERIFY(m_program.waitText("pbLogin/nameLabel", "Hello,teacher", 5000));
    QCOMPARE(sent("login").size(), 2);
    m_program.screenshot("journey-login-done");
}

void TestJourneyLogin::logoutAsksFirst()
{
    m_room->control().clear("received");
    // The button that opened the login dialog asks about logging out once an account is logged in.
    QVERIFY(m_program.tap("pbLogin"));
    QVERIFY(m_program.waitText("KyPageBlockDialog/label", "Are you sure you want to log out?", 5000));
    QVERIFY(m_program.answer("KyPageBlockDialog", "KyPageBlockDialog/cancelBtn"));
    // Cancelling must leave both sides alone: no order at the appliance, and the name still in the
    // status bar.
    QCOMPARE(sent("logout").size(), 0);
    QVERIFY(m_program.isVisible("pbLogin/nameLabel"));

    QVERIFY(m_program.tap("pbLogin"));
    QVERIFY(m_program.waitText("KyPageBlockDialog/label", "Are you sure you want to log out?", 5000));
    QVERIFY(m_program.answer("KyPageBlockDialog", "KyPageBlockDialog/okBtn"));
    // Still counted from the clear at the top, so a logout sent by the cancelled question would
    // also show up here.
    QCOMPARE(m_room->control().waitFor("received", {{"type", "user"}, {"cmd", "logout"}}).size(), 1);
    QVERIFY(m_program.waitVisible("pbLogin/nameLabel", false, 5000));
    m_program.screenshot("journey-login-logged-out");
    m_program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyLogin)
#include "tst_journey_login.moc"

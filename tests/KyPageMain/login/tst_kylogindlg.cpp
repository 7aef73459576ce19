/*
 * Drives a fresh KyLoginDlg for each test function and data row, while one joined room serves them
 * all. Tests of sending work the real widgets, found by object name, and then wait on m_room for
 * the command. Tests of login results call slotLoginResult() directly, so no answer from the
 * appliance is needed. init() takes a mark once the dialog is on screen, and command lookups start
 * from it, which keeps commands of earlier tests out of the result.
 */
#include "KyClassroomSecrets.h"
#include "KyJoinedAppliance.h"
#include "shell/KyLoginDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

// The login popup against the simulated appliance: what it sends for what the user typed, and
// how it shows the cloud application's answers.
class TestKyLoginDlg : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void emptyFieldsSendNothing_data();
    void emptyFieldsSendNothing();
    void loginSendsTrimmedCredentials();
    void failures_data();
    void failures();
    void successClosesTheDialog();
    void qrCodeFromTheAppliance();
    void cancelTellsTheAppliance();

private:
    // findChild() returns null for an unknown name and the callers use the result at once, so
    // renaming a widget in the dialog means changing the name here too.
    template<class T> T *child(const char *name) { return m_dialog->findChild<T *>(QLatin1String(name)); }
    void type(const QString &account, const QString &password);

    KyJoinedAppliance m_room{QStringLiteral("10.77.0.47")};
    // Turns null by itself when the dialog is destroyed, which is how successClosesTheDialog()
    // sees the deletion.
    QPointer<KyLoginDlg> m_dialog;
    qint64 m_since = 0;
};

void TestKyLoginDlg::initTestCase()
{
    QVERIFY(KyTest::useLanguage("en_US"));
    qApp->setProperty("appScale", 1);
    QVERIFY(m_room.join());
}

void TestKyLoginDlg::init()
{
    m_dialog = new KyLoginDlg;
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    m_since = m_room.mark();
}

void TestKyLoginDlg::cleanup()
{
    // After a successful login the dialog is already gone and the pointer null, so this delete
    // does nothing.
    delete m_dialog;
}

void TestKyLoginDlg::type(const QString &account, const QString &password)
{
    child<QLineEdit>("accountLe")->setText(account);
    child<QLineEdit>("passwordLe")->setText(password);
}

void TestKyLoginDlg::emptyFieldsSendNothing_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<QString>("tip");
    QTest::newRow("no account") << ""
                                << "secret" << false << "";
    // Spaces count as text for the button but not for the login: with "   " the button is enabled,
    // and the click brings up the tip instead of a command. A truly empty account keeps the button
    // disabled, so that row has no click and no tip.
    QTest::newRow("blank account") << "   "
                                   << "secret" << true << "accountTip";
    QTest::newRow("no password") << "teacher"
                                 << "" << true << "passwordTip";
    QTest::newRow("blank password") << "teacher"
                                    << "  " << true << "passwordTip";
}

void TestKyLoginDlg::emptyFieldsSendNothing()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(bool, buttonEnabled);
    QFETCH(QString, tip);
    type(account, password);
    auto *login = child<QPushButton>("loginBtn");
    QCOMPARE(login->isEnabled(), buttonEnabled);
    if (buttonEnabled)
        QTest::mouseClick(login, Qt::LeftButton);
    if (!tip.isEmpty()) {
        QVERIFY(m_dialog->findChild<QLabel *>(tip)->isVisible());
        // Typing again takes the tip away.
        child<QLineEdit>("accountLe")->setText(QStringLiteral("x"));
        QVERIFY(!m_dialog->findChild<QLabel *>(tip)->isVisible());
    }
    // Everything the panel sent reaches the appliance in order: a later command marks the end.
    KyController::instance()->cancelLogin();
    QVERIFY(m_room.waitCommands("user", "cancelLogin", m_since));
    // This check means something only after the wait above: a login sent by the click would have
    // arrived before cancelLogin.
    QVERIFY(m_room.commands("user", "login", m_since).isEmpty());
}

void TestKyLoginDlg::loginSendsTrimmedCredentials()
{
    // The spy is connected before the click, so an answer that comes while the test still waits
    // for the command is not missed.
    QSignalSpy reports(KyController::instance(), &KyController::sgnlLoginInfo);
    type(QStringLiteral("  teacher "), QStringLiteral(" wrong "));
    QTest::mouseClick(child<QPushButton>("loginBtn"), Qt::LeftButton);
    QVERIFY(m_room.waitCommands("user", "login", m_since));
    const QJsonObject sent = m_room.commands("user", "login", m_since).first().value("data").toObject();
    QCOMPARE(sent.value("account").toString(), QString("teacher"));
    QCOMPARE(sent.value("passwd").toString(), QString("wrong"));
    // The dialog stays open for the answer.
    QTRY_VERIFY(!reports.isEmpty());
    // The pointer is tested first because a dialog that had closed and deleted itself would leave
    // it null.
    QVERIFY(m_dialog && m_dialog->isVisible());
}

void TestKyLoginDlg::failures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("tip");
    // Code 1002 stays on page 0 and shows the tip, 2008 moves to page 2 without one, and a code
    // with no special handling, here 1, stays on page 0 with no tip. An empty tip means the label
    // must be hidden.
    QTest::newRow("wrong password") << 1002 << 0 << "The account number or login password is incorrect";
    QTest::newRow("not bound") << 2008 << 2 << "";
    QTest::newRow("other") << 1 << 0 << "";
}

void TestKyLoginDlg::failures()
{
    QFETCH(int, code);
    QFETCH(int, page);
    QFETCH(QString, tip);
    QSignalSpy result(m_dialog.data(), &KyLoginDlg::loginResult);
    m_dialog->slotLoginResult(false, QString(), code);
    // No event loop runs between the call and this check, so loginResult has to be emitted inside
    // slotLoginResult().
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().first().toBool(), false);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->page(), page);
    auto *passwordTip = child<QLabel>("passwordTip");
    QCOMPARE(passwordTip->isVisible(), !tip.isEmpty());
    if (!tip.isEmpty())
        QCOMPARE(passwordTip->text(), tip);
}

void TestKyLoginDlg::successClosesTheDialog()
{
    QSignalSpy result(m_dialog.data(), &KyLoginDlg::loginResult);
    m_dialog->slotLoginResult(true);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().first().toBool(), true);
    // Closed, and gone: the dialog deletes itself.
    QTRY_VERIFY(!m_dialog);
}

void TestKyLoginDlg::qrCodeFromTheAppliance()
{
    QSignalSpy reports(KyController::instance(), &KyController::sgnlLoginInfo);
    auto *qr = child<QLabel>("wechatLbl");
    // An empty code must leave the label without a picture, which makes the later non-null check
    // proof that the real code drew one.
    m_dialog->showQRCode(QString());
    QVERIFY(qr->pixmap(Qt::ReturnByValue).isNull());

    QTest::mouseClick(child<QPushButton>("scanCodeBtn"), Qt::LeftButton);
    QCOMPARE(m_dialog->page(), 1);
    QVERIFY(m_room.waitCommands("user", "QRCode", m_since));
    QTRY_VERIFY(!reports.isEmpty());
    // The report is the signal's first argument, a JSON object with the command name in "cmd" and
    // its payload in "data".
    const QJsonObject report = reports.last().first().toJsonObject();
    QCOMPARE(report.value("cmd").toString(), QString("QRCode"));
    // The code travels as "qrId": that is what the main window hands to the dialog.
    const QString id = report.value("data").toObject().value("qrId").toString();
    QVERIFY(!id.isEmpty());
    m_dialog->showQRCode(id);
    QVERIFY(!qr->pixmap(Qt::ReturnByValue).isNull());
    // The picture has to match the label's size exactly, neither cropped nor leaving a margin.
    QCOMPARE(qr->pixmap(Qt::ReturnByValue).size(), qr->size());
}

void TestKyLoginDlg::cancelTellsTheAppliance()
{
    QSignalSpy rejected(m_dialog.data(), &QDialog::rejected);
    QTest::mouseClick(child<QPushButton>("cancelBtn"), Qt::LeftButton);
    // The rejection is expected during the click itself, while the command to the appliance is
    // waited for below.
    QCOMPARE(rejected.size(), 1);
    QVERIFY(m_room.waitCommands("user", "cancelLogin", m_since));
}

QTEST_MAIN(TestKyLoginDlg)
#include "tst_kylogindlg.moc"

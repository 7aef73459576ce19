/*
 * Checks two helpers: one that lets a single pending request receive an answer signal carrying no
 * id, and one that puts a dialog on a mask over a main widget. Asker issues requests against
 * FakeSession and logs what reaches it, while the test emits the answers by hand.
 */
#include "KyCourseMask.h"
#include "KyMaskWidget.h"
#include "KyOneAnswer.h"

#include <QDialog>
#include <QTest>

// A session whose answers carry no id, as the course service's do.
class FakeSession : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void answered(bool status, QString msg);
};

// Counts the requests sent and keeps the answers received, so a test can tell a dropped answer
// from a request that never went out.
class Asker : public QObject
{
    Q_OBJECT
public:
    explicit Asker(FakeSession *s) : session(s) { }
    void ask()
    {
        KyOneAnswer::request(session, &FakeSession::answered, this, &Asker::onAnswer, [this] { ++sent; });
    }
    FakeSession *session;
    int sent = 0;
    QStringList answers;

public Q_SLOTS:
    void onAnswer(bool, const QString &msg)
    {
        // Ends the wait; without this call the later "late" emission could still arrive here.
        KyOneAnswer::taken(session, &FakeSession::answered);
        answers << msg;
    }
};

class TestKyOneAnswer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anUnansweredRequestDoesNotTakeTheNextAnswer()
    {
        FakeSession session;
        Asker first(&session), second(&session);
        first.ask(); // never answered (a logout, say)
        // Replaces the first asker's wait, so "B" goes to the second alone.
        second.ask();
        Q_EMIT session.answered(true, "B");
        QCOMPARE(first.answers, QStringList());
        QCOMPARE(second.answers, QStringList{"B"});
        // Taken: a stray late answer reaches nobody.
        Q_EMIT session.answered(true, "late");
        QCOMPARE(second.answers, QStringList{"B"});
        // The same receiver asking twice gets one answer, not two.
        second.ask();
        second.ask();
        Q_EMIT session.answered(true, "C");
        QCOMPARE(second.answers, (QStringList{"B", "C"}));
        // One from first and three from second: replacing a pending request still sends the new
        // one.
        QCOMPARE(first.sent + second.sent, 4);
    }

    void maskCoversTheMainWidgetAndHoldsItsDialog()
    {
        QWidget main;
        main.resize(800, 600);
        // Created without a parent; create() puts it under the mask, and main then deletes both.
        auto *dialog = new QDialog;
        dialog->setFixedSize(200, 100);
        KyMaskWidget *mask = KyCourseMask::create(&main, dialog, "courseEdit");
        QCOMPARE(mask->parentWidget(), &main);
        QCOMPARE(dialog->parentWidget(), mask);
        QCOMPARE(mask->property("user").toString(), QString("courseEdit"));
        main.show();
        QVERIFY(!mask->isVisible());
        // Resized after the mask was made, so show() must end with the current size, not 800 x
        // 600.
        main.resize(1000, 700);
        KyCourseMask::show(mask);
        QVERIFY(mask->isVisible() && dialog->isVisible());
        QCOMPARE(mask->geometry(), main.rect());
    }
};

QTEST_MAIN(TestKyOneAnswer)
#include "tst_kyoneanswer.moc"

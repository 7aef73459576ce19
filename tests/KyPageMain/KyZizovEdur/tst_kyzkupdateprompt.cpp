/*
 * Drives the update prompt through its slots by name and checks the dialog each one raises: its
 * text, whether a cancel button shows, and which signal the answer leads to. The slots are queued,
 * so a dialog comes up from the event loop while the test waits. A 20 ms timer finds that dialog
 * among the top-level widgets, records it and clicks a button. The last test answers with a timer
 * of its own to keep a question open while further offers arrive.
 */
#include "KyZizovEdur/KyZKUpdatePrompt.h"
#include "dialogs/KyPageBlockDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The question on screen (it runs under the mask, so it need not be the active modal one).
KyPageBlockDialog *openQuestion()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (auto *dialog = qobject_cast<KyPageBlockDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}
} // namespace

class TestUpdatePrompt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questions_data();
    void questions();
    void oneQuestionAtATime();

private:
    // Answers every question that comes up with `button`; records the texts.
    void answerWith(const char *button)
    {
        // Emptied for each data row, so a size of 1 in questions() counts that row's question
        // alone.
        m_texts.clear();
        // The pointer is kept, not the characters, so the caller's bytes must live as long as the
        // timer runs.
        m_answer = button;
        m_timer.callOnTimeout(this, [this] {
            auto *dialog = openQuestion();
            if (!dialog || dialog->property("answered").toBool())
                return;
            // The mark sits on the dialog itself: ticks that still find it visible after the click
            // leave it alone, and m_texts gets one entry per dialog.
            dialog->setProperty("answered", true);
            m_texts << dialog->findChild<QLabel *>("label")->text();
            // isVisibleTo() asks about the button's own hiding inside the dialog, whatever the
            // state of the windows around it.
            m_cancelShown = dialog->findChild<QPushButton *>("cancelBtn")->isVisibleTo(dialog);
            dialog->findChild<QPushButton *>(m_answer)->click();
        });
        m_timer.start(20);
    }
    QTimer m_timer;
    const char *m_answer = "okBtn";
    QStringList m_texts;
    bool m_cancelShown = false;
};

void TestUpdatePrompt::questions_data()
{
    QTest::addColumn<int>("which"); // 0 change, 1 old, 2 usb
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("switches");
    QTest::addColumn<int>("usb");
    const QString change = "Do you want to switch to the new central control version?";
    const QString usb = "Do you want to update to the new central control version via USB flash drive?";
    QTest::newRow("switch, ok") << 0 << QByteArray("okBtn") << change << true << 1 << 0;
    QTest::newRow("switch, cancel") << 0 << QByteArray("cancelBtn") << change << true << 0 << 0;
    QTest::newRow("too old") << 1 << QByteArray("okBtn") << "The recording version is too old, please upgrade." << false
                             << 0 << 0;
    QTest::newRow("usb, ok") << 2 << QByteArray("okBtn") << usb << true << 0 << 1;
}

void TestUpdatePrompt::questions()
{
    QFETCH(int, which);
    QFETCH(QByteArray, button);
    KyZKUpdatePrompt prompt(nullptr);
    QSignalSpy switchSpy(&prompt, &KyZKUpdatePrompt::sigSwitchVersion);
    QSignalSpy usbSpy(&prompt, &KyZKUpdatePrompt::sigInstallFromUsb);
    answerWith(button.constData());
    // `which` indexes this array, so its order must match the 0, 1, 2 of the data table.
    const char *handlers[] = {"onChangeVersion", "onOldVersion", "onUsbUpdate"};
    QMetaObject::invokeMethod(&prompt, handlers[which], Qt::QueuedConnection);
    QTRY_COMPARE(m_texts.size(), 1);
    QTEST(m_texts.value(0), "text");
    QTEST(m_cancelShown, "cancel");
    QFETCH(int, switches);
    QFETCH(int, usb);
    QTRY_COMPARE(int(switchSpy.size()), switches);
    QTRY_COMPARE(int(usbSpy.size()), usb);
    m_timer.stop();
}

void TestUpdatePrompt::oneQuestionAtATime()
{
    KyZKUpdatePrompt prompt(nullptr);
    // The shared timer would answer the first question too early; `closer` takes its place here.
    m_timer.stop();
    QStringList shown;
    int open = 0;
    QTimer closer;
    closer.callOnTimeout([&] {
        auto *dialog = openQuestion();
        if (!dialog)
            return;
        if (!dialog->property("seen").toBool()) {
            dialog->setProperty("seen", true);
            ++open;
            shown << dialog->findChild<QLabel *>("label")->text();
        }
        // Keep the first question open while more offers arrive.
        if (shown.size() == 1 && open == 1 && !dialog->property("more").toBool()) {
            // On the first tick this queues two more offers and leaves the dialog open; a later
            // tick finds both marks set and clicks okBtn.
            dialog->setProperty("more", true);
            QMetaObject::invokeMethod(&prompt, "onOldVersion", Qt::QueuedConnection);
            QMetaObject::invokeMethod(&prompt, "onChangeVersion", Qt::QueuedConnection);
            return;
        }
        dialog->findChild<QPushButton *>("okBtn")->click();
    });
    closer.start(20);
    QMetaObject::invokeMethod(&prompt, "onOldVersion", Qt::QueuedConnection);
    QTRY_COMPARE(open, 1);
    // About 15 ticks of `closer`. A further question would be a dialog without the "seen" mark and
    // raise `open` to 2.
    QTest::qWait(300);
    QCOMPARE(open, 1);
}

QTEST_MAIN(TestUpdatePrompt)
#include "tst_kyzkupdateprompt.moc"

/*
 * Drives the audio panel, the unmute switch and the removal dialog directly, without a simulated
 * room behind them. User data goes in through setters or through signals emitted on the shared
 * KyBridgeSocket, and signal spies, button states and guarded pointers show what comes out. Each
 * test builds its own widgets, so the bridge singleton is what they have in common. A widget must
 * know its user or room before it is tapped or sent a command, since both decide what the action
 * means.
 */
#include "Component/KyAudioWidget.h"
#include "Component/KyMemberManageWidget.h"
#include "Component/KyOnlineUserContentWidget.h"
#include "Component/KyOnlineUserWidget.h"
#include "KyRemoteButtons.h"
#include "KyRemoteControls.h"
#include "OnlineUser/KyUserListDelegate.h"
#include "kybridgesocket.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The classroom's own audio panel and the lecturer's member switch, through their signals.
class TestKyAudioWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void microphone_data();
    void microphone();
    void speakerVolume();
    void memberSwitchFollowsTheRoom();
    void roomWindowGoesWithAnOpenConfirmation();
};

// The mask and dialog are watched by QPointer, which turns null when its object is destroyed, so a
// window that left either of them behind would fail here.
void TestKyAudioWidget::roomWindowGoesWithAnOpenConfirmation()
{
    // On the heap because the test deletes it itself; the panel is its child and goes in the same
    // delete.
    auto *room = new QWidget;
    room->resize(1280, 720);
    auto *panel = new KyOnlineUserWidget(room);
    room->show();
    // Stands in for a tap on the remove icon: request type 4 is the removal, and it opens the
    // question instead of going straight out.
    Q_EMIT panel->content()->delegate()->updateUserStatus(4, true, "g2", QString());
    QPointer<KyMaskWidget> mask = panel->content()->removeMask();
    QVERIFY(mask && mask->isVisible());
    QPointer<KyMessageDialog> dialog = panel->content()->removeDialog();
    delete room;
    QVERIFY(mask.isNull());
    QVERIFY(dialog.isNull());
}

// In each row "enabled" is the opposite of "mutedAfterTap": the request carries the microphone
// state wanted after the tap. The speaking member goes from unmuted to muted, so enabled is false.
void TestKyAudioWidget::microphone_data()
{
    QTest::addColumn<QVariantMap>("user");
    QTest::addColumn<bool>("shownMuted");
    QTest::addColumn<bool>("mutedAfterTap");
    QTest::addColumn<bool>("enabled");
    // The lecturer's mute wins over the member's own audio flag: the button shows muted, stays so
    // after a tap, and the request still asks for false.
    QTest::newRow("member muted by the lecturer")
        << QVariantMap{{"userId", "m"}, {"role", 2}, {"audio", true}, {"muteAudio", true}} << true << true << false;
    QTest::newRow("lecturer with the microphone off")
        << QVariantMap{{"userId", "l"}, {"role", 1}, {"audio", false}, {"muteAudio", false}} << true << false << true;
    QTest::newRow("member speaking") << QVariantMap{{"userId", "m"}, {"role", 2}, {"audio", true}} << false << true
                                     << false;
    // A missing audio value counts as off, so the first tap asks to switch the microphone on.
    QTest::newRow("nothing known") << QVariantMap{{"userId", "x"}} << true << false << true;
}

void TestKyAudioWidget::microphone()
{
    QFETCH(QVariantMap, user);
    KyAudioWidget audio;
    audio.setCurrentUserInfo(user);
    QTEST(audio.form().btnAudioInput->isChecked(), "shownMuted");
    // Created after setCurrentUserInfo, so the one request counted below comes from the click. The
    // overload names the signature with four arguments.
    QSignalSpy requests(&audio, qOverload<int, bool, QString, QString>(&KyAudioWidget::updateUserStatus));
    audio.form().btnAudioInput->click();
    QTEST(audio.form().btnAudioInput->isChecked(), "mutedAfterTap");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).toInt(), 0);
    QTEST(requests.at(0).at(1).toBool(), "enabled");
    QCOMPARE(requests.at(0).at(2).toString(), user.value("userId").toString());
    QCOMPARE(requests.at(0).at(3).toString(), QString());
}

void TestKyAudioWidget::speakerVolume()
{
    KyAudioWidget audio;
    audio.resize(320, 62);
    audio.show();
    QVERIFY(QTest::qWaitForWindowExposed(&audio));
    QSignalSpy volume(&audio, &KyAudioWidget::speakerVolumeChanged);
    // Setting the volume from code moves the slider but must not emit speakerVolumeChanged, which
    // is kept for the user's own changes.
    audio.setSpeakerVolume(40);
    QCOMPARE(audio.speakerSlider()->value(), 40);
    QCOMPARE(volume.size(), 0);
    audio.form().btnAudioOutput->click();
    QTRY_VERIFY(audio.speakerPopup()->isVisible());
    // Above the speaker button, centred on it.
    const QPoint button = audio.form().btnAudioOutput->mapToGlobal(audio.form().btnAudioOutput->rect().center());
    const QRect popup = audio.speakerPopup()->geometry();
    QCOMPARE(popup.center().x(), button.x());
    QCOMPARE(popup.bottom(), button.y() - 30);
    KyRemoteSlider *slider = audio.speakerSlider();
    // Searches the middle column of the slider for a pixel that means 55, so the test does not
    // depend on the slider's height or margins. A null point says that no pixel gives that value.
    const QPoint at = [&] {
        for (int y = 0; y < slider->height(); ++y)
            if (slider->valueAt({slider->width() / 2, y}) == 55)
                return QPoint(slider->width() / 2, y);
        return QPoint();
    }();
    QVERIFY(!at.isNull());
    // Press and release at one spot must give one report of 55, not one for each event.
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    QCOMPARE(volume.size(), 1);
    QCOMPARE(volume.at(0).at(0).toInt(), 55);
}

void TestKyAudioWidget::memberSwitchFollowsTheRoom()
{
    KyMemberManageWidget member;
    member.setRoomData("R1", {});
    QSignalSpy allow(&member, &KyMemberManageWidget::sigAllowUnmute);
    QVERIFY(member.unmuteSwitch()->isChecked());
    // The inner data is JSON text in a string, not a nested map, just as the switch itself sends
    // it.
    const auto command = [](const char *action) {
        return QVariantMap{{"type", "unmute"}, {"action", action}, {"data", R"({"roomid":"R1"})"}};
    };
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    // Another room's command is ignored.
    Q_EMIT bridge->commandRS("R2", command("close"), true);
    QVERIFY(member.unmuteSwitch()->isChecked());
    QCOMPARE(allow.size(), 0);
    Q_EMIT bridge->commandRS("R1", command("close"), true);
    QVERIFY(!member.unmuteSwitch()->isChecked());
    QCOMPARE(allow.size(), 1);
    QCOMPARE(allow.at(0).at(0).toBool(), false);
    // Already in place: nothing more.
    Q_EMIT bridge->commandRS("R1", command("close"), true);
    // This one differs in the case of its type and carries no data. It is not applied, or the
    // switch would open and the count would reach 2.
    Q_EMIT bridge->commandRS("R1", QVariantMap{{"type", "Unmute"}, {"action", "open"}}, true);
    QCOMPARE(allow.size(), 1);
    // The lecturer's own tap.
    member.unmuteSwitch()->click();
    QVERIFY(member.unmuteSwitch()->isChecked());
    QCOMPARE(allow.size(), 2);
    QCOMPARE(allow.at(1).at(0).toBool(), true);
    member.unmuteSwitch()->click();
    allow.clear();
    // The switch was left off by the tap above. A reset turns it on again without a signal,
    // because it is not the lecturer's choice and must not reach the room.
    member.resetRoom();
    QVERIFY(member.unmuteSwitch()->isChecked());
    QCOMPARE(allow.size(), 0);
}

QTEST_MAIN(TestKyAudioWidget)
#include "tst_kyaudiowidget.moc"

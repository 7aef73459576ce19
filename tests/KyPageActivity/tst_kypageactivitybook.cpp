/*
 * Checks the call lists and the small call dialogs on their own, without a page or a message
 * source around them. The list model is filled, marked and sorted directly, then shown in a real
 * QListView so that taps pass through a delegate back into the model, where the test reads the
 * effect. The dialogs are reached through the object names of their children, clicked, and judged
 * by their signals and texts. English is selected before the first test because many comparisons
 * use English strings, so a test that changes the language has to restore it.
 */
#include "book/KyCallBookDelegate.h"
#include "book/KyCallBookProxyModel.h"
#include "book/KyRecentCallListDelegate.h"
#include "book/KyRecentCallListModel.h"
#include "dialogs/KyCallAddWidget.h"
#include "dialogs/KyCallRequestWidget.h"
#include "dialogs/KyH323CallingDialog.h"
#include "video/KyGuideSetPopup.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

// The call lists, their rows and the small call dialogs.
class TestKyPageActivityBook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { KyTest::useLanguage(QStringLiteral("en_US")); }
    void addItem_data();
    void addItem();
    void callingMark();
    void checkMarksAndRemoval();
    void bookSortsByName();
    void rowTaps_data();
    void rowTaps();
    void addWidgetRefusesEmptyFields_data();
    void addWidgetRefusesEmptyFields();
    void callingDialogCountsDots();
    void requestWidgetSignalsAndPlainAddress();
    void guidePopupShowsStateWithoutSending();
    void guidePopupShowsWholeSourceNames();
};

namespace {
QList<KyRecentCallInfo> three()
{
    return {{"1", "one"}, {"2", "two"}, {"3", "three"}};
}
// Joins each entry as num:name in stored order, so one comparison covers the order and both
// fields. The marks are left out and have to be checked apart.
QStringList nums(const KyRecentCallListModel &m)
{
    QStringList out;
    for (const KyRecentCallInfo &i : m.items())
        out << i.num + ":" + i.name;
    return out;
}
} // namespace

void TestKyPageActivityBook::addItem_data()
{
    QTest::addColumn<QString>("num");
    QTest::addColumn<bool>("toFront");
    QTest::addColumn<QStringList>("expected");
    // The number identifies an entry. With a known number the offered name is dropped, whichever
    // end is asked for; only the front request may move the row, so "3" goes from third to first
    // and keeps "three".
    QTest::newRow("front, already first: nothing, not even the name")
        << "1" << true << QStringList{"1:one", "2:two", "3:three"};
    QTest::newRow("front, further down: moves up with its old name")
        << "3" << true << QStringList{"3:three", "1:one", "2:two"};
    QTest::newRow("front, new") << "9" << true << QStringList{"9:new", "1:one", "2:two", "3:three"};
    QTest::newRow("back, present: keeps the old name") << "2" << false << QStringList{"1:one", "2:two", "3:three"};
    QTest::newRow("back, new: appended") << "9" << false << QStringList{"1:one", "2:two", "3:three", "9:new"};
}

void TestKyPageActivityBook::addItem()
{
    QFETCH(QString, num);
    QFETCH(bool, toFront);
    QFETCH(QStringList, expected);
    KyRecentCallListModel model;
    auto items = three();
    // Entry 3 carries a mark because the front rows shift or move it; finding it marked afterwards
    // shows that the whole entry was kept.
    items[2].isCalling = true;
    model.setItems(items);
    model.addItem("new", num, toFront);
    QCOMPARE(nums(model), expected);
    QCOMPARE(model.findItem("3").isCalling, true); // marks travel with the entry
}

void TestKyPageActivityBook::callingMark()
{
    KyRecentCallListModel model;
    model.setItems(three());
    QSignalSpy calls(&model, &KyRecentCallListModel::sigCallStateChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setData(model.index(1), true, KyRecentCallListModel::CallingRole);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.takeFirst().at(0).toString(), QStringLiteral("2"));
    // Marking the marked row again: off, then on, one signal.
    changed.clear();
    model.setData(model.index(1), true, KyRecentCallListModel::CallingRole);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(calls.size(), 1);
    // Marking another moves the mark.
    calls.clear();
    // At most one row is marked: setting row 0 has to clear row 1 without a separate call.
    model.setData(model.index(0), true, KyRecentCallListModel::CallingRole);
    QVERIFY(model.findItem("1").isCalling);
    QVERIFY(!model.findItem("2").isCalling);
    // Unmarking an unmarked row does nothing.
    calls.clear();
    changed.clear();
    model.setData(model.index(2), false, KyRecentCallListModel::CallingRole);
    QCOMPARE(calls.size(), 0);
    QCOMPARE(changed.size(), 0);
    // Out of range rows are ignored.
    QVERIFY(model.setData(model.index(7), true, KyRecentCallListModel::CallingRole));
    model.clearCalling();
    for (const KyRecentCallInfo &i : model.items())
        QVERIFY(!i.isCalling);
}

void TestKyPageActivityBook::checkMarksAndRemoval()
{
    KyRecentCallListModel model;
    model.setItems(three());
    QVERIFY(model.removeCheckedItems().isEmpty());
    QSignalSpy checked(&model, &KyRecentCallListModel::sigCheckedStateChanged);
    // Row 0 toggles on despite the value false, row 2 toggles on, and row 1 goes on and off again:
    // four signals, two checked rows.
    model.setData(model.index(0), false, KyRecentCallListModel::CheckedRole); // toggles whatever the value
    model.setData(model.index(2), true, KyRecentCallListModel::CheckedRole);
    model.setData(model.index(1), true, KyRecentCallListModel::CheckedRole);
    model.setData(model.index(1), true, KyRecentCallListModel::CheckedRole);
    QCOMPARE(checked.size(), 4);
    QCOMPARE(model.checkedItems().size(), 2);
    // Rows 2 and 0 go in that order; removing from the end keeps the positions of the rows still
    // to be removed valid.
    const auto removed = model.removeCheckedItems();
    QCOMPARE(removed.size(), 2);
    QCOMPARE(removed.at(0).num, QStringLiteral("3")); // last row first
    QCOMPARE(nums(model), QStringList{"2:two"});
}

void TestKyPageActivityBook::bookSortsByName()
{
    KyRecentCallListModel model;
    KyCallBookProxyModel proxy;
    proxy.setSourceModel(&model);
    for (const char *name : {"Bob", "alice", "Carl"})
        model.addItem(name, QString::fromLatin1(name).toLower() + "@host", false);
    QStringList shown;
    for (int r = 0; r < proxy.rowCount(); ++r)
        shown << proxy.index(r, 0).data().value<KyRecentCallInfo>().name;
    // The comparison is case-sensitive: B (66) and C (67) sort before a (97), so alice comes last
    // although she was added second.
    QCOMPARE(shown, (QStringList{"Bob", "Carl", "alice"}));
    QCOMPARE(model.items().at(1).name, QStringLiteral("alice")); // stored in the order added
    // The old number selects the entry, then come the new name and number. No explicit sort
    // follows: the proxy has to reorder on the model's change by itself.
    model.updateItem("alice@host", "Aaron", "aaron@host");
    QCOMPARE(proxy.index(0, 0).data().value<KyRecentCallInfo>().name, QStringLiteral("Aaron"));
}

void TestKyPageActivityBook::rowTaps_data()
{
    QTest::addColumn<bool>("book");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("effect");
    QTest::newRow("book check box") << true << 35 << "checked";
    QTest::newRow("book call column") << true << 1300 << "calling";
    QTest::newRow("book edit column") << true << 1100 << "edit";
    QTest::newRow("book name column") << true << 500 << "none";
    // 466 is the view's width in this case, so the tap lands at x = 444, close to the right end of
    // the row.
    QTest::newRow("recent call text") << false << 466 - 17 - 5 << "calling";
    QTest::newRow("recent name") << false << 200 << "none";
}

void TestKyPageActivityBook::rowTaps()
{
    QFETCH(bool, book);
    QFETCH(int, x);
    QFETCH(QString, effect);
    QListView view;
    view.setFrameShape(QFrame::NoFrame);
    // The tap columns depend on the row width, so each delegate gets the width its x values belong
    // to. Without a frame the viewport starts at the view's left edge.
    view.setFixedWidth(book ? 1500 : 466);
    KyRecentCallListModel model;
    model.setItems({{"10.0.0.1", "Bob"}});
    view.setModel(&model);
    // Both delegates exist in every case so that the edit spy has a sender; for the recent list it
    // must stay empty. Declared after the view, they are destroyed before it.
    KyCallBookDelegate bookDelegate(&view);
    KyRecentCallListDelegate recentDelegate(&view);
    if (book)
        view.setItemDelegate(&bookDelegate);
    else
        view.setItemDelegate(&recentDelegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy edits(&bookDelegate, &KyCallBookDelegate::sigEdit);
    QSignalSpy calls(&model, &KyRecentCallListModel::sigCallStateChanged);
    const QRect row = view.visualRect(model.index(0));
    QCOMPARE(row.height(), book ? 71 : 79);
    // An item view handles mouse input on its viewport, so the click goes there in viewport
    // coordinates, the same system visualRect uses.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
    const KyRecentCallInfo after = model.findItem("10.0.0.1");
    QCOMPARE(after.isChecked, effect == "checked");
    QCOMPARE(after.isCalling, effect == "calling");
    QCOMPARE(calls.size(), effect == "calling" ? 1 : 0);
    QCOMPARE(edits.size(), effect == "edit" ? 1 : 0);
}

void TestKyPageActivityBook::addWidgetRefusesEmptyFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("nameError");
    QTest::addColumn<bool>("addressError");
    QTest::addColumn<bool>("added");
    QTest::newRow("both empty: only the name error") << ""
                                                     << "" << true << false << false;
    QTest::newRow("no address") << "Bob"
                                << "" << false << true << false;
    QTest::newRow("both given, untrimmed") << " Bob"
                                           << "10.0.0.1 " << false << false << true;
}

void TestKyPageActivityBook::addWidgetRefusesEmptyFields()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(bool, nameError);
    QFETCH(bool, addressError);
    QFETCH(bool, added);
    QWidget host;
    host.resize(800, 600);
    auto *add = new KyCallAddWidget(&host);
    // Tells whether the widget has been deleted after closing; the raw pointer would be left
    // dangling, which is why the accepted case returns early.
    QPointer<KyCallAddWidget> alive(add);
    QSignalSpy adds(add, &KyCallAddWidget::sigAdd);
    QSignalSpy cancels(add, &KyCallAddWidget::sigCancel);
    host.show();
    add->show();
    auto *nameError0 = add->findChild<QLabel *>("label_4");
    // A first refusal, then the name is corrected: the name error goes.
    QTest::mouseClick(add->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    QCOMPARE(nameError0->text(), QStringLiteral("Username cannot be empty"));
    // The fields are filled only after a first refusal, so a row that gives a name also proves
    // that the old name error is taken away.
    add->findChild<QLineEdit *>("lineEdit")->setText(name);
    add->findChild<QLineEdit *>("lineEdit_2")->setText(address);
    QTest::mouseClick(add->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    if (added) {
        QCOMPARE(adds.size(), 1);
        QCOMPARE(adds.first().at(0).toString(), name);
        QCOMPARE(adds.first().at(1).toString(), address);
        QCOMPARE(cancels.size(), 1); // closing says so, and the mask goes
        QTRY_VERIFY(alive.isNull());
        return;
    }
    QCOMPARE(adds.size(), 0);
    // A label holding one space means no error. With both fields empty the name is refused first
    // and the address label stays at the space.
    QCOMPARE(nameError0->text() != " ", nameError);
    QCOMPARE(add->findChild<QLabel *>("label_5")->text() != " ", addressError);
    QVERIFY(add->isVisible());
    add->close();
    QCOMPARE(cancels.size(), 1);
}

void TestKyPageActivityBook::callingDialogCountsDots()
{
    KyH323CallingDialog dialog;
    dialog.setCallInfo("10.0.0.1", QString(200, 'x'));
    auto *label = dialog.findChild<QLabel *>("label");
    auto *callee = dialog.findChild<QLabel *>("label_2");
    QCOMPARE(label->text(), QStringLiteral("Calling…"));
    QVERIFY(callee->text().endsWith(QChar(0x2026))); // a long name hides the number
    QStringList seen;
    // Collects the texts as they change: the opening one with the ellipsis character, then one to
    // three full stops and one again. Five entries need four changes, so 6000 ms allows 1.5 s for
    // each.
    QVERIFY(KyTest::waitFor(
        [&] {
            if (seen.isEmpty() || seen.last() != label->text())
                seen << label->text();
            return seen.size() >= 5;
        },
        6000));
    QCOMPARE(seen.mid(1, 4), (QStringList{"Calling.", "Calling..", "Calling...", "Calling."}));
    dialog.setCallInfo("10.0.0.1", "");
    QCOMPARE(callee->text(), QStringLiteral("10.0.0.1"));
    dialog.setCallInfo("10.0.0.1", "Bob");
    QCOMPARE(callee->text(), QStringLiteral("Bob      10.0.0.1"));
}

void TestKyPageActivityBook::requestWidgetSignalsAndPlainAddress()
{
    // One widget per button, since a click closes it. Afterwards only the spies are read, not the
    // widget.
    for (const char *button : {"pushButton", "pushButton_2"}) {
        auto *request = new KyCallRequestWidget;
        QSignalSpy accept(request, &KyCallRequestWidget::sigAccept);
        QSignalSpy cancel(request, &KyCallRequestWidget::sigCancel);
        QSignalSpy closed(request, &KyCallRequestWidget::sigClose);
        request->setRemote("<b>sip:evil</b>");
        request->show();
        // QLabel would by default take the tags as markup and show the text in bold; as plain text
        // the address appears as received.
        QCOMPARE(request->findChild<QLabel *>("label_2")->textFormat(), Qt::PlainText);
        QTest::mouseClick(request->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(accept.size() + cancel.size(), 1);
        QCOMPARE(accept.size(), QByteArray(button) == "pushButton_2" ? 1 : 0);
        QCOMPARE(closed.size(), 1);
    }
}

void TestKyPageActivityBook::guidePopupShowsStateWithoutSending()
{
    QWidget page;
    KyGuideSetPopup popup(&page);
    auto *manual = popup.findChild<QPushButton *>("pushButton");
    auto *semi = popup.findChild<QPushButton *>("pushButton_2");
    auto *stack = popup.findChild<QStackedWidget *>("stackedWidget");
    QVERIFY(manual->isChecked());
    // Type 1 selects the second button and the second page together; type 4 leaves the selection
    // alone, and type 0 goes back to the first page.
    popup.setAutoType(1);
    QVERIFY(semi->isChecked());
    QCOMPARE(stack->currentIndex(), 1);
    popup.setAutoType(4); // voice: unchanged
    QVERIFY(semi->isChecked());
    popup.setSource(5);
    QVERIFY(popup.sourceButton(5)->isChecked());
    popup.setSource(9);
    QVERIFY(popup.sourceButton(5)->isChecked());
    popup.setAutoType(0);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(popup.sourceButton(4)->text(), QStringLiteral("Computer Screen"));
}

// Six source names in three columns: a longer name ("Computer Screen", or what the appliance
// calls its source) widens the popup instead of losing its end ("Comput").
void TestKyPageActivityBook::guidePopupShowsWholeSourceNames()
{
    // A failing QVERIFY returns at once, so the guard brings English back on that path too.
    const auto restore = qScopeGuard([] { KyTest::useLanguage(QStringLiteral("en_US")); });
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        KyGuideSetPopup popup;
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QVERIFY2(KyTest::clippedTexts(&popup).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&popup)));
        QVERIFY(popup.width() >= 454);
        popup.sourceButton(4)->setText(QStringLiteral("Visualiser on the teacher's desk"));
        // Setting the text only requests a new layout; the popup widens when events are processed,
        // hence the retrying check.
        QTRY_VERIFY2(KyTest::clippedTexts(&popup).isEmpty(), qPrintable(KyTest::clippedTexts(&popup)));
    }
}

QTEST_MAIN(TestKyPageActivityBook)
#include "tst_kypageactivitybook.moc"

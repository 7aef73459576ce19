/*
 * Runs the device binding page against a simulated appliance and checks the page together with the
 * commands it sends. Helpers publish an appliance state and wait until the shared controller has
 * taken it over; the cases then work the page by object name and read its labels, its current
 * stacked page and the recorded commands. A mark taken before an action limits a later search to
 * what was sent after it. The appliance is joined once for all cases, while each case gets a new
 * page on top of a known state: logged out, two public servers, nothing bound. Added faults delay
 * or drop cloud answers to show how the page waits.
 */
#include "KyJoinedAppliance.h"
#include "cloud/KyBindSetting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {
KyController *ctl()
{
    return KyController::instance();
}
// Must be armed before the click that opens the dialog, since a modal dialog can hold control
// inside that click until it is closed. The timer polls from the dialog's own event loop and
// presses the named button. If no dialog appears it goes on polling and would answer the next one,
// whichever case opened it.
void answerNextModal(const char *button)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, button] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before the click, because the click may run events and the timer would fire
        // again. It is deleted later and not at once, as this code runs inside its own signal.
        timer->stop();
        timer->deleteLater();
        modal->findChild<QPushButton *>(QLatin1String(button))->click();
    });
    timer->start();
}
} // namespace

class TestKyBindSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void schoolCodeAndCascadeThenBind();
    void saveShowsEveryMissingChoice();
    void unbindRefusedWhileLoggedIn();
    void holdingUnbindForcesALocalClear();
    void privateServerStoresTheCheckedAddress();
    void silentCheckGivesUpAfterSeventeenSeconds();
    void serverList_data();
    void serverList();
    void initEnablesAButtonLeftWaiting();
    void captionsFit();
    void boundValuesStartInOneColumn();
    void screenshots();

private:
    // Finds widgets by object name and returns null for an unknown one. The cases use most results
    // unchecked, so a renamed widget shows up as a crash rather than a failed comparison.
    template<typename W> W *child(const char *name) { return m_page->findChild<W *>(QLatin1String(name)); }
    QWidget *currentPage() { return child<QStackedWidget>("stackedWidgetBind")->currentWidget(); }
    void publishBinding(const QJsonObject &info);
    void publishHosts(const QJsonArray &hosts, int index, bool privateOn = false, const QString &privateHost = {});
    void chooseClassroom();

    // Declared before the page, so it outlives the page when the members are destroyed in reverse
    // order.
    KyJoinedAppliance m_room{QStringLiteral("10.77.0.43")};
    std::unique_ptr<KyBindSetting> m_page;
};

void TestKyBindSetting::initTestCase()
{
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
    // The default locale is separate from the loaded translation, and the cases need both in
    // English.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QVERIFY(m_room.join());
}

// Setting the state only changes what the appliance holds; the get command makes it report the
// value. Waiting for the controller keeps a case from starting on the old binding.
void TestKyBindSetting::publishBinding(const QJsonObject &info)
{
    QVERIFY(m_room.control().setState("cloud", {{"bind_info", info}}));
    QVERIFY(m_room.control().command("cloud", {{"type", "bind_info"}, {"cmd", "get"}}));
    QTRY_COMPARE(ctl()->bindInfo(), info);
}

// The list needs at least one server, since its first entry also serves as the base address. The
// function returns only when servers, index and the private switch have all arrived, so a page
// initialised afterwards builds its list from a complete set.
void TestKyBindSetting::publishHosts(const QJsonArray &hosts, int index, bool privateOn, const QString &privateHost)
{
    const QJsonObject host{{"enable", privateOn}, {"host", privateHost}};
    QVERIFY(m_room.control().setState("manager", {{"private_host", host}}));
    QVERIFY(m_room.control().command("manager", {{"type", "private_host"}, {"cmd", "get"}}));
    QVERIFY(m_room.control().setState("manager",
        {{"cloud_host", QJsonObject{{"host_base", hosts.at(0)}, {"host_public", hosts}, {"host_index", index}}}}));
    QTRY_COMPARE(qApp->property("api_host_public").value<QJsonArray>(), hosts);
    QTRY_COMPARE(qApp->property("api_host_index").toInt(), index);
    QTRY_COMPARE(ctl()->privateHostEnable(), privateOn);
}

void TestKyBindSetting::init()
{
    // Comes first, because a fault left by an earlier case would drop or delay the requests of
    // this one.
    QVERIFY(m_room.control().clearFaults());
    QVERIFY(m_room.control().setState("manager", {{"user", QJsonObject{{"login", false}}}}));
    QTRY_VERIFY(!ctl()->isLogin());
    publishHosts({"https://a.example.com", "https://b.example.com"}, 0);
    publishBinding({});
    // The changes above may raise toasts of their own, so the list is emptied once they are
    // through. The page is created after that and its init reads the settled state.
    m_room.ui.toasts.clear();
    m_page = std::make_unique<KyBindSetting>();
    m_page->resize(1650, 1008);
    m_page->show();
    m_page->init();
}

void TestKyBindSetting::cleanup()
{
    m_page.reset();
}

void TestKyBindSetting::chooseClassroom()
{
    auto *code = child<QLineEdit>("leSchoolCode");
    // The code is entered in two steps with the mark between them, so that the first request after
    // the mark belongs to the sixth character.
    code->setText("KY202");
    const qint64 since = m_room.mark();
    code->setText("KY2026");
    QVERIFY(m_room.waitCommands("http", "request", since));
    QCOMPARE(m_room.commands("http", "request", since).first().value("id").toString(), QStringLiteral("search_school"));
    // Each box is filled by an answer from the cloud, so its entries are awaited before one is
    // chosen; an index set earlier would find nothing to select. Index 0 is the prompt, so 2 means
    // the second building.
    QTRY_COMPARE(child<QComboBox>("cbBuilding")->count(), 3); // "please select" and two buildings
    QCOMPARE(child<QComboBox>("cbBuilding")->itemText(0), QStringLiteral("Please select"));
    child<QComboBox>("cbBuilding")->setCurrentIndex(2);
    QTRY_COMPARE(child<QComboBox>("cbFloor")->count(), 3);
    child<QComboBox>("cbFloor")->setCurrentIndex(1);
    QTRY_COMPARE(child<QComboBox>("cbClassroom")->count(), 3);
    child<QComboBox>("cbClassroom")->setCurrentIndex(2);
}

void TestKyBindSetting::schoolCodeAndCascadeThenBind()
{
    QCOMPARE(currentPage(), child<QWidget>("pageToBind"));
    QVERIFY(!child<QPushButton>("pbUnbind")->isVisibleTo(m_page.get()));
    // Set before any character is typed, so a search for the five characters would be the first
    // request found and would carry the wrong code.
    const qint64 start = m_room.mark();
    chooseClassroom();
    // Five characters asked nothing; the sixth searched at once.
    QCOMPARE(m_room.commands("http", "request", start).first().value("data").toObject().value("code").toString(),
        QStringLiteral("KY2026"));
    // "please select" empties what lies below and asks nothing.
    const qint64 since = m_room.mark();
    // The box below empties within this call, which is why its count is compared directly. The
    // floor chosen next has to fetch its classrooms again, and the single request counted shows
    // that the prompt asked for nothing.
    child<QComboBox>("cbFloor")->setCurrentIndex(0);
    QCOMPARE(child<QComboBox>("cbClassroom")->count(), 0);
    child<QComboBox>("cbFloor")->setCurrentIndex(1);
    QTRY_COMPARE(child<QComboBox>("cbClassroom")->count(), 3);
    QCOMPARE(m_room.commands("http", "request", since).size(), 1);
    child<QComboBox>("cbClassroom")->setCurrentIndex(2);

    const qint64 bind = m_room.mark();
    child<QPushButton>("pbSaveAll")->click();
    // Disabled until the cloud answers, so a second click cannot send the binding twice.
    QVERIFY(!child<QPushButton>("pbSaveAll")->isEnabled());
    QVERIFY(m_room.waitCommands("http", "request", bind));
    const QJsonObject request = m_room.commands("http", "request", bind).first();
    QCOMPARE(request.value("id").toString(), QStringLiteral("update_record"));
    // The ids follow the choices made: second building, first floor, second room gives b2-1-r2.
    // The school comes from the code search, and its id is sent as a string.
    QCOMPARE(request.value("data").toObject(),
        (QJsonObject{{"roomId", "b2-1-r2"}, {"roomName", "b2-102"}, {"schoolId", "7"}, {"schoolCode", "KY2026"},
            {"schoolName", "Sunrise School"}}));
    QVERIFY(m_room.waitToast("Connected"));
    QTRY_COMPARE(currentPage(), child<QWidget>("pageBindInfo"));
    QCOMPARE(child<QLabel>("lbSchoolName")->text(), QStringLiteral("Sunrise School"));
    QCOMPARE(child<QLabel>("lbBuildingName")->text(), QStringLiteral("Science Hall"));
    QCOMPARE(child<QLabel>("lbClassroomName")->text(), QStringLiteral("b2-102"));
    QVERIFY(child<QPushButton>("pbUnbind")->isVisibleTo(m_page.get()));
    // The server can be changed only while nothing is bound.
    QVERIFY(!child<QComboBox>("cbHost")->isEnabled());
}

void TestKyBindSetting::saveShowsEveryMissingChoice()
{
    // Asks whether the label would show inside the page.
    auto shown = [this](const char *name) { return child<QLabel>(name)->isVisibleTo(m_page.get()); };
    const qint64 since = m_room.mark();
    // Four characters start no search, so no school is known. Only that error appears, since the
    // choices below depend on the school.
    child<QLineEdit>("leSchoolCode")->setText("KY20");
    child<QPushButton>("pbSaveAll")->click();
    QVERIFY(shown("lbErrSchool"));
    QVERIFY(!shown("lbErrBuilding"));

    child<QLineEdit>("leSchoolCode")->setText("KY2026");
    QTRY_COMPARE(child<QComboBox>("cbBuilding")->count(), 3);
    child<QPushButton>("pbSaveAll")->click();
    QVERIFY(!shown("lbErrSchool"));
    // With a school found, a single save marks all three empty choices together and not just the
    // first. Nothing was sent, so the button stays enabled.
    QVERIFY(shown("lbErrBuilding"));
    QVERIFY(shown("lbErrFloor"));
    QVERIFY(shown("lbErrClassroom"));
    QVERIFY(child<QPushButton>("pbSaveAll")->isEnabled());
    // Looks at the whole case: searching for the school is a request too, so the list is not
    // empty, but none of the entries may be a binding.
    for (const QJsonObject &c : m_room.commands("http", "request", since))
        QVERIFY(c.value("id").toString() != QLatin1String("update_record"));
}

void TestKyBindSetting::unbindRefusedWhileLoggedIn()
{
    publishBinding({{"school", QJsonObject{{"id", "7"}, {"code", "KY2026"}, {"name", "Sunrise School"}}},
        {"room", QJsonObject{{"roomId", 101}, {"roomName", "b1-101"}}}});
    QCOMPARE(currentPage(), child<QWidget>("pageBindInfo")); // a numeric room id counts as bound
    QVERIFY(m_room.control().setState("manager", {{"user", QJsonObject{{"login", true}, {"name", "teacher"}}}}));
    QTRY_VERIFY(ctl()->isLogin());
    // The mark stands before the refused click. The first request after it is the delete_record
    // sent after logging out, which shows that the refused click sent nothing.
    const qint64 since = m_room.mark();
    child<QPushButton>("pbUnbind")->click();
    QCOMPARE(
        m_room.toastTexts().last(), QStringLiteral("The account is logged in, please log out first and then unbind"));
    QVERIFY(!QApplication::activeModalWidget());

    // Logged out: confirmed, the appliance unbinds and says so.
    QVERIFY(m_room.control().setState("manager", {{"user", QJsonObject{{"login", false}}}}));
    QTRY_VERIFY(!ctl()->isLogin());
    // Armed before the click, as the confirmation opens inside it.
    answerNextModal("okBtn");
    child<QPushButton>("pbUnbind")->click();
    QVERIFY(m_room.waitCommands("http", "request", since));
    QCOMPARE(m_room.commands("http", "request", since).first().value("id").toString(), QStringLiteral("delete_record"));
    QVERIFY(m_room.waitToast("unbind succeed"));
    QTRY_COMPARE(currentPage(), child<QWidget>("pageToBind"));
}

void TestKyBindSetting::holdingUnbindForcesALocalClear()
{
    publishBinding({{"school", QJsonObject{{"id", "7"}, {"code", "KY2026"}, {"name", "Sunrise School"}}},
        {"room", QJsonObject{{"roomId", "b1-1-r1"}, {"roomName", "b1-101"}}}});
    auto *unbind = child<QPushButton>("pbUnbind");
    auto *force = child<QPushButton>("pbUnbindForce");
    QVERIFY(!force->isVisible());
    // Started before the press, so the measured time cannot be shorter than the real hold. The 95
    // percent allows for a coarse timer firing early.
    QElapsedTimer held;
    held.start();
    // Pressed without a release, since a complete click would ask to unbind in the normal way.
    QTest::mousePress(unbind, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(force->isVisible(), 8000);
    QVERIFY(held.elapsed() >= KyBindSetting::forceUnbindHoldMs * 95 / 100);
    QTest::mouseRelease(unbind, Qt::LeftButton);
    QVERIFY(!QApplication::activeModalWidget()); // the release after the hold unbinds nothing

    const qint64 since = m_room.mark();
    answerNextModal("okBtn");
    force->click();
    // The button hides again after use, so forcing a second time needs another long hold.
    QVERIFY(!force->isVisible());
    QVERIFY(m_room.waitCommands("bind_info", "clear_local", since));
    QTRY_COMPARE(currentPage(), child<QWidget>("pageToBind"));
    // The forced way clears the binding on the appliance alone; no request goes to the cloud, so
    // it also works when the cloud is out of reach.
    QVERIFY(m_room.commands("http", "request", since).isEmpty());
}

void TestKyBindSetting::privateServerStoresTheCheckedAddress()
{
    auto *host = child<QComboBox>("cbHost");
    // The private server is the last entry, whatever the number of public ones. Choosing it
    // changes the server, so the page for an unknown binding replaces the one asking for a school.
    host->setCurrentIndex(host->count() - 1);
    QCOMPARE(currentPage(), child<QWidget>("pageBindUnknow"));
    QVERIFY(child<QWidget>("wdPrivateHost")->isVisible());
    child<QPushButton>("pbSaveAll")->click();
    QVERIFY(child<QLabel>("lbErrHost")->isVisible()); // no address, nothing sent

    // The check takes a moment; what the field holds meanwhile is not what was checked.
    QVERIFY(m_room.control().addFault({"slow-check", "cloud", "http", "request", "delay", 800, 1}));
    child<QLineEdit>("lePrivateHttp")->setText("http://10.77.0.50:8080/");
    const qint64 since = m_room.mark();
    child<QPushButton>("pbSaveAll")->click();
    QCOMPARE(child<QPushButton>("pbSaveAll")->text(), QStringLiteral("Checking"));
    QVERIFY(!child<QPushButton>("pbSaveAll")->isEnabled());
    child<QLineEdit>("lePrivateHttp")->setText("http://typed.later.example.com");
    QVERIFY(m_room.waitCommands("private_host", "set", since));
    QCOMPARE(m_room.commands("http", "request", since).first().value("data").toObject().value("host").toString(),
        QStringLiteral("http://10.77.0.50:8080")); // one trailing "/" gone
    // The stored address equals the one sent for checking and not the one typed meanwhile, so the
    // page must remember it when the check starts.
    QCOMPARE(m_room.commands("private_host", "set", since).first().value("data").toObject(),
        (QJsonObject{{"enable", true}, {"host", "http://10.77.0.50:8080"}}));
    QVERIFY(child<QPushButton>("pbSaveAll")->isEnabled());
    QCOMPARE(child<QPushButton>("pbSaveAll")->text(), QStringLiteral("Save"));
    // The server change unbinds: the appliance's new bind info asks for a binding.
    QVERIFY(m_room.waitToast("Device not linked, please link"));
}

void TestKyBindSetting::silentCheckGivesUpAfterSeventeenSeconds()
{
    // The request is dropped, so no answer and no error ever comes back; only the page's own time
    // limit can end the wait.
    QVERIFY(m_room.control().addFault({"silent", "cloud", "http", "request", "drop", 0, -1}));
    auto *host = child<QComboBox>("cbHost");
    host->setCurrentIndex(host->count() - 1);
    child<QLineEdit>("lePrivateHttp")->setText("http://10.77.0.51");
    QElapsedTimer waited;
    waited.start();
    child<QPushButton>("pbSaveAll")->click();
    QVERIFY(!child<QPushButton>("pbSaveAll")->isEnabled());
    // The limit given here is longer than the page's own, otherwise the wait in the test would end
    // first. Afterwards the button and its text are back, so the user can try again.
    QVERIFY(m_room.waitToast("Please check the Platform Address", 25000));
    // A coarse timer may fire up to 5 % early.
    QVERIFY(waited.elapsed() >= KyBindSetting::hostCheckTimeoutMs * 95 / 100);
    QVERIFY(m_room.ui.toasts.last().error);
    QVERIFY(child<QPushButton>("pbSaveAll")->isEnabled());
    QCOMPARE(child<QPushButton>("pbSaveAll")->text(), QStringLiteral("Save"));
    QVERIFY(child<QLabel>("lbErrHost")->isVisible());
}

void TestKyBindSetting::serverList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("shown");
    // In English one public server is listed, then the private one.
    QTest::newRow("listed") << 0 << 0 << "https://a.example.com";
    // A server may be in use without being in the list: the selection is then -1, but its address
    // is still shown. An index past the end of the array has no address, so the label is empty.
    QTest::newRow("second server, not listed") << 1 << -1 << "https://b.example.com";
    QTest::newRow("beyond the array") << 2 << -1 << "";
}

void TestKyBindSetting::serverList()
{
    QFETCH(int, index);
    QFETCH(int, selected);
    QFETCH(QString, shown);
    publishHosts({"https://a.example.com", "https://b.example.com"}, index);
    m_page->init();
    auto *host = child<QComboBox>("cbHost");
    // Two servers were announced but only the first is listed, and the second entry is the private
    // one.
    QCOMPARE(host->count(), 2);
    QCOMPARE(host->currentIndex(), selected);
    QCOMPARE(child<QLabel>("lbPublicHttp")->text(), shown);
    QVERIFY(child<QWidget>("wdPublicHost")->isVisible());
    // A server change saved while nothing is selected sends no index.
    const qint64 since = m_room.mark();
    if (selected < 0) {
        // Typing a private address counts as a change of server and brings up the page whose save
        // button would send the choice.
        child<QLineEdit>("lePrivateHttp")->setText("x");
        QCOMPARE(currentPage(), child<QWidget>("pageBindUnknow"));
        child<QPushButton>("pbSaveAll")->click();
    }
    // A later announcement of other servers rebuilds the list.
    publishHosts({"https://c.example.com"}, 0);
    m_page->init();
    QCOMPARE(host->itemData(0).toString(), QStringLiteral("https://c.example.com"));
    QCOMPARE(child<QLabel>("lbPublicHttp")->text(), QStringLiteral("https://c.example.com"));
    // Moving to the private entry and back counts as a change made by hand, so the save that
    // follows sends the index although it equals the one in use.
    host->setCurrentIndex(1);
    host->setCurrentIndex(0);
    child<QPushButton>("pbSaveAll")->click();
    QVERIFY(m_room.waitCommands("public_host", "set_index", since));
    const QList<QJsonObject> sent = m_room.commands("public_host", "set_index", since);
    // The mark was set before the save with nothing selected, so exactly one command in this span
    // proves that the earlier save sent none.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().value("data").toInt(), 0);
}

void TestKyBindSetting::initEnablesAButtonLeftWaiting()
{
    // The cloud never answers the bind; coming back to the tab gives the button back.
    chooseClassroom();
    QVERIFY(m_room.control().addFault({"lost", "cloud", "http", "request", "drop", 0, -1}));
    child<QPushButton>("pbSaveAll")->click();
    QVERIFY(!child<QPushButton>("pbSaveAll")->isEnabled());
    m_page->init();
    QVERIFY(child<QPushButton>("pbSaveAll")->isEnabled());
}

// The caption column is as wide in every language; a longer caption wraps inside it.
void TestKyBindSetting::captionsFit()
{
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        auto *page = new KyBindSetting;
        KyFormHost host(page);
        host.show();
        page->init();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Captions not visible in the current state are skipped. The count guards against a run
        // that skips them all and so checks nothing.
        int seen = 0;
        for (const char *name : {"label", "label_2", "label_4", "label_7", "label_8", "label_9", "label_10"}) {
            auto *caption = page->findChild<QLabel *>(QLatin1String(name));
            if (!caption || !caption->isVisible())
                continue;
            ++seen;
            const QString why = KyTest::clipped(caption);
            QVERIFY2(why.isEmpty(), qPrintable(language + ": " + why));
        }
        QVERIFY(seen >= 2);
    }
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

namespace {
// Where a widget's words begin as drawn: its first column holding a light pixel.
int firstLitColumn(const QImage &shot, const QWidget *widget, const QWidget *page)
{
    const QRect box(widget->mapTo(page, QPoint(0, 0)), widget->size());
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (qGray(shot.pixel(x, y)) > 128)
                return x;
        }
    }
    return -1;
}
} // namespace

// Once bound, the server can no longer be chosen and is shown as a value like those beside the
// other captions, so its words start where theirs do.
void TestKyBindSetting::boundValuesStartInOneColumn()
{
    const QJsonObject school{{"id", "7"}, {"code", "KY2026"}, {"name", "Sunrise School"}};
    // Each case names the widget below the server that holds a value in that state. With a room
    // bound this is the label with the school name; with only the school bound it is the field
    // with the school code.
    const struct
    {
        const char *what;
        QJsonObject info;
        const char *below;
    } cases[] = {
        {"room bound", {{"school", school}, {"room", QJsonObject{{"roomId", 101}, {"roomName", "b1-101"}}}},
            "lbSchoolName"},
        {"school bound", {{"school", school}, {"room", QJsonObject{}}}, "leSchoolCode"},
    };
    for (const auto &bound : cases) {
        publishBinding(bound.info);
        QTRY_VERIFY2(!child<QComboBox>("cbHost")->isEnabled(), bound.what);
        // One picture serves all the measurements of a case, so every start is taken from the same
        // layout.
        const QImage shot = m_page->grab().toImage();
        const int server = firstLitColumn(shot, child<QComboBox>("cbHost"), m_page.get());
        QVERIFY2(server >= 0, bound.what);
        for (const char *name : {"lbPublicHttp", bound.below}) {
            auto *value = child<QWidget>(name);
            QVERIFY2(value->isVisible(), name);
            const int start = firstLitColumn(shot, value, m_page.get());
            // Two pixels are allowed, since where the ink of a word begins depends on its first
            // letter.
            QVERIFY2(qAbs(start - server) <= 2,
                qPrintable(QStringLiteral("%1: %2 starts at %3, the server at %4")
                               .arg(QLatin1String(bound.what), QLatin1String(name))
                               .arg(start)
                               .arg(server)));
        }
    }
}

void TestKyBindSetting::screenshots()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        QLocale::setDefault(QLocale(language));
        auto *page = new KyBindSetting;
        KyFormHost host(page);
        host.show();
        page->init();
        page->findChild<QLineEdit *>("leSchoolCode")->setText("KY2026");
        // The buildings arrive with the answer to the search, so the picture waits for them and
        // shows a filled form.
        QTRY_COMPARE(page->findChild<QComboBox *>("cbBuilding")->count(), 3);
        KyTest::screenshot(&host, "setting-bind-" + language);
    }
    // Both settings hold for the whole program, so both are put back to English.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

QTEST_MAIN(TestKyBindSetting)
#include "tst_kybindsetting.moc"

#include "KyJourney.h"
#include "KyJourneyAudit.h"

#include <QtTest>

// Every page of the main window and the main dialogs of each, one screenshot apiece, in each
// language on a full-HD screen and in English on any other: what a reviewer looks through for
// clipped, untranslated or unstyled texts. Each step waits for the page's own landmark, so a
// page that no longer opens fails here. Beside each screenshot the program's audit looks for
// clipped texts, Chinese on a screen of another language and widgets that the platform's style
// draws; what it finds is listed, with every shot it was found on, when the language ends.
class TestJourneyAllPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyPage_data();
    void everyPage();

private:
    // The appliance switches its page (as another panel would), and the program follows until
    // the landmark shows.
    bool followTo(int pageType, const QString &landmark);
    void shot(const QString &page);
    // Until the programme's picture shows on the visible canvas: a stream starts only with its
    // page, and a shot taken before its first picture shows a black canvas.
    bool waitForPicture(int timeoutMs = 10000);
    bool closeWindow(const QString &window, const QString &button);
    // Opens a dialog with its button, takes its picture and closes it again (with Escape when
    // `closer` is empty).
    void visitDialog(const char *opener, const char *window, const char *name, const char *closer);

    std::unique_ptr<KyJourney::Appliance> m_room;
    std::unique_ptr<KyJourney::Program> m_program;
    QString m_prefix;
    QString m_language;
    int m_lastPage = 0;
    QMap<QString, QStringList> m_unfinished; // finding -> shots
    QJsonArray m_findings;
};

namespace {
const QString Pin = QStringLiteral("246810");

} // namespace

void TestJourneyAllPages::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QJsonObject setup = m_room->control().state("manager").value("setup").toObject();
    setup.insert("adminPass", Pin);
    QVERIFY(m_room->control().setState("manager", {{"setup", setup}}));
}

bool TestJourneyAllPages::followTo(int pageType, const QString &landmark)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_room->control().setState(QStringLiteral("manager"),
            {{QStringLiteral("page"),
                QJsonObject{{QStringLiteral("type"), pageType}, {QStringLiteral("last_type"), m_lastPage}}}});
        if (m_program->waitVisible(landmark, true, 4000)) {
            m_lastPage = pageType;
            return true;
        }
        // Re-entering from home, where every page is reached from.
        m_room->control().setState(QStringLiteral("manager"),
            {{QStringLiteral("page"), QJsonObject{{QStringLiteral("type"), 0}, {QStringLiteral("last_type"), 0}}}});
        m_program->waitVisible(QStringLiteral("pbLive"), true, 3000);
        m_lastPage = 0;
    }
    return false;
}

bool TestJourneyAllPages::closeWindow(const QString &window, const QString &button)
{
    return m_program->answer(window, button) && m_program->waitVisible(window, false, 5000);
}

void TestJourneyAllPages::visitDialog(const char *opener, const char *window, const char *name, const char *closer)
{
    QVERIFY2(m_program->tapUntil(QLatin1String(opener), QLatin1String(window)), name);
    shot(QLatin1String(name));
    if (*closer) {
        QVERIFY2(closeWindow(QLatin1String(window), QLatin1String(closer)), name);
    } else {
        QVERIFY(m_program->key(QStringLiteral("Escape")));
        QVERIFY2(m_program->waitVisible(QLatin1String(window), false, 5000), name);
    }
}

void TestJourneyAllPages::shot(const QString &page)
{
    QVERIFY2(!m_program->screenshot(m_prefix + page).isEmpty(), qPrintable(page));
    QJsonArray found;
    for (const QString &finding : KyJourney::unfinished(*m_program, m_language, &found))
        m_unfinished[finding] << page;
    for (const QJsonValue &f : std::as_const(found)) {
        QJsonObject o = f.toObject();
        o.insert("shot", page);
        m_findings.append(o);
    }
}

bool TestJourneyAllPages::waitForPicture(int timeoutMs)
{
    const QString file = m_prefix + QStringLiteral("picture-probe");
    return QTest::qWaitFor(
        [&] {
            const QJsonObject w = m_program->find(QStringLiteral("liveCanvas"));
            const QRect canvas(w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt());
            if (!w.value("visible").toBool() || canvas.width() < 40 || canvas.height() < 40)
                return false;
            const QString path = m_program->screenshot(file);
            const QImage screen(path);
            QFile::remove(path);
            if (screen.isNull())
                return false;
            // The empty canvas is near black; every stream of the appliance is a bright colour.
            const QImage picture = screen.copy(canvas);
            int lit = 0, samples = 0;
            for (int y = picture.height() / 10; y < picture.height(); y += picture.height() / 10) {
                for (int x = picture.width() / 10; x < picture.width(); x += picture.width() / 10, ++samples) {
                    const QColor c = picture.pixelColor(x, y);
                    lit += qMax(c.red(), qMax(c.green(), c.blue())) > 64;
                }
            }
            return lit * 2 > samples;
        },
        timeoutMs);
}

void TestJourneyAllPages::everyPage_data()
{
    KyJourney::addLanguageRows();
}

void TestJourneyAllPages::everyPage()
{
    QFETCH(QString, language);
    m_prefix = QStringLiteral("allpages-%1-%2-").arg(language, KyJourney::screenSize());
    m_language = language;
    m_unfinished.clear();
    m_findings = {};
    m_program = std::make_unique<KyJourney::Program>();
    // The previous language left the appliance on the activity page, which a joining program
    // would follow.
    QVERIFY(m_room->control().setState("manager", {{"page", QJsonObject{{"type", 0}, {"last_type", m_lastPage}}}}));
    m_lastPage = 0;
    KyJourney::Program::Options options;
    options.language = language;
    QVERIFY2(m_program->start(options), qPrintable(m_program->output()));
    QVERIFY(m_program->waitVisible("searchView", true, 15000));
    QTRY_VERIFY_WITH_TIMEOUT(m_program->find("searchView/iconView").value("visible").toBool(), 15000);
    shot("devices");
    // The saved appliances, still empty, and the dialog that adds one by its address.
    QVERIFY(m_program->tapUntil("saveDevicesButton", "noSavePage"));
    shot("devices-saved");
    visitDialog("addButton", "ipEdit", "devices-add", "cancelButton");
    QVERIFY(m_program->tapUntil("deviceButton", "searchView"));
    QVERIFY2(m_program->joinFirstDevice(30000), qPrintable(m_program->output()));
    QVERIFY(m_program->waitVisible("KyPageMain", true, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(m_program->text("lbCount") == "3", 15000); // the day's classes are in
    shot("home");

    // Home's settings menu and the confirmation of one of its entries (Reboot), cancelled.
    QVERIFY(m_program->tapUntil("pbSetting", "settingMenu"));
    shot("home-menu");
    for (const char *key : {"Down", "Down", "Down", "Return"})
        QVERIFY(m_program->key(QLatin1String(key)));
    QVERIFY(m_program->waitVisible("KyPageBlockDialog", true, 5000));
    shot("home-confirm");
    QVERIFY(closeWindow("KyPageBlockDialog", "KyPageBlockDialog/cancelBtn"));
    visitDialog("pbLogin", "KyLoginDlg", "home-login", "KyLoginDlg/cancelBtn");

    const struct
    {
        int type;
        const char *landmark;
        const char *name;
    } pages[] = {
        {1, "KyPageLive", "live"},
        {2, "KyPageVK", "keying"},
        {8, "KyPageFile", "file"},
        {10, "KyNetworkCheck", "networkcheck"},
        {6, "KySipH323CallWidget", "call"},
        {7, "KySipH323VideoWidget", "callvideo"},
    };
    for (const auto &page : pages) {
        QVERIFY2(followTo(page.type, QLatin1String(page.landmark)), page.name);
        // The file list's pager shows once the appliance's listing is in.
        if (page.type == 8)
            QVERIFY(m_program->waitVisible("pageCtrlWidget", true, 10000));
        if (page.type == 1 || page.type == 2)
            QVERIFY2(waitForPicture(), page.name);
        shot(QLatin1String(page.name));
        // The source tiles keep out from under the floating return group.
        if (page.type == 1 || page.type == 2) {
            const auto rect = [](const QJsonObject &w) {
                return QRect(w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt());
            };
            const QJsonObject group = m_program->find(QStringLiteral("bcakWidget"));
            QVERIFY2(group.value("visible").toBool(), page.name);
            for (const char *tile : {"preview1", "preview3", "preview5"})
                QVERIFY2(!rect(m_program->find(QLatin1String(tile))).intersects(rect(group)), tile);
        }
        if (page.type == 1)
            visitDialog("btnLiveList", "KyPageVKListWidget", "live-list", "");
        if (page.type == 2)
            visitDialog("btnLayerPicture", "KyMaterialWidget", "keying-materials", "KyMaterialWidget/cancelBtn");
        // The dial page's dialog for a new entry of its book.
        if (page.type == 6) {
            QVERIFY(m_program->tapUntil("btnAddCall", "KyCallAddWidget"));
            shot("call-add");
            QVERIFY(closeWindow("KyCallAddWidget", "KyCallAddWidget/pushButton"));
        }
    }

    // The settings page, each tab of its simple column, then the administrator's column.
    QVERIFY(followTo(9, "pbSBase"));
    for (const char *tab : {"SBase", "SRecord"}) {
        QVERIFY(m_program->tapUntil(QStringLiteral("pb") + tab, QStringLiteral("page") + tab));
        shot(QStringLiteral("setting-") + QString::fromLatin1(tab).toLower());
    }
    QVERIFY(m_program->tapUntil("pbSAdvanced", "pageSAdvanced"));
    shot("setting-pin");
    for (const QChar digit : Pin)
        QVERIFY(m_program->tap(QStringLiteral("pbN") + digit));
    if (!m_program->waitVisible("pbANetwork", true, 8000))
        QFAIL(qPrintable(m_program->screenshot(m_prefix + "failed")));
    const struct
    {
        const char *button;
        const char *form;
    } tabs[] = {{"pbANetwork", "pageANetwork"}, {"pbAAudio", "pageAAudio"}, {"pbAVideo", "pageAVideo"},
        {"pbADirect", "pageADirect"}, {"pbALive", "pageALive"}, {"pbAActivity", "pageAActivity"},
        {"pbASys", "pageASys"}, {"pbAOther", "pageAOther"}, {"pbABind", "pageABind"}};
    for (const auto &tab : tabs) {
        QVERIFY2(m_program->tapUntil(QLatin1String(tab.button), QLatin1String(tab.form)), tab.button);
        shot(QStringLiteral("setting-") + QString::fromLatin1(tab.form + 5).toLower());
        // The settings' content and its scroll bar end short of the floating return group.
        const auto rect = [](const QJsonObject &w) {
            return QRect(w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt());
        };
        QVERIFY2(!rect(m_program->find(QStringLiteral("saRight"))).intersects(rect(m_program->find("bcakWidget"))),
            tab.form);
        if (QByteArray(tab.form) == "pageAVideo")
            visitDialog("cameraBtn", "KyManageCamerasDlg", "setting-cameras", "KyManageCamerasDlg/cancelBtn");
    }

    // The remote classroom: the activity page's course list and its join page.
    QVERIFY(followTo(0, "pbActivity"));
    QVERIFY(m_program->tapUntil("pbActivity", "btnRemoteList"));
    QVERIFY2(waitForPicture(), "activity");
    shot("activity");
    visitDialog("btnRemoteCreate", "KyCourseAdd", "remote-create", "KyCourseAdd/pbCancel");
    QVERIFY(m_program->tapUntil("btnRemoteList", "courseListView"));
    shot("remote-courses");
    // Every finding, allowed or not, beside the screenshots, for a reviewer.
    QFile list(KyJourney::binaryDir() + "/screenshots/" + m_prefix + "audit.json");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(QJsonDocument(m_findings).toJson());
    list.close();
    m_program->stop();
    QStringList lines;
    for (auto it = m_unfinished.cbegin(); it != m_unfinished.cend(); ++it)
        lines << it.key() + QStringLiteral("  [") + it.value().join(' ') + ']';
    QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("\n") + lines.join('\n')));
}

QTEST_GUILESS_MAIN(TestJourneyAllPages)
#include "tst_journey_all_pages.moc"

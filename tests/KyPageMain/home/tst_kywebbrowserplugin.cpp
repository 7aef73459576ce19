/*
 * Calls KyWebBrowserPlugin::show() with a working plug-in, a library lacking the entry point and a
 * path that does not exist. The test plug-in leaves the address and a call count as properties on
 * the parent widget, and the test reads them back from there.
 */
#include "shell/KyWebBrowserPlugin.h"

#include <QLibrary>
#include <QtTest>

class TestKyWebBrowserPlugin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void call_data();
    void call();
};

void TestKyWebBrowserPlugin::call_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("called");
    QTest::newRow("plug-in") << QStringLiteral(KY_BROWSER_PLUGIN) << true;
    QTest::newRow("no entry point") << QStringLiteral(KY_BROWSER_NOENTRY) << false;
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/libKyWebBrowser.so") << false;
}

// The browser runs on the given parent with the start address, and the library is unloaded
// after the call in every case.
void TestKyWebBrowserPlugin::call()
{
    QFETCH(QString, path);
    QFETCH(bool, called);
    QWidget parent;
    QLibrary library;
    const QString url = QStringLiteral("https://search.example/?q=a b");
    QCOMPARE(KyWebBrowserPlugin::show(library, path, &parent, url), called);
    QCOMPARE(parent.property("browserCalls").toInt(), called ? 1 : 0);
    // An unset property reads as 0 or an empty string, so the failing rows prove that no plug-in
    // code ran.
    QCOMPARE(parent.property("browserUrl").toString(), called ? url : QString());
    QVERIFY(!library.isLoaded());
    if (called) {
        // The same QLibrary object is used again, so the first unload must leave it reusable.
        QVERIFY(KyWebBrowserPlugin::show(library, path, &parent, url));
        QCOMPARE(parent.property("browserCalls").toInt(), 2);
        QVERIFY(!library.isLoaded());
    }
}

QTEST_MAIN(TestKyWebBrowserPlugin)
#include "tst_kywebbrowserplugin.moc"

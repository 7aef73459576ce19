#include "KyCredentialStore.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

// The system store on a machine without a keyring: the classroom PC often has none. Sign-in
// must still get an answer (or it waits for ever), and the password must not end up in a file.
class TestKyCredentialStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void systemStoreWithoutKeyring();
    void memoryStoreKeepsAccountsApart();

private:
    QTemporaryDir m_home;
};

void TestKyCredentialStore::initTestCase()
{
    QVERIFY(m_home.isValid());
    // No session bus and a home of its own: whatever the store would write lands here.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(m_home.path()));
}

void TestKyCredentialStore::systemStoreWithoutKeyring()
{
    const QString secret = QStringLiteral("marker-Pw-7c41e9");
    const auto store = KyCredentialStore::system();
    store->write(QStringLiteral("teacher"), secret);

    int answers = 0;
    QString answer = QStringLiteral("not answered");
    store->read(QStringLiteral("teacher"), [&](const QString &password) {
        ++answers;
        answer = password;
    });
    QTRY_COMPARE(answers, 1);
    QCOMPARE(answer, QString());

    store->remove(QStringLiteral("teacher"));
    QDirIterator it(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
    }
}

void TestKyCredentialStore::memoryStoreKeepsAccountsApart()
{
    const auto store = KyCredentialStore::memory();
    store->write(QStringLiteral("a"), QStringLiteral("1"));
    store->write(QStringLiteral("b"), QStringLiteral("2"));
    store->write(QStringLiteral("a"), QStringLiteral("3"));
    store->remove(QStringLiteral("b"));
    QStringList seen;
    for (const char *account : {"a", "b", "c"})
        store->read(QLatin1String(account), [&](const QString &password) { seen << password; });
    QCOMPARE(seen, (QStringList{"3", "", ""}));
}

QTEST_GUILESS_MAIN(TestKyCredentialStore)
#include "tst_kycredentialstore.moc"

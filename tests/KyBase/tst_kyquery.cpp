#include "KyQuery.h"

#include <QTest>
#include <QUrl>

class TestKyQuery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void travels_data();
    void travels();
};

void TestKyQuery::travels_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("encoded"); // as it goes on the wire
    QTest::newRow("percent escape lookalike") << "5%41"
                                              << "5%2541";
    QTest::newRow("lone percent") << "100%"
                                  << "100%25";
    QTest::newRow("encoded percent") << "%25"
                                     << "%2525";
    QTest::newRow("plus") << "a+b"
                          << "a+b";
    QTest::newRow("space") << "a b"
                           << "a%20b";
    QTest::newRow("ampersand and equals") << "a&b=c"
                                          << "a%26b%3Dc";
    QTest::newRow("hash") << "a#b"
                          << "a%23b";
    QTest::newRow("chinese") << QString::fromUtf8("课堂") << "%E8%AF%BE%E5%A0%82";
    QTest::newRow("empty") << ""
                           << "";
}

void TestKyQuery::travels()
{
    QFETCH(QString, value);
    QFETCH(QString, encoded);
    QUrlQuery query;
    KyQuery::addItem(query, "name", value);
    KyQuery::addItem(query, "page", "1");
    QUrl url("http://10.77.0.2:30041/list");
    url.setQuery(query);

    const QString wire = QString::fromLatin1(url.toEncoded());
    QCOMPARE(wire, "http://10.77.0.2:30041/list?name=" + encoded + "&page=1");

    // The receiving side decodes once and sees the value as it was given.
    const QUrlQuery received(QUrl::fromEncoded(wire.toLatin1()));
    QCOMPARE(received.queryItemValue("name", QUrl::FullyDecoded), value);
    QCOMPARE(received.queryItemValue("page", QUrl::FullyDecoded), QString("1"));
}

QTEST_GUILESS_MAIN(TestKyQuery)
#include "tst_kyquery.moc"

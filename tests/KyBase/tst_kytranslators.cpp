#include "KyTestSupport.h"
#include "KyTranslators.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The program's catalogue and Qt's own go in together, so Qt's dialogs speak the chosen
// language; a second install replaces both.
class TestKyTranslators : public QObject
{
    Q_OBJECT
private slots:
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void fileDialogInChinese();
};

void TestKyTranslators::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated");
    QTest::newRow("Chinese") << "zh_CN" << true;
    QTest::newRow("Japanese, by the language alone") << "ja_JP" << true;
    QTest::newRow("Korean") << "ko_KR" << true;
    QTest::newRow("Italian") << "it_IT" << true;
    QTest::newRow("English") << "en_US" << false;
}

void TestKyTranslators::qtTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, translated);
    const QString source = QStringLiteral("Look in:");
    // From another language first: the earlier catalogue must not linger.
    QVERIFY(KyTranslators::install(translated ? QStringLiteral("en_US") : QStringLiteral("zh_CN")));
    QVERIFY(KyTranslators::install(language));
    QVERIFY2(KyTranslators::qtCatalogueLoaded() || !translated, "Qt's own catalogues are not installed");
    const QString shown = QCoreApplication::translate("QFileDialog", "Look in:");
    QCOMPARE(shown != source, translated);
    // The program's own texts still come from its catalogue, ahead of Qt's.
    if (language == QLatin1String("zh_CN"))
        QVERIFY(QCoreApplication::translate("KyMainWidget", "Stop playing") != QLatin1String("Stop playing"));
}

// Only Qt's words are looked at here: the program shows this dialog dressed in its own look,
// and the pictures are taken of that.
void TestKyTranslators::fileDialogInChinese()
{
    QVERIFY(KyTranslators::install(QStringLiteral("zh_CN")));
    QFileDialog dialog(nullptr, QStringLiteral("导出日志"), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.resize(900, 560);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    QVERIFY(lookIn);
    QVERIFY2(lookIn->text() != QLatin1String("Look in:"), qPrintable(lookIn->text()));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
    QVERIFY(buttons->button(QDialogButtonBox::Cancel)->text() != QLatin1String("Cancel"));
    KyTranslators::install(QStringLiteral("en_US"));
    QVERIFY(QTest::qWaitFor([&] { return lookIn->text() == QLatin1String("Look in:"); }, 5000));
}

QTEST_MAIN(TestKyTranslators)
#include "tst_kytranslators.moc"

/*
 * Checks how settings behave between the shared KyConfigManager and its INI file: stored values
 * win, missing ones fall back to a default that is also written, and a failed save is logged
 * without harming the old file. Before each test function or data row, init() points the one
 * manager at a path in a fresh temporary folder, so the tests share the object but not its file.
 * The tests act through the manager, then mostly look behind it, at the raw text from fileText()
 * or through a separate QSettings.
 */
#include "KyFullDisk.h"
#include "KyLogCapture.h"
#include "settings/KyConfigManager.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestKyConfigManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function, and again before each row of a data-driven
    // one.
    void init();
    void missingKeyWritesDefault_data();
    void missingKeyWritesDefault();
    void storedValueWins();
    void severalKeysAtOnce();
    void writeIsOnDiskAtOnce();
    void sharedDefaultsStayApart();
    void unreadableFileGivesDefaults();
    void fullDiskIsLogged();

private:
    // Gives an empty string when the file can't be opened, so a missing file fails a contains()
    // check instead of stopping the test.
    QString fileText() const;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestKyConfigManager::init()
{
    // Assigning the new folder destroys the old QTemporaryDir, which deletes the previous test's
    // files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The "config" subfolder is not created here. Tests that prepare a file make it themselves;
    // the others leave that to the manager's first write.
    m_path = m_dir->filePath("config/guiconfig.ini");
    KyConfigManager::instance()->setConfigFile(m_path);
}

QString TestKyConfigManager::fileText() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestKyConfigManager::missingKeyWritesDefault_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("line");
    // The rows cover a bool, positive and negative numbers and plain text, because each has to
    // come out in the INI file in exactly the form given in `line`.
    const struct
    {
        const KyConfigManager::Key &key;
        const char *line;
    } rows[] = {
        {KyConfig::UsbCopy, "USBCopy=true"},
        {KyConfig::MqttPort, "MqttPort=1883"},
        {KyConfig::Language, "language=zh_CN"},
        {KyConfig::AutoOffScreen, "AutoOffScreen=-1"},
        {KyConfig::FontScroll, "fontScroll=false"},
        {KyConfig::Log, "log=1"},
        {KyConfig::MqttHost, "MqttHost=127.0.0.1"},
        {KyConfig::BeginRecord, "beginRecord=ctrl+g"},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.line) << QString(row.key.group) << QString(row.key.key) << row.key.defaultValue
                                << QString(row.line);
    }
}

void TestKyConfigManager::missingKeyWritesDefault()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    QFETCH(QString, line);
    // Makes the parent folder only; the file itself first appears with the setValue() below.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    // Another key of the group is there already; the missing one joins it.
    KyConfigManager::instance()->setValue(group, "other", 5);
    // This read has a side effect: the key is missing, so the default is returned and also saved,
    // which the text checks below rely on.
    const QVariant read = KyConfigManager::instance()->value(group, key, expected);
    // Compared as text, so the check does not depend on the type inside the QVariant: true and
    // "true" both give "true".
    QCOMPARE(read.toString(), expected.toString());
    const QString text = fileText();
    QVERIFY2(text.contains("[" + group + "]\n"), qPrintable(text));
    QVERIFY2(text.contains(line + "\n"), qPrintable(text));
    // The earlier key must survive the write of the default, so the manager has to add to the
    // group and not replace it.
    QCOMPARE(QSettings(m_path, QSettings::IniFormat).value(group + "/other").toInt(), 5);
}

void TestKyConfigManager::storedValueWins()
{
    KyConfigManager *config = KyConfigManager::instance();
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written behind the manager's back, after init() has already set the path. The values differ
    // from the defaults (true and 1), so a default returned by mistake would show.
    file.write("[App]\nUSBCopy=false\nlog=0\n[Device]\nMqttPort=abc\n");
    file.close();
    QCOMPARE(config->value(KyConfig::UsbCopy).toBool(), false);
    QCOMPARE(config->value(KyConfig::Log).toInt(), 0);
    // A mistyped value comes back as the conversion gives it, and is not replaced.
    QCOMPARE(config->value(KyConfig::MqttPort).toInt(), 0);
    // toInt() gives 0 for "abc", and would for a stored 0 too, so only the raw text proves that
    // the file was left alone.
    QVERIFY(fileText().contains("MqttPort=abc"));
}

void TestKyConfigManager::severalKeysAtOnce()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[App]\nlog=0\nlanguage=en_US\n");
    file.close();
    // Stored values win, missing ones come back as their defaults and are written, in order.
    const QVariantList read = KyConfigManager::instance()->values(
        {KyConfig::Log, KyConfig::UsbCopy, KyConfig::MqttPort, KyConfig::Language});
    // Two keys are stored and two are missing, one of them in a group the file does not have yet.
    // The answers follow the order of the request, not that of the file.
    QCOMPARE(read.size(), 4);
    QCOMPARE(read.at(0).toInt(), 0);
    QCOMPARE(read.at(1).toBool(), true);
    QCOMPARE(read.at(2).toInt(), 1883);
    QCOMPARE(read.at(3).toString(), QString("en_US"));
    QSettings stored(m_path, QSettings::IniFormat);
    QCOMPARE(stored.value("App/log").toInt(), 0);
    QCOMPARE(stored.value("App/USBCopy").toBool(), true);
    QCOMPARE(stored.value("Device/MqttPort").toInt(), 1883);
    QCOMPARE(stored.value("App/language").toString(), QString("en_US"));
}

void TestKyConfigManager::writeIsOnDiskAtOnce()
{
    KyConfigManager *config = KyConfigManager::instance();
    config->setValue(KyConfig::MqttHost, "10.77.0.2");
    // A new group and its folder are created by the first write.
    QVERIFY(fileText().contains("[Device]\nMqttHost=10.77.0.2\n"));
    QCOMPARE(config->value(KyConfig::MqttHost).toString(), QString("10.77.0.2"));
    config->setValue(KyConfig::MqttHost, "127.0.0.1");
    QCOMPARE(config->value(KyConfig::MqttHost).toString(), QString("127.0.0.1"));
    QCOMPARE(QSettings(m_path, QSettings::IniFormat).value("Device/MqttHost").toString(), QString("127.0.0.1"));
}

void TestKyConfigManager::sharedDefaultsStayApart()
{
    // These keys share the default "ctrl+y". Changing one must not reach the others, whether they
    // were read before the change (NextPageCut) or only after it (LastPageCut).
    KyConfigManager *config = KyConfigManager::instance();
    QCOMPARE(config->value(KyConfig::PersonCut).toString(), QString("ctrl+y"));
    QCOMPARE(config->value(KyConfig::NextPageCut).toString(), QString("ctrl+y"));
    config->setValue(KyConfig::PersonCut, "ctrl+p");
    QCOMPARE(config->value(KyConfig::PersonCut).toString(), QString("ctrl+p"));
    QCOMPARE(config->value(KyConfig::NextPageCut).toString(), QString("ctrl+y"));
    QCOMPARE(config->value(KyConfig::LastPageCut).toString(), QString("ctrl+y"));
}

void TestKyConfigManager::unreadableFileGivesDefaults()
{
    // The path is a folder: nothing can be read or written, the defaults still come back.
    QVERIFY(QDir().mkpath(m_path));
    QCOMPARE(KyConfigManager::instance()->value(KyConfig::UsbCopy).toBool(), true);
    QCOMPARE(KyConfigManager::instance()->value(KyConfig::Language).toString(), QString("zh_CN"));
    KyConfigManager::instance()->setValue(KyConfig::Language, "en_US");
    // Still the default and not "en_US": a value that could not be saved is not kept in memory
    // either.
    QCOMPARE(KyConfigManager::instance()->value(KyConfig::Language).toString(), QString("zh_CN"));
}

void TestKyConfigManager::fullDiskIsLogged()
{
    KyTest::FullDisk disk;
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    // Replaces the path from init(), so that fileText() also reads from the small disk.
    m_path = disk.filePath("guiconfig.ini");
    KyConfigManager *config = KyConfigManager::instance();
    config->setConfigFile(m_path);
    config->setValue(KyConfig::MqttHost, "10.77.0.2");
    // Taken while there is still room, so a valid file exists for the failed saves to damage.
    const QString before = fileText();
    QVERIFY(disk.fill());
    {
        KyLogCapture log;
        log.install();
        // The long value makes the new file far bigger than the old one, so saving it needs space
        // the disk no longer has.
        config->setValue(KyConfig::Mac, QString(8192, 'm'));
        QCOMPARE(log.matching({m_path, "not saved"}).size(), 1);
        config->value(KyConfig::UsbCopy); // a default written on first read
        QCOMPARE(log.matching({m_path, "not saved"}).size(), 2);
    }
    // Neither failed save may truncate the file or leave part of the new content in it.
    QCOMPARE(fileText(), before);
    disk.free();
    // A failure must not stick: once there is space, the same manager saves again.
    config->setValue(KyConfig::MqttHost, "10.77.0.3");
    QCOMPARE(QSettings(m_path, QSettings::IniFormat).value("Device/MqttHost").toString(), QString("10.77.0.3"));
}

QTEST_GUILESS_MAIN(TestKyConfigManager)
#include "tst_kyconfigmanager.moc"

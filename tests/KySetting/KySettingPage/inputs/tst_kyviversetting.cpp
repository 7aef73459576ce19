/*
 * Checks when an address form lets the user save, what saving changes, and when its fields can be
 * edited. The address in use is the application property "device_ip": initTestCase() sets it
 * before the form is built, and saveJoinsAndWaits() changes it through the form. All tests share
 * one form, so text left in it carries over to the next.
 */
#include "KyTestSupport.h"
#include "link/KyController.h"
#include "network/KyIpv4LineEdit.h"
#include "settings/KyConfigManager.h"
#include "viver/KyViverSettingWidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The directing appliance's address form, run on its own: nothing in the program opens it.
class TstKyViverSetting : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<KyViverSettingWidget> m_form;

    QLineEdit *address() { return m_form->findChild<QLineEdit *>("leDeviceIP"); }
    QPushButton *save() { return m_form->findChild<QPushButton *>("pbDeviceIPSave"); }

private slots:
    void initTestCase()
    {
        QVERIFY(KyTest::useLanguage("en_US"));
        // Settings go into a temporary directory. The path is set before init(), so the controller
        // starts with it and not with the user's own file.
        KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
        qApp->setProperty("p_path_resource", m_dir.filePath("resource"));
        KyController::instance()->init();
        qApp->setProperty("device_ip", "10.77.0.250");
        m_form = std::make_unique<KyViverSettingWidget>();
        m_form->show();
    }

    // The button is enabled only for a complete IPv4 address that differs from the current one.
    void saveNeedsANewAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("new address") << "10.0.0.1" << true;
        QTest::newRow("octet above 255") << "192.168.1.256" << false;
        QTest::newRow("three parts") << "192.168.1" << false;
        QTest::newRow("the current one") << "10.77.0.250" << false;
        QTest::newRow("trailing text") << "10.0.0.1 x" << false;
    }
    void saveNeedsANewAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        address()->setText(text);
        QCOMPARE(save()->isEnabled(), enabled);
    }

    // Saving takes over the address at once and disables the button; typing another address
    // enables it again, even during the pause.
    void saveJoinsAndWaits()
    {
        address()->setText("10.77.0.251");
        save()->click();
        QCOMPARE(qApp->property("device_ip").toString(), QString("10.77.0.251"));
        QVERIFY(!save()->isEnabled());
        address()->setText("10.77.0.252");
        QVERIFY(save()->isEnabled());
        address()->setText("10.77.0.251");
        // After the pause the rule holds again: this is now the current address.
        QTest::qWait(KyViverSettingWidget::saveLockMs + 200);
        QVERIFY(!save()->isEnabled());
        // Ends the connection that saving started.
        KyController::instance()->disconnectDevice();
    }

    void manualMakesTheFieldsEditable()
    {
        auto *type = m_form->findChild<QComboBox *>("cbEditType");
        const QList<QLineEdit *> octets = m_form->addressField()->fields();
        // Item 0 keeps the octets read-only, item 1 opens them.
        QVERIFY(octets.first()->isReadOnly());
        type->setCurrentIndex(1);
        QVERIFY(!octets.first()->isReadOnly());
        type->setCurrentIndex(0);
        QVERIFY(octets.first()->isReadOnly());
    }

    void cleanupTestCase() { m_form.reset(); }
};

QTEST_MAIN(TstKyViverSetting)
#include "tst_kyviversetting.moc"

#include "FakeControllerUi.h"
#include "KyApp/KyApp.h"
#include "KyBuildSettings.h"
#include "KyTestSupport.h"
#include "base/KyAdvancePasswd.h"
#include "shell/KyOtherSetting.h"
#include "shell/KyPageSetting.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {
void type(KyAdvancePasswd *pad, const QString &digits)
{
    for (QChar c : digits)
        pad->form().digits[c.digitValue()]->click();
}
QString cells(KyAdvancePasswd *pad)
{
    QString s;
    for (QLabel *cell : pad->form().cells)
        s += cell->text().isEmpty() ? QStringLiteral("_") : cell->text();
    return s;
}
} // namespace

// The settings page's PIN gate and its two columns.
class TstKyPageSetting : public QObject
{
    Q_OBJECT
    FakeControllerUi m_ui;
    std::unique_ptr<KyPageSetting> m_page;

    KyAdvancePasswd *pad() const { return qobject_cast<KyAdvancePasswd *>(m_page->formPage(KySettingTab::SAdvanced)); }
    QWidget *shown() const { return m_page->form().swRight->currentWidget(); }

private Q_SLOTS:
    void initTestCase()
    {
        KyController::instance()->setUi(&m_ui);
        m_page = std::make_unique<KyPageSetting>();
        m_page->resize(1920, 1000);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void init()
    {
        // Each case starts on Basic in the simple column.
        Q_EMIT KyController::instance()->sgnlChangeMqtt();
    }

    // With no password reported, the build's administrator password opens the pad.
    void padChecksThePassword_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("correct");
        QTest::newRow("build setting") << QString::fromLatin1(KyBuild::adminPassword) << true;
        QTest::newRow("wrong") << "123456" << false;
    }
    void padChecksThePassword()
    {
        QFETCH(QString, digits);
        QFETCH(bool, correct);
        QCOMPARE(KyController::instance()->adminPasswd(), QString::fromLatin1(KyBuild::adminPassword));
        QSignalSpy ok(pad(), &KyAdvancePasswd::correctPassword);
        type(pad(), digits);
        QCOMPARE(cells(pad()), QString("******"));
        type(pad(), "1"); // a seventh key before the check is ignored
        QCOMPARE(pad()->typed(), 6);
        QTRY_COMPARE(pad()->typed(), 0);
        QCOMPARE(ok.size(), correct ? 1 : 0);
        QCOMPARE(pad()->form().passwordTips->isVisibleTo(pad()), !correct);
        QCOMPARE(cells(pad()), QString("______"));
        if (!correct) {
            type(pad(), "4"); // typing again hides the error line
            QVERIFY(!pad()->form().passwordTips->isVisibleTo(pad()));
        }
    }

    void backspace()
    {
        pad()->form().pbBackspace->click();
        QCOMPARE(pad()->typed(), 0);
        type(pad(), "123");
        pad()->form().pbBackspace->click();
        QCOMPARE(cells(pad()), QString("**____"));
    }

    // The LAN icon's road: PIN pad, then the network tab; Back shows an empty pad, Back
    // again goes home from Basic.
    void pinGateAndBack()
    {
        m_page->switchToAdvancePage(KyPageSetting::AP_Network);
        QCOMPARE(shown(), m_page->formPage(KySettingTab::SAdvanced));
        type(pad(), QString::fromLatin1(KyBuild::adminPassword));
        QTRY_VERIFY(m_page->isAdvancedShown());
        QVERIFY(m_page->form().pbANetwork->isChecked());
        QCOMPARE(shown(), m_page->formPage(KySettingTab::ANetwork));
        KyTest::screenshot(m_page.get(), "setting_advanced_network");

        m_page->switchToAdvancePage(KyPageSetting::AP_Other);
        QCOMPARE(shown(), m_page->formPage(KySettingTab::AOther));

        QSignalSpy home(m_page.get(), &KyPageBase::backHome);
        type(pad(), "12");
        m_page->form().pbBack->click();
        QVERIFY(!m_page->isAdvancedShown());
        QCOMPARE(shown(), m_page->formPage(KySettingTab::SAdvanced));
        QCOMPARE(pad()->typed(), 0);
        QCOMPARE(home.size(), 0);
        m_page->form().pbBack->click();
        QCOMPARE(home.size(), 1);
        QVERIFY(m_page->form().pbSBase->isChecked());
        QCOMPARE(shown(), m_page->formPage(KySettingTab::SBase));
    }

    // After the PIN the stored tab opens; a tab asked for in the advanced column opens at once.
    void storedAdvancedTab()
    {
        m_page->switchToAdvancePage(KyPageSetting::AP_Sys);
        type(pad(), QString::fromLatin1(KyBuild::adminPassword));
        QTRY_VERIFY(m_page->isAdvancedShown());
        QCOMPARE(shown(), m_page->formPage(KySettingTab::ASys));
        m_page->switchToAdvancePage(KyPageSetting::AP_Bind);
        QCOMPARE(shown(), m_page->formPage(KySettingTab::ABind));
    }

    // The next appliance shows nothing of the unlocked column without its own PIN.
    void leavingTheApplianceLocks()
    {
        m_page->switchToAdvancePage(KyPageSetting::AP_Audio);
        type(pad(), QString::fromLatin1(KyBuild::adminPassword));
        QTRY_VERIFY(m_page->isAdvancedShown());
        type(pad(), "12");
        Q_EMIT KyController::instance()->sgnlChangeMqtt();
        QVERIFY(!m_page->isAdvancedShown());
        QCOMPARE(shown(), m_page->formPage(KySettingTab::SBase));
        QCOMPARE(m_page->currentAdvancedPage(), KyPageSetting::AP_Network);
        QCOMPARE(pad()->typed(), 0);
        // A mere page change keeps the column.
        m_page->switchToAdvancePage(KyPageSetting::AP_Network);
        type(pad(), QString::fromLatin1(KyBuild::adminPassword));
        QTRY_VERIFY(m_page->isAdvancedShown());
        m_page->aboutToHide();
        m_page->resetData(false);
        QVERIFY(m_page->isAdvancedShown());
    }

    void ipCheckToasts_data()
    {
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("saved") << true << "Save successed192.168.1.20";
        QTest::newRow("collision") << false << "Save failed, ip address collision:192.168.1.20";
    }
    void ipCheckToasts()
    {
        QFETCH(bool, result);
        QFETCH(QString, text);
        m_ui.toasts.clear();
        const QJsonObject message{{"type", "networkConfig"}, {"cmd", "ipCheckResult"},
            {"data", QJsonObject{{"result", result}, {"ip", "192.168.1.20"}}}};
        m_page->slotMqttDataRecv(KyController::T_ZUDudo, message);
        QCOMPARE(m_ui.toasts.size(), 0);
        m_page->slotMqttDataRecv(KyController::T_Tools, message);
        QCOMPARE(m_ui.toasts.size(), 1);
        QCOMPARE(m_ui.toasts.first().text, text);
        QVERIFY(!m_ui.toasts.first().error);
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en_US";
        QTest::newRow("zh") << "zh_CN";
    }
    // A form taller than the page scrolls inside it; the page keeps its size, and a short form
    // has nothing to scroll.
    void tallFormsScroll()
    {
        QScrollArea *area = m_page->form().saRight;
        QVERIFY(area);
        int tall = 0;
        for (int i = 0; i < KySettingTab::StackCount; ++i) {
            m_page->form().swRight->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QTRY_COMPARE(
                area->widget()->height(), qMax(area->viewport()->height(), shown()->minimumSizeHint().height()));
            QVERIFY2(m_page->minimumSizeHint().height() <= 1000, m_page->form().pages[i]->objectName().toLatin1());
            const bool fits = shown()->minimumSizeHint().height() <= area->viewport()->height();
            QCOMPARE(area->verticalScrollBar()->maximum() == 0, fits);
            if (!fits && tall++ == 0) {
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                KyTest::screenshot(m_page.get(), "setting_scrolled_form");
            }
        }
        QCOMPARE(m_page->height(), 1000);
        m_page->form().swRight->setCurrentIndex(KySettingTab::SBase);
        QCoreApplication::processEvents();
        QTRY_COMPARE(area->verticalScrollBar()->maximum(), 0);
        qInfo() << "forms that scroll:" << tall;
    }
    // The Other tab's save buttons: on a full-HD screen the file form fits with its button in
    // view; where a form is taller than the page, a mouse drag scrolls it like a finger until
    // the button is in view, and a tap there still presses it.
    void otherTabSaveButtonsInReach()
    {
        m_page->switchToAdvancePage(KyPageSetting::AP_Other);
        type(pad(), QString::fromLatin1(KyBuild::adminPassword));
        QTRY_COMPARE(shown(), m_page->formPage(KySettingTab::AOther));
        const auto restore = qScopeGuard([this] { m_page->resize(1920, 1000); });
        QScrollArea *area = m_page->form().saRight;
        QWidget *viewport = area->viewport();
        QScrollBar *bar = area->verticalScrollBar();
        QWindow *window = m_page->windowHandle();
        for (const char *name : {"pageAISaveBtn", "saveFtpBtn"}) {
            shown()->findChild<QPushButton *>(qstrcmp(name, "saveFtpBtn") == 0 ? "pbFile" : "pbAI")->click();
            auto *save = shown()->findChild<QPushButton *>(name);
            QVERIFY(save);
            QTRY_VERIFY(save->isVisible());
            const auto inView
                = [&] { return viewport->rect().contains(QRect(save->mapTo(viewport, QPoint(0, 0)), save->size())); };
            // The file form fits a full-HD page; the AI form's first mode, with its camera rows,
            // runs past it.
            if (qstrcmp(name, "saveFtpBtn") == 0) {
                m_page->resize(1920, 1080);
                bar->setValue(0);
                QTRY_VERIFY2(inView(),
                    qPrintable(QString("%1 at %2 of %3")
                                   .arg(name)
                                   .arg(save->mapTo(viewport, QPoint(0, 0)).y())
                                   .arg(viewport->height())));
                KyTest::screenshot(m_page.get(), "setting_other_ftp_fits");
            }
            m_page->resize(1920, 1000);
            bar->setValue(0);
            if (qstrcmp(name, "pageAISaveBtn") == 0)
                QTRY_VERIFY2(!inView(), name);
            int moved = 0;
            for (int drag = 0; drag < 12 && !inView(); ++drag) {
                const int before = bar->value();
                // On the form's empty right half, from near its foot upwards.
                const QPoint start
                    = viewport->mapTo(m_page.get(), QPoint(viewport->width() * 3 / 4, viewport->height() - 80));
                QTest::mousePress(window, Qt::LeftButton, {}, start);
                for (int step = 1; step <= 8; ++step)
                    QTest::mouseMove(window, start - QPoint(0, 40 * step));
                QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(0, 320));
                if (QTest::qWaitFor([&] { return bar->value() > before; }, 2000))
                    ++moved;
                QTRY_COMPARE(QScroller::scroller(viewport)->state(), QScroller::Inactive);
            }
            QVERIFY2(moved > 0 || qstrcmp(name, "saveFtpBtn") == 0, name);
            QVERIFY2(inView(), name);
            QSignalSpy clicked(save, &QPushButton::clicked);
            QTest::mouseClick(window, Qt::LeftButton, {}, save->mapTo(m_page.get(), save->rect().center()));
            QTRY_COMPARE(clicked.size(), 1);
        }
        // Each AI mode is as tall as its own rows: the second, without the first one's camera
        // rows, leaves no blank band above the speech settings.
        shown()->findChild<QPushButton *>("pbAI")->click();
        auto *modes = shown()->findChild<QStackedWidget *>("stackedWidget", Qt::FindChildrenRecursively);
        QVERIFY(modes);
        modes = modes->currentWidget()->findChild<QStackedWidget *>("stackedWidget");
        QVERIFY(modes);
        for (int mode = 0; mode < modes->count(); ++mode) {
            modes->setCurrentIndex(mode);
            QWidget *rows = modes->currentWidget();
            QTRY_COMPARE(modes->height(),
                qMax(rows->minimumSizeHint().height(),
                    rows->hasHeightForWidth() ? rows->heightForWidth(modes->width()) : 0));
        }
    }
    // The record and live form fits a full-HD page in every language with the margin below
    // its last panel and Save button, as at 1366x768, instead of ending on the page's edge.
    void liveFormKeepsItsBottomMargin()
    {
        const QFont before = QApplication::font();
        QFont font(KyApp::fontFamily());
        font.setPixelSize(18);
        QApplication::setFont(font);
        const auto restore = qScopeGuard([&] {
            QApplication::setFont(before);
            KyTest::useLanguage(QStringLiteral("en_US"));
        });
        for (const QString &language : KyTest::languages()) {
            QVERIFY(KyTest::useLanguage(language));
            KyPageSetting page;
            page.resize(1920, 1080);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            page.form().swRight->setCurrentWidget(page.formPage(KySettingTab::ALive));
            QScrollArea *area = page.form().saRight;
            auto *save = page.formPage(KySettingTab::ALive)->findChild<QPushButton *>("saveBtn");
            QVERIFY(save);
            QTRY_VERIFY(save->isVisible());
            QWidget *form = page.formPage(KySettingTab::ALive);
            QTRY_COMPARE(area->widget()->height(), qMax(area->viewport()->height(), form->minimumSizeHint().height()));
            const int bottom = save->mapTo(area->viewport(), QPoint(0, save->height())).y();
            QVERIFY2(area->verticalScrollBar()->maximum() == 0 && bottom + 20 <= area->viewport()->height(),
                qPrintable(QStringLiteral("%1: Save ends at %2 of %3")
                               .arg(language)
                               .arg(bottom)
                               .arg(area->viewport()->height())));
        }
    }
    // Every tab's caption fits beside its icon in every language: shrunk or on two lines, never cut.
    void tabCaptionsFit()
    {
        // The program's own font, which the captions are fitted in.
        const QFont before = QApplication::font();
        QFont font(KyApp::fontFamily());
        font.setPixelSize(18);
        QApplication::setFont(font);
        for (const QString &language : KyTest::languages()) {
            QVERIFY(KyTest::useLanguage(language));
            KyPageSetting page;
            page.resize(1920, 1000);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            const QList<QPushButton *> tabs = page.form().swLeft->findChildren<QPushButton *>();
            QVERIFY(tabs.size() >= 12);
            for (QPushButton *tab : tabs) {
                tab->ensurePolished();
                const QStringList lines = tab->text().split('\n');
                QVERIFY(lines.size() <= 2);
                for (const QString &line : lines) {
                    // Left padding, icon and the gap after it come before the text; a margin
                    // stays free before the right edge.
                    const int right = 36 + tab->iconSize().width() + 4 + tab->fontMetrics().horizontalAdvance(line);
                    QVERIFY2(right + 12 <= tab->width(), qPrintable(language + ": " + line));
                }
                QVERIFY(tab->fontMetrics().height() * lines.size() <= tab->height());
            }
        }
        QApplication::setFont(before);
    }
    void screenshots()
    {
        QFETCH(QString, language);
        QVERIFY(KyTest::useLanguage(language));
        KyPageSetting page;
        page.resize(1920, 1000);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        KyTest::screenshot(&page, "setting_basic_" + language);
        page.form().pbSRecord->click();
        KyTest::screenshot(&page, "setting_liverec_" + language);
        page.form().pbSAdvanced->click();
        KyTest::screenshot(&page, "setting_pin_" + language);
    }
};

QTEST_MAIN(TstKyPageSetting)
#include "tst_kypagesetting.moc"

#pragma once

#include "FakeControllerUi.h"
#include "KyJourney.h"
#include "KyTestSupport.h"
#include "data/KySettingHTTP.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"
#include "settings/KyConfigManager.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// The settings forms joined to a simulated appliance in this process: what they send is read
// back from the appliance's journal, what it answers reaches them through the real link.
class KyInputsFixture
{
public:
    explicit KyInputsFixture(const QString &address) : m_room(std::make_unique<KyJourney::Appliance>("A", address)) { }

    bool start(const QJsonObject &coreState = {})
    {
        KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
        qApp->setProperty("p_path_resource", m_dir.filePath("resource"));
        KyController::instance()->setUi(&ui);
        KyController::instance()->init();
        // As the settings page does at start-up: the data layer fills its caches on connecting.
        KySettingHTTP::instance();
        if (!m_room->start())
            return false;
        if (!coreState.isEmpty() && !control().setState("zududo", coreState))
            return false;
        KyController::instance()->setDeviceIP(m_room->address());
        return KyTest::waitFor([] { return KyController::instance()->isOnline(); }, 15000);
    }

    KyClassroomClient &control() { return m_room->control(); }
    QString output() const { return m_room->output(); }

    // The tunnelled requests of one path since the last clear, oldest first.
    QList<QUrlQuery> requests(const QString &api)
    {
        QList<QUrlQuery> list;
        for (const QJsonValue &v : control().received({{"to", "zududo"}, {"type", "http"}})) {
            const QJsonObject data = command(v).value("data").toObject();
            if (data.value("api").toString() == api)
                list.append(QUrlQuery(data.value("query").toString()));
        }
        return list;
    }
    bool waitRequests(const QString &api, int count = 1, int timeoutMs = 5000)
    {
        return KyTest::waitFor([&] { return requests(api).size() >= count; }, timeoutMs);
    }
    // Commands of one type to one application, as the forms sent them.
    QList<QJsonObject> commands(const QString &to, const QString &type, const QString &cmd = {})
    {
        QJsonObject filter{{"to", to}, {"type", type}};
        if (!cmd.isEmpty())
            filter.insert("cmd", cmd);
        QList<QJsonObject> list;
        for (const QJsonValue &v : control().received(filter))
            list.append(command(v));
        return list;
    }
    static QString item(const QUrlQuery &query, const char *key)
    {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    }
    // The posts in the order the appliance received them.
    QStringList sequence()
    {
        QStringList list;
        for (const QJsonValue &v : control().received({{"to", "zududo"}, {"type", "http"}, {"cmd", "post"}})) {
            const QJsonObject data = command(v).value("data").toObject();
            list.append(data.value("api").toString());
        }
        return list;
    }
    void clear()
    {
        control().clear("received");
        ui.toasts.clear();
    }
    QStringList toastTexts() const
    {
        QStringList list;
        for (const auto &t : ui.toasts)
            list.append(t.text);
        return list;
    }
    bool lastToastIsError() const { return !ui.toasts.isEmpty() && ui.toasts.last().error; }

    // Answers the next modal dialog with the button of that object name.
    static void answerNextDialog(const char *button)
    {
        auto *timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, button] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto *b = dialog->findChild<QPushButton *>(QLatin1String(button)))
                b->click();
            timer->deleteLater();
        });
        timer->start();
        // A dialog that never comes (the point of some tests) leaves no poller behind.
        QTimer::singleShot(10000, timer, &QObject::deleteLater);
    }

    // A form inside a stand-in for the settings page's stack, which carries the forms' sheet.
    static std::unique_ptr<QWidget> host(QWidget *form)
    {
        auto stack = std::make_unique<QWidget>();
        stack->setObjectName("swRight");
        stack->setAttribute(Qt::WA_StyledBackground);
        stack->setStyleSheet(KySettingForms::styleSheet());
        auto *layout = new QVBoxLayout(stack.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
        stack->resize(1720, 1011);
        stack->show();
        return stack;
    }

    FakeControllerUi ui;

private:
    static QJsonObject command(const QJsonValue &entry)
    {
        return entry.toObject().value("message").toObject().value("data").toObject();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<KyJourney::Appliance> m_room;
};

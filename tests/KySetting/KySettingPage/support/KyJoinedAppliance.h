#pragma once

#include "FakeControllerUi.h"
#include "KyJourney.h"
#include "KyTestSupport.h"
#include "link/KyController.h"
#include "settings/KyConfigManager.h"

#include "forms/KySettingForms.h"

#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// A form as the settings page holds it: inside the forms' stack, whose sheet it inherits.
class KyFormHost : public QWidget
{
public:
    explicit KyFormHost(QWidget *form, const QSize &size = {1650, 1008})
    {
        setObjectName(QStringLiteral("swRight"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(KySettingForms::styleSheet());
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
        resize(size);
    }
};

// A simulated appliance on a host of the private network, joined by this process's own
// controller, so that a form's commands reach a real appliance and what it answers comes back.
// The overlays are recorded (toasts) instead of drawn.
class KyJoinedAppliance
{
public:
    explicit KyJoinedAppliance(const QString &address, const QStringList &arguments = {})
        : m_appliance(std::make_unique<KyJourney::Appliance>(QStringLiteral("S"), address, arguments))
    { }

    bool join()
    {
        KyConfigManager::instance()->setConfigFile(m_dir.filePath(QStringLiteral("guiconfig.ini")));
        qApp->setProperty("p_path_resource", m_dir.filePath(QStringLiteral("resource")));
        KyController::instance()->setUi(&ui);
        KyController::instance()->init();
        if (!m_appliance->start()) {
            qWarning().noquote() << m_appliance->output();
            return false;
        }
        KyController::instance()->setDeviceIP(m_appliance->address());
        return waitOnline();
    }
    static bool waitOnline(int timeoutMs = 15000)
    {
        return KyTest::waitFor([] { return KyController::instance()->isOnline(); }, timeoutMs);
    }

    KyClassroomClient &control() { return m_appliance->control(); }
    QString folder() const { return m_dir.path(); }

    // The last journal entry so far, to look only at what comes after.
    qint64 mark()
    {
        const QJsonArray all = control().received();
        return all.isEmpty() ? 0 : qint64(all.last().toObject().value(QStringLiteral("seq")).toDouble());
    }
    // Commands of type/cmd received after `since`, as the command objects the panel sent.
    QList<QJsonObject> commands(const QString &type, const QString &cmd, qint64 since)
    {
        QList<QJsonObject> out;
        QJsonObject filter{{QStringLiteral("type"), type}};
        if (!cmd.isEmpty())
            filter.insert(QStringLiteral("cmd"), cmd);
        for (const QJsonValue &e : control().entries(QStringLiteral("received"), filter, since))
            out << e.toObject().value(QStringLiteral("message")).toObject().value(QStringLiteral("data")).toObject();
        return out;
    }
    // The settings requests on `api` received after `since`.
    QList<QJsonObject> requests(const QString &api, qint64 since)
    {
        QList<QJsonObject> out;
        for (const QJsonObject &c : commands(QStringLiteral("http"), {}, since)) {
            if (c.value(QStringLiteral("data")).toObject().value(QStringLiteral("api")).toString() == api)
                out << c.value(QStringLiteral("data")).toObject();
        }
        return out;
    }
    bool waitCommands(const QString &type, const QString &cmd, qint64 since, int count = 1, int timeoutMs = 5000)
    {
        return KyTest::waitFor([&] { return commands(type, cmd, since).size() >= count; }, timeoutMs);
    }
    bool waitRequests(const QString &api, qint64 since, int count = 1, int timeoutMs = 5000)
    {
        return KyTest::waitFor([&] { return requests(api, since).size() >= count; }, timeoutMs);
    }
    QStringList toastTexts() const
    {
        QStringList texts;
        for (const auto &t : ui.toasts)
            texts << t.text;
        return texts;
    }
    bool waitToast(const QString &text, int timeoutMs = 5000)
    {
        return KyTest::waitFor([&] { return toastTexts().contains(text); }, timeoutMs);
    }

    FakeControllerUi ui;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<KyJourney::Appliance> m_appliance;
};

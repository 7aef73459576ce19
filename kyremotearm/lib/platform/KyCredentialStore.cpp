/*
 * Keeps remembered passwords behind one interface in two ways: through jobs of the QtKeychain
 * library, or in a hash in memory. Keychain jobs run asynchronously, so a read answers through its
 * callback after read() has returned, while the memory store calls back before read() returns.
 * Callers have to work with both timings.
 */
#include "KyCredentialStore.h"

#include <QHash>
#include <QLoggingCategory>
#include <qt5keychain/keychain.h>

namespace {
const QString Service = QStringLiteral("KyRemoteClassroom");

class SystemStore : public KyCredentialStore
{
public:
    void read(const QString &account, Answer answer) override
    {
        auto *job = new QKeychain::ReadPasswordJob(Service);
        job->setKey(account);
        // The lambda holds its own copy of the callback because read() has returned by the time
        // the job finishes. Any error, a missing entry included, becomes an empty password, so the
        // caller cannot tell the two apart. The job deletes itself after finished, which is the
        // library's default.
        QObject::connect(job, &QKeychain::Job::finished, [answer](QKeychain::Job *finished) {
            auto *reader = static_cast<QKeychain::ReadPasswordJob *>(finished);
            answer(reader->error() == QKeychain::NoError ? reader->textData() : QString());
        });
        job->start();
    }
    void write(const QString &account, const QString &password) override
    {
        auto *job = new QKeychain::WritePasswordJob(Service);
        job->setKey(account);
        job->setTextData(password);
        QObject::connect(job, &QKeychain::Job::finished, [](QKeychain::Job *finished) {
            if (finished->error() != QKeychain::NoError)
                qInfo() << "credential store: the password is not remembered:" << finished->errorString();
        });
        job->start();
    }
    void remove(const QString &account) override
    {
        auto *job = new QKeychain::DeletePasswordJob(Service);
        job->setKey(account);
        job->start();
    }
};

class MemoryStore : public KyCredentialStore
{
public:
    void read(const QString &account, Answer answer) override { answer(m_passwords.value(account)); }
    void write(const QString &account, const QString &password) override { m_passwords.insert(account, password); }
    void remove(const QString &account) override { m_passwords.remove(account); }

private:
    QHash<QString, QString> m_passwords;
};
} // namespace

std::unique_ptr<KyCredentialStore> KyCredentialStore::system()
{
    return std::make_unique<SystemStore>();
}

std::unique_ptr<KyCredentialStore> KyCredentialStore::memory()
{
    return std::make_unique<MemoryStore>();
}

#include "crash/SentryReporter.h"

#include "KyLogMask.h"
#include "KySaveFile.h"
#include "crash/KyCrashRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

namespace {
QJsonObject toObject(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

} // namespace

SentryReporter::SentryReporter()
{
    m_writer.setMaxThreadCount(1);
}

SentryReporter *SentryReporter::instance()
{
    static SentryReporter *reporter = new SentryReporter;
    return reporter;
}

void SentryReporter::setDatabasePath(const QByteArray &path)
{
    m_database = path;
}

void SentryReporter::setDsn(const QByteArray &dsn)
{
    m_dsn = dsn;
}

void SentryReporter::setRelease(const QByteArray &release)
{
    m_release = release;
}

void SentryReporter::setEnvironment(const QByteArray &environment)
{
    m_environment = environment;
}

void SentryReporter::setTracesSampleRate(double rate)
{
    m_sampleRate = rate;
}

bool SentryReporter::init()
{
    if (m_dsn.isEmpty() || m_release.isEmpty() || m_started)
        return false;
    QDir().mkpath(databasePath());
    KyCrashRecord::install(QFile::encodeName(databasePath() + QStringLiteral("/crash.txt")));
    m_started = true;
    writeScope();
    return true;
}

void SentryReporter::close()
{
    if (!m_started)
        return;
    m_started = false;
    flush();
    writeSession("closed");
}

void SentryReporter::flush()
{
    m_writer.waitForDone();
}

void SentryReporter::startSession()
{
    writeSession("ok");
}

void SentryReporter::endSession()
{
    writeSession("exited");
}

void SentryReporter::writeSession(const char *status)
{
    if (!m_started && qstrcmp(status, "closed") != 0)
        return;
    // The address is kept without its key part: the key is a credential.
    const QJsonObject session{{QStringLiteral("release"), QString::fromUtf8(m_release)},
        {QStringLiteral("environment"), QString::fromUtf8(m_environment)},
        {QStringLiteral("dsn"), KyLogMask::url(QString::fromUtf8(m_dsn))},
        {QStringLiteral("status"), QLatin1String(status)},
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}};
    m_unsavedSession = QJsonDocument(session).toJson(QJsonDocument::Indented);
    retrySession();
}

void SentryReporter::retrySession()
{
    // On the caller's thread, like every session write: the last one is written as the program ends.
    if (!m_unsavedSession.isEmpty()
        && KySaveFile::write(databasePath() + QStringLiteral("/session.json"), m_unsavedSession))
        m_unsavedSession.clear();
}

void SentryReporter::writeScope()
{
    if (!m_started)
        return;
    QJsonObject contexts;
    for (auto it = m_contexts.cbegin(); it != m_contexts.cend(); ++it)
        contexts.insert(it.key(), toObject(it.value()));
    const QJsonObject scope{{QStringLiteral("tags"), toObject(m_tags)}, {QStringLiteral("user"), toObject(m_user)},
        {QStringLiteral("contexts"), contexts}};
    // The appliance repeats its device information; most messages change nothing.
    const QByteArray text = QJsonDocument(scope).toJson(QJsonDocument::Indented);
    retrySession();
    // A scope that did not land (a full disk) is written again, changed or not.
    if (text == m_scopeText && !m_scopeUnsaved)
        return;
    if (text != m_scopeText) {
        m_scopeText = text;
        // The crash handler reads the scope from memory, so it is the newest at once.
        KyCrashRecord::setScope(QJsonDocument(scope).toJson(QJsonDocument::Compact) + '\n');
    }
    {
        std::lock_guard lock(m_pendingLock);
        m_pendingPath = databasePath() + QStringLiteral("/scope.json");
        m_pendingScope = text;
        if (m_writerQueued)
            return;
        m_writerQueued = true;
    }
    m_writer.start([this] { writePendingScopes(); });
}

void SentryReporter::writePendingScopes()
{
    for (;;) {
        QString path;
        QByteArray text;
        {
            std::lock_guard lock(m_pendingLock);
            if (m_pendingScope.isEmpty()) {
                m_writerQueued = false;
                return;
            }
            path = m_pendingPath;
            text = std::exchange(m_pendingScope, {});
        }
        m_scopeUnsaved = !KySaveFile::write(path, text);
    }
}

void SentryReporter::setContext(const QString &name, const QMap<QString, QString> &values)
{
    m_contexts.insert(name, values);
    writeScope();
}

void SentryReporter::setTag(const QString &key, const QString &value)
{
    m_tags.insert(key, value);
    writeScope();
}

void SentryReporter::setUser(const QString &id, const QString &name, const QString &ipAddress)
{
    m_user = {{QStringLiteral("ip_address"), ipAddress}};
    if (!id.isEmpty())
        m_user.insert(QStringLiteral("id"), id);
    if (!name.isEmpty())
        m_user.insert(QStringLiteral("name"), name);
    writeScope();
}

void SentryReporter::startTransaction(const QString &name, const QString &operation)
{
    Transaction t;
    t.operation = operation;
    t.clock.start();
    t.startedMs = QDateTime::currentMSecsSinceEpoch();
    m_transactions[name] = std::move(t);
}

bool SentryReporter::finishTransaction(const QString &name)
{
    auto it = m_transactions.find(name);
    if (it == m_transactions.end())
        return false;
    if (m_started) {
        QJsonArray spans;
        for (const Span &s : it->second.finished)
            spans.append(QJsonObject{{QStringLiteral("op"), s.operation},
                {QStringLiteral("description"), s.description}, {QStringLiteral("durationMs"), s.durationMs}});
        const QJsonObject trace{{QStringLiteral("name"), name}, {QStringLiteral("op"), it->second.operation},
            {QStringLiteral("start"), it->second.startedMs}, {QStringLiteral("durationMs"), it->second.clock.elapsed()},
            {QStringLiteral("spans"), spans}};
        QFile file(databasePath() + QStringLiteral("/traces.jsonl"));
        if (file.open(QIODevice::Append))
            file.write(QJsonDocument(trace).toJson(QJsonDocument::Compact) + '\n');
    }
    m_transactions.erase(it);
    return true;
}

bool SentryReporter::startChild(const QString &transaction, const QString &operation, const QString &description)
{
    if (m_transactions.find(transaction) == m_transactions.end())
        return false;
    Span span;
    span.operation = operation;
    span.description = description;
    span.clock.start();
    m_spans[transaction + operation] = std::move(span);
    return true;
}

bool SentryReporter::finishSpan(const QString &transaction, const QString &operation)
{
    auto it = m_spans.find(transaction + operation);
    if (it == m_spans.end())
        return false;
    it->second.durationMs = it->second.clock.elapsed();
    auto t = m_transactions.find(transaction);
    if (t != m_transactions.end())
        t->second.finished.push_back(it->second);
    m_spans.erase(it);
    return true;
}

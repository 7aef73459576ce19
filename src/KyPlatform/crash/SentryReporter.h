#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <map>
#include <mutex>

// Crash and performance reporting of the program: options, one session per run, contexts,
// tags and user, and start-up traces kept by name so that one part of the program can open a
// span that another finishes. The client is a small layer of ours: it keeps the session, the
// finished traces and a crash record in files of its database folder and sends nothing.
class SentryReporter
{
public:
    static SentryReporter *instance();

    void setDatabasePath(const QByteArray &path);
    void setDsn(const QByteArray &dsn);
    void setRelease(const QByteArray &release);
    void setEnvironment(const QByteArray &environment);
    void setTracesSampleRate(double rate);

    bool init();
    void close();
    void startSession();
    void endSession();
    bool isStarted() const { return m_started; }

    void setContext(const QString &name, const QMap<QString, QString> &values);
    void setTag(const QString &key, const QString &value);
    void setUser(const QString &id, const QString &name, const QString &ipAddress);

    void startTransaction(const QString &name, const QString &operation);
    bool finishTransaction(const QString &name);
    bool startChild(const QString &transaction, const QString &operation, const QString &description);
    bool finishSpan(const QString &transaction, const QString &operation);

    QString databasePath() const { return QString::fromLocal8Bit(m_database); }
    // Waits until the last scope is in its file (close() does too).
    void flush();

private:
    SentryReporter();
    struct Span
    {
        QString operation;
        QString description;
        QElapsedTimer clock;
        qint64 startedMs = 0;
        qint64 durationMs = -1;
    };
    struct Transaction
    {
        QString operation;
        QElapsedTimer clock;
        qint64 startedMs = 0;
        std::vector<Span> finished;
    };
    void writeScope();
    void writeSession(const char *status);
    void retrySession();
    void writePendingScopes();

    QByteArray m_release;
    QByteArray m_dsn;
    QByteArray m_environment;
    QByteArray m_database = ".sentry-native";
    double m_sampleRate = 1.0;
    std::atomic_bool m_started{false};
    std::map<QString, Transaction> m_transactions;
    std::map<QString, Span> m_spans;
    QMap<QString, QString> m_tags;
    QMap<QString, QMap<QString, QString>> m_contexts;
    QMap<QString, QString> m_user;
    // The scope last handed on: an equal one is neither recorded nor written again.
    QByteArray m_scopeText;
    // The scope file is written, and synced to disk, off the caller's thread: one writer,
    // which takes only the newest scope of those given meanwhile.
    QThreadPool m_writer;
    std::mutex m_pendingLock;
    QString m_pendingPath;
    QByteArray m_pendingScope;
    // The last write failed (a full disk): the next scope, changed or not, is written again.
    std::atomic_bool m_scopeUnsaved{false};
    // A session state not yet in its file; tried again with every scope.
    QByteArray m_unsavedSession;
    bool m_writerQueued = false;
};

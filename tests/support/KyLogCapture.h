#pragma once

#include <QMutex>
#include <QStringList>

// Keeps every log line (from any thread) so that a test can wait for one.
class KyLogCapture
{
public:
    KyLogCapture() = default;
    ~KyLogCapture();
    // Call once the test runner has installed its own handler (initTestCase).
    void install();
    int count(const QString &text) const;
    // The lines that hold every one of the texts.
    QStringList matching(const QStringList &texts) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    mutable QMutex mutex;
    QStringList lines;
    QtMessageHandler previous = nullptr;
};

#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>

class QLocalServer;
class QLocalSocket;
class QTimer;

// The program's test port: when KY_TEST_DRIVER names a local socket path, the program answers
// a journey driver there, one JSON object a line each way. Without the variable nothing of
// this runs. Requests ("name" is a widget's object name):
//   {"cmd":"find","name"}             geometry (global, in screen pixels), visible, enabled, text
//   {"cmd":"text","name"}             {"text"}
//   {"cmd":"visible","name"}          {"visible"}
//   {"cmd":"click","name"}            a synthetic left click, for when real input cannot be used
//   {"cmd":"waitText","name","text","timeoutMs"}         answers when the text is shown
//   {"cmd":"waitVisible","name","visible","timeoutMs"}   answers when the widget is (not) shown
//   {"cmd":"screenshot","file"}       the screen as KY_TEST_SHOTS/<file>.png
//   {"cmd":"widgets"}                 the named widgets
//   {"cmd":"timers"}                  running timers; those whose nearest widget is hidden
//   {"cmd":"audit"}                   {"findings"}: clipped, Han and natively drawn texts (KyTestAudit.h)
//   {"cmd":"loop","reset"}            {"longestPauseMs"}: the event loop's longest pause
// Every answer carries "ok", and "error" when it failed.
class KyTestPort : public QObject
{
    Q_OBJECT
public:
    // Starts the port when the environment asks for it; returns whether it did.
    static bool startIfRequested();

    explicit KyTestPort(QObject *parent = nullptr);
    bool listen(const QString &path);

private:
    void onConnection();
    void onReadable(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const QJsonObject &request);
    void waitUntil(QLocalSocket *socket, const QJsonObject &request);

    QLocalServer *m_server;
    QTimer *m_beat;
    QElapsedTimer m_lastBeat;
    qint64 m_longestPauseMs = 0;
};

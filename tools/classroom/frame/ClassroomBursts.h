#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

class ClassroomBus;

// Floods for speed and memory figures: one message published many times, either every
// `everyMs` or as fast as the connection takes it, in slices that keep the appliance's
// event loop turning. A message the connection refuses (too much unsent) is tried again.
class ClassroomBursts : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxBursts = 16;
    static constexpr int maxCount = 1000000;

    explicit ClassroomBursts(ClassroomBus &bus, QObject *parent = nullptr);
    ~ClassroomBursts() override;

    // Returns the burst's id, or 0 with `error` set.
    int start(const QString &topic, const QByteArray &payload, int count, int everyMs, QString *error);
    void stopAll();
    // Each burst's "id", "topic", "count", "sent", "done" and, once done, "elapsedMs".
    QJsonArray toJson() const;

private:
    struct Burst
    {
        int id = 0;
        QString topic;
        QByteArray payload;
        int count = 0;
        int sent = 0;
        int everyMs = 0;
        QTimer timer;
        QElapsedTimer clock;
        qint64 elapsedMs = -1;
    };
    void tick(Burst &burst);

    ClassroomBus &m_bus;
    std::vector<std::unique_ptr<Burst>> m_bursts;
    int m_nextId = 1;
};

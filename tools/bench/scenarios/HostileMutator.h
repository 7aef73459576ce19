#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <random>

// Damages real messages of the appliance so that they still reach the program's parsers:
// members dropped or of another type, huge or negative values, paths that climb out of a
// folder, markup in texts, invalid UTF-8 and cut-off JSON. Seeded, so a run can be repeated.
class HostileMutator
{
public:
    // Paths it plants carry this name, so that a stray file is found by it.
    static constexpr const char *canary = "kyhostile";
    static constexpr int maxBytes = 1024 * 1024;

    HostileMutator(quint32 seed, const QString &absoluteRoot);

    // A damaged copy of an envelope {"from", "data"}: mostly its data (the JSON inside it when
    // it is text), now and then the envelope too; an object without "data" is damaged whole.
    // The bytes are at most maxBytes.
    QByteArray damage(const QJsonObject &message);
    // An HTTP answer: JSON damaged as above, anything else as bytes.
    QByteArray damageBody(const QByteArray &body);
    // Bytes cut, flipped, replaced by markup or a huge run, or wrapped in broken JSON.
    QByteArray damageBytes(const QByteArray &raw);
    // The damaged members only, for state the appliance answers from.
    QJsonObject damageObject(const QJsonObject &object);
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

private:
    QJsonValue damageValue(const QString &key, const QJsonValue &value, int depth);
    QJsonValue replacement(const QString &key, const QJsonValue &value);
    QJsonValue hugeValue();
    QString pathLike();
    QString markup();
    // Bad UTF-8 in place of its marker, then cut to the bound (and now and then anywhere).
    QByteArray finish(QByteArray bytes);
    bool chance(int percent) { return below(100) < percent; }

    std::mt19937 m_rng;
    QString m_root;
    int m_budget = 0; // bytes of huge members left for the current message
};

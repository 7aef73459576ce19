/*
 * Parses fault descriptions, keeps them in a list and picks the one that applies to a command.
 * fromJson checks a request before add stores it, and take walks the list in order, so of several
 * matching faults the earliest in the list wins. Replacing a fault moves it to the end of that
 * order.
 */
#include "frame/ClassroomFaults.h"

namespace {

const struct
{
    const char *name;
    ClassroomFault::Action action;
} actions[] = {
    {"drop", ClassroomFault::Drop},
    {"delay", ClassroomFault::Delay},
    {"refuse", ClassroomFault::Refuse},
};

constexpr int maxDelayMs = 120000;

} // namespace

bool ClassroomFault::fromJson(const QJsonObject &json, ClassroomFault *fault, QString *error)
{
    // Built in a local and copied out at the end, so a rejected request leaves the caller's fault
    // untouched.
    ClassroomFault f;
    f.name = json.value(QStringLiteral("name")).toString();
    f.app = json.value(QStringLiteral("app")).toString();
    f.type = json.value(QStringLiteral("type")).toString();
    f.cmd = json.value(QStringLiteral("cmd")).toString();
    f.delayMs = json.value(QStringLiteral("delayMs")).toInt();
    // Without a count the fault stays until removed, because take counts down positive values
    // only.
    f.remaining = json.value(QStringLiteral("count")).toInt(-1);
    const QString action = json.value(QStringLiteral("action")).toString();
    bool known = false;
    for (const auto &a : actions) {
        if (action == QLatin1String(a.name)) {
            f.action = a.action;
            known = true;
        }
    }
    if (f.name.isEmpty() || f.app.isEmpty()) {
        *error = QStringLiteral("a fault needs a \"name\" and an \"app\"");
        return false;
    }
    if (!known) {
        *error = QStringLiteral("\"action\" is one of drop, delay, refuse");
        return false;
    }
    // A delay needs 1..120000; drop and refuse also pass with 0, which is what a missing delayMs
    // gives.
    if (f.delayMs < 0 || f.delayMs > maxDelayMs || (f.action == Delay && f.delayMs == 0)) {
        *error = QStringLiteral("\"delayMs\" must lie in 1..%1").arg(maxDelayMs);
        return false;
    }
    *fault = f;
    return true;
}

QJsonObject ClassroomFault::toJson() const
{
    QJsonObject o{{QStringLiteral("name"), name}, {QStringLiteral("app"), app}, {QStringLiteral("type"), type},
        {QStringLiteral("cmd"), cmd}, {QStringLiteral("delayMs"), delayMs}, {QStringLiteral("count"), remaining},
        {QStringLiteral("hits"), hits}};
    for (const auto &a : actions) {
        if (a.action == action)
            o.insert(QStringLiteral("action"), QLatin1String(a.name));
    }
    return o;
}

bool ClassroomFaults::add(const ClassroomFault &fault, QString *error)
{
    // Removing first lets a fault be replaced while the list is full: 64 become 63 and the check
    // below passes.
    remove(fault.name);
    if (m_faults.size() >= maxFaults) {
        *error = QStringLiteral("too many faults");
        return false;
    }
    m_faults.push_back(fault);
    return true;
}

bool ClassroomFaults::remove(const QString &name)
{
    const auto before = m_faults.size();
    std::erase_if(m_faults, [&](const ClassroomFault &f) { return f.name == name; });
    return m_faults.size() != before;
}

QJsonArray ClassroomFaults::toJson() const
{
    QJsonArray out;
    for (const auto &f : m_faults)
        out.append(f.toJson());
    return out;
}

bool ClassroomFaults::take(const QString &app, const QString &type, const QString &cmd, ClassroomFault *hit)
{
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (it->app != app || (!it->type.isEmpty() && it->type != type) || (!it->cmd.isEmpty() && it->cmd != cmd))
            continue;
        ++it->hits;
        *hit = *it;
        // With a count of 2, the first hit leaves 1 and the second erases the fault. The copy for
        // the caller is made before this, since the erase destroys the element, and the loop must
        // not go on with the iterator afterwards.
        if (it->remaining > 0 && --it->remaining == 0)
            m_faults.erase(it);
        return true;
    }
    return false;
}

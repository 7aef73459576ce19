#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <vector>

// Named faults that tests put on the appliance's answers. A fault matches a command by the
// application it is sent to and, when given, its "type" and "cmd".
//   drop:   the command is handled (state changes) but nothing it would publish leaves;
//   delay:  the command is handled `delayMs` later;
//   refuse: the command is not handled at all.
// On the appliance's HTTP ports a fault has "app" "http", "type" the port and "cmd" the
// path: delay holds the answer, drop answers nothing for half a minute, refuse answers 503.
struct ClassroomFault
{
    enum Action { Drop, Delay, Refuse };

    QString name;
    QString app;
    QString type; // empty: any
    QString cmd;  // empty: any
    Action action = Drop;
    int delayMs = 0;
    int remaining = -1; // how many more commands it hits; -1: until removed
    int hits = 0;

    static bool fromJson(const QJsonObject &json, ClassroomFault *fault, QString *error);
    QJsonObject toJson() const;
};

class ClassroomFaults
{
public:
    static constexpr int maxFaults = 64;

    // Adds or replaces (same name).
    bool add(const ClassroomFault &fault, QString *error);
    bool remove(const QString &name);
    void clear() { m_faults.clear(); }
    QJsonArray toJson() const;

    // Finds the fault for this command and counts the hit; false when none matches.
    bool take(const QString &app, const QString &type, const QString &cmd, ClassroomFault *hit);

private:
    std::vector<ClassroomFault> m_faults;
};

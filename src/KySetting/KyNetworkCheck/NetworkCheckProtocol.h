#pragma once

#include <QJsonObject>
#include <QString>

// The vocabulary spoken with the appliance's tools service about network checks: the shape of
// every command and the form of every message, recognised by the keys its data holds.
namespace NetCheck {

inline constexpr const char *LiveType = "network_check";
inline constexpr const char *CacheType = "cache_network_check_info";

// Outcome of a check, shared by all widgets of the page (never on the wire).
enum Status { Normal = 0, Checking = 1, Abnormal = 2 };

enum class Form {
    Ignored,
    StartNotice, // someone started the check ("status"/"check_status" "start")
    CacheStart,  // cache: the check had started
    ProbeResult, // connectivity result, stability sample, progress record, scan result...
    StopReport,  // stability: the service ended a series
    End,         // upload/download "end", trace end, card "end" (cache)
    TraceText,
    FileAnswer,   // download: "fileisExist"
    SwitchResult, // channel switch
    ScanResult,
    Flow,
    RunStatus, // cache: "networkCheck_status"
};

Form classify(const QString &cmd, const QJsonObject &data);
Form classifyCache(const QString &cmd, const QJsonObject &data);

// A start notice counts only when another surface sent it.
bool isForeignStart(const QJsonObject &message, const QString &ownAppId);

// Byte counts travel as decimal strings; anything else reads as 0.
quint64 bytes(const QJsonValue &value);

// Command builders.
QJsonObject command(const QString &cmd, const QJsonObject &data);
QJsonObject start(const QString &cmd, const QString &appId);
QJsonObject startPing(const QString &cmd, int pingType, const QString &appId);
QJsonObject stop(const QString &cmd);
QJsonObject topLevel(const QString &cmd, const QString &appId); // start_all, close_all
QJsonObject quit();
QJsonObject switchChannel(int rateMHz);

} // namespace NetCheck

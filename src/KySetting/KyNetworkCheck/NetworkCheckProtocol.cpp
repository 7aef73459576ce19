/*
 * Translates between the JSON of the network checks and the forms the page works with. For
 * reading, each command has an ordered list of rules, and the first rule that fits the data
 * decides the form; live and cached messages have separate tables because the same keys mean
 * different things in them. classify() then refines the live result by looking at values as well
 * as keys. For writing, small builders assemble the commands, most of them through command().
 */
#include "NetworkCheckProtocol.h"

#include <QHash>
#include <QVector>

namespace NetCheck {

namespace {
// Has tests only that the key is present, whatever its value; StatusIs compares the value of
// "status", and a missing one never equals "start" or "end".
enum class Test { Always, Has, StatusIs };
struct Rule
{
    Test test;
    const char *key; // key tested, or the value of "status"
    Form form;
};
using Rules = QVector<Rule>;

bool matches(const Rule &rule, const QJsonObject &data)
{
    switch (rule.test) {
    case Test::Always:
        return true;
    case Test::Has:
        return data.contains(QLatin1String(rule.key));
    case Test::StatusIs:
        return data.value(QStringLiteral("status")).toString() == QLatin1String(rule.key);
    }
    return false;
}

Form first(const QHash<QString, Rules> &table, const QString &cmd, const QJsonObject &data)
{
    const auto it = table.constFind(cmd);
    if (it == table.constEnd())
        return Form::Ignored;
    // Order decides, so the specific rules must stand before Always, which would hide everything
    // after it. An unknown command, or one with no fitting rule, is ignored.
    for (const Rule &rule : *it) {
        if (matches(rule, data))
            return rule.form;
    }
    return Form::Ignored;
}

// A "status" that is neither "start" nor "end" is a notice nobody acts on.
Form statusForm(const QJsonObject &data, bool hasEnd)
{
    const QString status = data.value(QStringLiteral("status")).toString();
    if (status == QLatin1String("start"))
        return Form::StartNotice;
    // "end" counts only for commands that pass hasEnd; for the others it is ignored like any
    // unknown word.
    if (hasEnd && status == QLatin1String("end"))
        return Form::End;
    return Form::Ignored;
}
} // namespace

Form classify(const QString &cmd, const QJsonObject &data)
{
    // For network_download, "fileisExist" is tested before "status", so an answer that holds both
    // keys is still read as the file answer.
    static const QHash<QString, Rules> live = {
        {"connect_server_info", {{Test::Has, "status", Form::StartNotice}, {Test::Always, "", Form::ProbeResult}}},
        {"network_stabilize_info",
            {{Test::Has, "status", Form::StartNotice}, {Test::Has, "stop", Form::StopReport},
                {Test::Always, "", Form::ProbeResult}}},
        {"get_network_flow", {{Test::Always, "", Form::Flow}}},
        {"check_trace_route", {{Test::Has, "status", Form::StartNotice}, {Test::Always, "", Form::TraceText}}},
        {"check_card", {{Test::Has, "status", Form::StartNotice}, {Test::Always, "", Form::ProbeResult}}},
        {"network_upload", {{Test::Has, "status", Form::StartNotice}, {Test::Always, "", Form::ProbeResult}}},
        {"network_download",
            {{Test::Has, "fileisExist", Form::FileAnswer}, {Test::Has, "status", Form::StartNotice},
                {Test::Always, "", Form::ProbeResult}}},
        {"network_channel",
            {{Test::Has, "check_status", Form::StartNotice}, {Test::Has, "channel_finished", Form::SwitchResult},
                {Test::Always, "", Form::ScanResult}}},
        {"networkCheck_start_all", {{Test::Has, "status", Form::StartNotice}}},
    };
    Form form = first(live, cmd, data);
    if (form == Form::StartNotice) {
        // The channel scan announces its start under "check_status" instead of "status", so it
        // cannot go through statusForm().
        if (cmd == QLatin1String("network_channel"))
            return data.value(QStringLiteral("check_status")).toString() == QLatin1String("start") ? form
                                                                                                   : Form::Ignored;
        const bool hasEnd = cmd == QLatin1String("network_upload") || cmd == QLatin1String("network_download");
        return statusForm(data, hasEnd);
    }
    // A trace ends with an empty "info" together with "finished" true. If "finished" comes with
    // text, the form stays TraceText, so that text is still displayed.
    if (form == Form::TraceText && data.value(QStringLiteral("info")).toString().isEmpty()
        && data.value(QStringLiteral("finished")).toBool())
        return Form::End;
    return form;
}

Form classifyCache(const QString &cmd, const QJsonObject &data)
{
    // Here the value of "status" is compared, not its presence. A cached upload record with some
    // other status is therefore read as a result, while a live one would be ignored.
    static const QHash<QString, Rules> cache = {
        {"connect_server_info", {{Test::Always, "", Form::ProbeResult}}},
        {"network_stabilize_info",
            {{Test::StatusIs, "start", Form::CacheStart}, {Test::Always, "", Form::ProbeResult}}},
        {"network_upload",
            {{Test::StatusIs, "start", Form::CacheStart}, {Test::StatusIs, "end", Form::End},
                {Test::Always, "", Form::ProbeResult}}},
        {"network_download",
            {{Test::StatusIs, "start", Form::CacheStart}, {Test::StatusIs, "end", Form::End},
                {Test::Always, "", Form::ProbeResult}}},
        {"check_trace_route",
            {{Test::StatusIs, "start", Form::CacheStart}, {Test::StatusIs, "end", Form::End},
                {Test::Always, "", Form::TraceText}}},
        {"check_card",
            {{Test::StatusIs, "start", Form::CacheStart}, {Test::StatusIs, "end", Form::End},
                {Test::Always, "", Form::ProbeResult}}},
        {"network_channel",
            {{Test::StatusIs, "start", Form::CacheStart}, {Test::Has, "channel_finished", Form::SwitchResult},
                {Test::Always, "", Form::ScanResult}}},
        {"networkCheck_status", {{Test::Always, "", Form::RunStatus}}},
    };
    return first(cache, cmd, data);
}

bool isForeignStart(const QJsonObject &message, const QString &ownAppId)
{
    const QJsonObject data = message.value(QStringLiteral("data")).toObject();
    QString appId = data.value(QStringLiteral("appid")).toString();
    // The data's appid has priority and the outer one is only a fallback. With neither, the start
    // counts as not foreign.
    if (appId.isEmpty()) // the run's own notice carries it beside "type" and "cmd"
        appId = message.value(QStringLiteral("appid")).toString();
    return !appId.isEmpty() && appId != ownAppId;
}

quint64 bytes(const QJsonValue &value)
{
    // "2048" gives 2048, while the JSON number 2048, the text "abc" and a missing value all give
    // 0.
    if (!value.isString())
        return 0;
    bool ok = false;
    const quint64 n = value.toString().toULongLong(&ok);
    return ok ? n : 0;
}

QJsonObject command(const QString &cmd, const QJsonObject &data)
{
    QJsonObject json{{"type", LiveType}, {"cmd", cmd}};
    // Without data the key is left out entirely instead of being sent as an empty object.
    if (!data.isEmpty())
        json.insert(QStringLiteral("data"), data);
    return json;
}

QJsonObject start(const QString &cmd, const QString &appId)
{
    // The appid lets the sender recognise its own notice later through isForeignStart().
    return command(cmd, {{"status", "start"}, {"appid", appId}});
}

QJsonObject startPing(const QString &cmd, int pingType, const QString &appId)
{
    return command(cmd, {{"ping_type", pingType}, {"status", "start"}, {"appid", appId}});
}

QJsonObject stop(const QString &cmd)
{
    return command(cmd, {{"status", "stop"}});
}

QJsonObject topLevel(const QString &cmd, const QString &appId)
{
    // The appid stands beside "type" and "cmd" here, the place isForeignStart() looks at second.
    return {{"type", LiveType}, {"cmd", cmd}, {"appid", appId}};
}

QJsonObject quit()
{
    return {{"type", LiveType}, {"cmd", "quit_networkCheck"}};
}

QJsonObject switchChannel(int rateMHz)
{
    return command(QStringLiteral("check_Channel"), {{"setChannel_rate", true}, {"rate", rateMHz}});
}

} // namespace NetCheck

#include "kybridgesocket.h"

#include "KyLogMask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <algorithm>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcBridge)

namespace {

enum class Kind {
    Str,
    Int,
    Bool,
    Map,    // a JSON object
    List,   // a JSON array
    Record, // the map's keys are the payload's own members; on receipt the whole payload
    OwnId,  // sent as this bridge's instance UUID, read as text
    Unsync, // not sent; a false "sync" argument on receipt
};

struct Field
{
    Kind kind;
    const char *key;
};

enum Flags { None = 0, WholeOnReceipt = 1, Special = 2 };

struct Command
{
    uint number;
    const char *signal; // nullptr: no signal
    std::vector<Field> fields;
    int flags = None;
    const char *sendNote = nullptr;
    const char *receiveNote = nullptr;
};

const Field Record{Kind::Record, nullptr};
const Field Unsync{Kind::Unsync, nullptr};

// One row a command: the send slot's arguments and the signal's, in order.
const std::vector<Command> &commands()
{
    static const std::vector<Command> table{
        {1, "login", {{Kind::Str, "userId"}}},
        {2, "disConnectSignal", {}},
        {3, "joinRoomRQ", {{Kind::Str, "roomId"}, {Kind::Map, "data"}}, None, "send join room", "recive join room"},
        {4, "joinRoomRS", {{Kind::Str, "roomId"}, {Kind::Bool, "result"}, {Kind::Str, "error"}, {Kind::Map, "data"}}},
        {5, "joinRoomReady", {}},
        {6, "leaveRoomRQ", {}, None, "arm send leave room", "arm recevie leave room"},
        {7, "leaveRoomRS", {{Kind::Int, "code"}}},
        {8, "leaveRoomEnd", {}},
        {9, "leaveRoomTimeout", {}},
        {101, "userNums", {{Kind::Int, "nums"}}},
        {102, "userAdd", {Record}},
        {103, "userRemove", {{Kind::Str, "userId"}}},
        {104, "userUpdate", {Record}, None, "sendUserUpdate"},
        {105, "userList", {{Kind::List, "data"}}, None, "sendUserList"},
        {106, "userClear", {}},
        {107, "roomKick", {{Kind::Str, "userId"}}, None, "sendRoomKick"},
        {108, "userConflict", {}},
        {109, "updateUserStatus", {{Kind::Int, "type"}, {Kind::Bool, "enabled"}, {Kind::Str, "userId"}}},
        {110, "sigUserStage", {{Kind::Bool, "stage"}}},
        {111, "accountChanged", {}},
        {201, "videoAdd", {Record}},
        {202, "videoRemove", {{Kind::Str, "userId"}}},
        {203, "videoUpdate", {Record}},
        {204, "videoList", {{Kind::List, "data"}, Unsync}},
        {205, "videoClear", {}},
        {206, "updateVideoLayout", {}},
        {207, "videoLoop", {{Kind::Bool, "loop"}}},
        {208, "hisiVideoUpdate", {{Kind::List, "data"}}},
        {209, "videoSecond", {{Kind::Int, "type"}, {Kind::Str, "userId"}, {Kind::Str, "name"}, Unsync}},
        {301, "infoNormal", {{Kind::Str, "msg"}, {Kind::Str, "title"}}},
        {302, "infoError", {{Kind::Str, "msg"}, {Kind::Str, "title"}}},
        // Nothing the program sends waits for an acknowledgement.
        {303, nullptr, {{Kind::Int, "ack"}}},
        {304, "serverInfo", {{Kind::Str, "ip"}, {Kind::Int, "port"}}},
        {305, "startPpt", {}},
        {306, "stopPpt", {}},
        {307, "micMutex", {{Kind::Bool, "mute"}}},
        {308, "roomStatus", {Record}},
        {309, "lostStatus", {Record}},
        {310, "joinEnd", {}},
        {311, "commandRQ", {{Kind::Str, "roomId"}, {Kind::Map, "data"}, {Kind::OwnId, "sender"}}},
        {312, nullptr, {{Kind::Str, "roomId"}, {Kind::Map, "data"}, {Kind::Str, "sender"}}, Special},
        {313, "roomSyncRQ", {{Kind::OwnId, "requestId"}}},
        {314, nullptr, {{Kind::Str, "requestId"}, {Kind::Int, "type"}, {Kind::Map, "data"}}, Special},
        {315, "loading", {{Kind::Int, "code"}, {Kind::Bool, "show"}}},
        {316, "msgTips", {{Kind::Int, "data"}}},
        {317, "sigNetworkStatus", {{Kind::Int, "lostCount"}, {Kind::Int, "lost"}, {Kind::Int, "rtt"}}, WholeOnReceipt},
        {318, "serverChanged", {{Kind::Str, "ip"}, {Kind::Int, "port"}}},
        {319, nullptr, {}, Special},
        {320, nullptr, {}, Special},
    };
    return table;
}

const Command *findCommand(uint number)
{
    const auto &table = commands();
    const auto it = std::find_if(table.begin(), table.end(), [number](const Command &c) { return c.number == number; });
    return it == table.end() ? nullptr : &*it;
}

QJsonValue toJson(Kind kind, const QVariant &value)
{
    switch (kind) {
    case Kind::Int:
        return value.toInt();
    case Kind::Bool:
        return value.toBool();
    case Kind::Map:
        return QJsonObject::fromVariantMap(value.toMap());
    case Kind::List:
        return QJsonArray::fromVariantList(value.toList());
    default:
        return value.toString();
    }
}

// Missing or mistyped members read as empty, 0 or false; nothing is rejected.
QVariant fromJson(Kind kind, const QJsonValue &value)
{
    switch (kind) {
    case Kind::Int:
        return value.toInt();
    case Kind::Bool:
        return value.toBool();
    case Kind::Map:
        return value.toObject().toVariantMap();
    case Kind::List:
        return value.toArray().toVariantList();
    case Kind::Unsync:
        return false;
    default:
        return value.toString();
    }
}

const char *typeName(Kind kind)
{
    switch (kind) {
    case Kind::Int:
        return "int";
    case Kind::Bool:
    case Kind::Unsync:
        return "bool";
    case Kind::Map:
    case Kind::Record:
        return "QVariantMap";
    case Kind::List:
        return "QVariantList";
    default:
        return "QString";
    }
}

QByteArray signature(const Command &command)
{
    QByteArrayList types;
    if (command.flags & WholeOnReceipt)
        types.append("QVariantMap");
    else
        for (const Field &field : command.fields)
            types.append(typeName(field.kind));
    return QByteArray(command.signal) + '(' + types.join(',') + ')';
}

} // namespace

void KyBridgeSocket::send(uint number, const QVariantList &args)
{
    const Command *command = findCommand(number);
    Q_ASSERT(command);
    QJsonObject payload;
    int next = 0;
    for (const Field &field : command->fields) {
        if (field.kind == Kind::Unsync)
            continue;
        if (field.kind == Kind::OwnId) {
            payload.insert(QLatin1String(field.key), m_instanceUuid);
            continue;
        }
        const QVariant value = args.value(next++);
        if (field.kind == Kind::Record) {
            const QJsonObject record = QJsonObject::fromVariantMap(value.toMap());
            for (auto it = record.begin(); it != record.end(); ++it)
                payload.insert(it.key(), it.value());
        } else {
            payload.insert(QLatin1String(field.key), toJson(field.kind, value));
        }
    }
    if (command->sendNote)
        qCInfo(lcBridge) << command->sendNote << KyLogMask::safe(payload);
    sendData(number, payload);
}

void KyBridgeSocket::onRecvData(uint type, const QByteArray &data)
{
    if (!m_quietCommands.contains(int(type)))
        qCInfo(lcBridge) << "----" << type << KyLogMask::safe(data);
    const QJsonObject payload = QJsonDocument::fromJson(data).object();
    const Command *command = findCommand(type);
    if (!command)
        return;
    if (command->receiveNote)
        qCInfo(lcBridge) << command->receiveNote;
    switch (type) {
    case 312:
        return onCommandAnswer(payload);
    case 314:
        return onSyncAnswer(payload);
    case 319:
        return onHttpRequest(payload);
    case 320:
        return onHttpAnswer(payload);
    }
    if (!command->signal)
        return;

    QVariantList args;
    if (command->flags & WholeOnReceipt) {
        args.append(payload.toVariantMap());
    } else {
        for (const Field &field : command->fields)
            args.append(field.kind == Kind::Record ? QVariant(payload.toVariantMap())
                                                   : fromJson(field.kind, payload.value(QLatin1String(field.key))));
    }
    const int index = metaObject()->indexOfSignal(signature(*command).constData());
    if (index < 0) {
        qCCritical(lcBridge) << "no signal" << signature(*command);
        return;
    }
    QGenericArgument a[10];
    for (int i = 0; i < args.size() && i < 10; ++i)
        a[i] = QGenericArgument(args[i].typeName(), args[i].constData());
    metaObject()->method(index).invoke(
        this, Qt::DirectConnection, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
}

#include "core/KyCoreNames.h"

#include <QHash>
#include <array>

namespace KyCoreNames {
namespace {

struct Entry
{
    Table table;
    int value;
    const char *word;
};

// clang-format off
constexpr Entry entries[] = {
    {Layouts, 1, "mux"}, {Layouts, 2, "two"}, {Layouts, 3, "three"}, {Layouts, 4, "four"},
    {Layouts, 5, "pip"}, {Layouts, 6, "four2"}, {Layouts, 7, "user1"}, {Layouts, 8, "user2"},
    {Layouts, 9, "user3"}, {Layouts, 10, "user4"},
    {Subtitles, 0, "timer"}, {Subtitles, 1, "text0"}, {Subtitles, 2, "text1"}, {Subtitles, 3, "text2"},
    {Subtitles, 4, "text3"}, {Subtitles, 5, "text4"}, {Subtitles, 6, "text5"}, {Subtitles, 7, "text6"},
    {Subtitles, 8, "text7"},
    {Logos, 1, "logo0"}, {Logos, 2, "logo1"}, {Logos, 3, "logo2"}, {Logos, 4, "logo3"},
    {Logos, 5, "logomatting"}, {Logos, 6, "logocrossmatting"},
    {Corners, 0, "leftup"}, {Corners, 1, "rightup"}, {Corners, 2, "rightbottom"}, {Corners, 3, "leftbottom"},
    {Corners, 4, "none"},
    {Effects, 0, "none"}, {Effects, 1, "downerase"}, {Effects, 2, "uperase"}, {Effects, 3, "righterase"},
    {Effects, 4, "lefterase"}, {Effects, 5, "gradient"},
    {Layers, 0, "foreground"}, {Layers, 1, "background"}, {Layers, 2, "figure"},
    {VKLayouts, 10, "user1"}, {VKLayouts, 11, "user2"}, {VKLayouts, 12, "user3"}, {VKLayouts, 13, "user4"},
    {VKLayouts, 14, "user5"}, {VKLayouts, 15, "user6"},
    {Views, -1, "viewpvs"}, {Views, 0, "view0"}, {Views, 1, "view1"}, {Views, 2, "view2"},
    {Views, 3, "view3"}, {Views, 4, "view4"}, {Views, 5, "view5"},
    {Channels, 0, "Ch0"}, {Channels, 1, "Ch1"}, {Channels, 2, "Ch2"}, {Channels, 3, "Ch3"},
    {Channels, 4, "Ch4"}, {Channels, 5, "Ch5"}, {Channels, -1, "Chpvs"},
    {AutoModes, 0, "manual"}, {AutoModes, 1, "semiauto"}, {AutoModes, 2, "allauto"}, {AutoModes, 3, "loop"},
    {AutoModes, 4, "voice"},
    {CameraMenu, 1, "menu"}, {CameraMenu, 2, "goback"}, {CameraMenu, 3, "confirm"}, {CameraMenu, 4, "up"},
    {CameraMenu, 5, "down"}, {CameraMenu, 6, "left"}, {CameraMenu, 7, "right"},
    {CallWindows, 0, "local"}, {CallWindows, 1, "remote"}, {CallWindows, 2, "bfcp"},
    {CallEvents, 1, "register"}, {CallEvents, 2, "unregister"}, {CallEvents, 3, "sendcall"},
    {CallEvents, 4, "connectdcallstop"}, {CallEvents, 5, "incomingcall"}, {CallEvents, 6, "incomingcallconnectd"},
    {CallEvents, 7, "bfcpsendstart"}, {CallEvents, 8, "bfcpsendstop"}, {CallEvents, 9, "bfcpplaystart"},
    {CallEvents, 10, "bfcpplaystop"},
};
// clang-format on

constexpr int tableCount = CallEvents + 1;

struct Tables
{
    std::array<QHash<int, QString>, tableCount> words;
    std::array<QHash<QString, int>, tableCount> values;
    Tables()
    {
        for (const Entry &e : entries) {
            words[e.table].insert(e.value, QString::fromLatin1(e.word));
            values[e.table].insert(QString::fromLatin1(e.word), e.value);
        }
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

} // namespace

QString word(Table table, int value)
{
    return tables().words[table].value(value);
}

int value(Table table, const QString &word, int fallback)
{
    return tables().values[table].value(word, fallback);
}

bool hasWord(Table table, const QString &word)
{
    return tables().values[table].contains(word);
}

} // namespace KyCoreNames

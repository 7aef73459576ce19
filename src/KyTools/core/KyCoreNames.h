#pragma once

#include <QString>

// The media core's words for our enums, each table with its inverse. Words are matched
// exactly (case-sensitive); callers lower-case the core's text where the core varies it.
namespace KyCoreNames {

enum Table {
    Layouts,     // MixLayout
    Subtitles,   // subtitle slot
    Logos,       // LogoIndex
    Corners,     // logo position
    Effects,     // EffectData type
    Layers,      // VKLayerType
    VKLayouts,   // VKMixLayout
    Views,       // SourceType
    Channels,    // SourceType channel keys
    AutoModes,   // AutoType
    CameraMenu,  // camera menu keys
    CallWindows, // H323Layout type
    CallEvents,  // H323Event
};

// The word for a value; empty when the table has none.
QString word(Table table, int value);
// The value for a word; `fallback` (0, the value type's default) when the table lacks it.
int value(Table table, const QString &word, int fallback = 0);
bool hasWord(Table table, const QString &word);

} // namespace KyCoreNames

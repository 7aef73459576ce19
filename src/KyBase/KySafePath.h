#pragma once

#include <QString>
#include <optional>

// A name that comes from outside (an appliance, a message, a file list) becomes a local
// path only if it stays inside its folder.
namespace KySafePath {

// The clean absolute path of `name` under `folder`, or nothing when the name is empty,
// absolute, or leads out of the folder (through "..", a drive letter or a backslash).
std::optional<QString> inside(const QString &folder, const QString &name);

// True when `path` (absolute) lies inside `folder` after cleaning both.
bool isInside(const QString &folder, const QString &path);

} // namespace KySafePath

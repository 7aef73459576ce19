#pragma once

#include <QString>
#include <optional>

// A name that comes from outside (an appliance, a message, a file list) becomes a local
// path only if it stays inside its folder.
//
// A name is a relative path of one or more segments joined by "/". It is refused when it
// is empty, absolute, starts with a drive letter ("C:"), holds a backslash or a NUL, or has
// an empty, "." or ".." segment. Where part of the path exists already, it is resolved
// through symbolic links and must still lie inside the (resolved) folder.
namespace KySafePath {

// The clean absolute path of `name` under `folder`, or nothing when the name is refused.
std::optional<QString> inside(const QString &folder, const QString &name);

// True when `path` (absolute) lies inside `folder` after cleaning both; the folder itself
// is not inside.
bool isInside(const QString &folder, const QString &path);

// True for a single file name that `inside` accepts: no "/" at all.
bool isPlainName(const QString &name);

} // namespace KySafePath

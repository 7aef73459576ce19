#pragma once

#include <QString>

// Unpacks a zip archive into a folder, keeping each entry's Unix permission bits (so a
// program stays executable). Entries and links that would lead out of the folder are
// refused, and so is the whole archive with them.
namespace KyZipExtract {

bool extract(const QString &zipPath, const QString &folder, QString *error = nullptr);

} // namespace KyZipExtract

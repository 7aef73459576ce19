#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

// The one way a file of state is replaced whole. QSaveFile alone is not enough: it buffers,
// and when the flush in commit() fails (a full disk) commit() still renames the short
// temporary file over the old one and reports success.
namespace KySaveFile {

struct Result
{
    bool ok = false;
    QString error; // why nothing was replaced; empty when ok
    explicit operator bool() const { return ok; }
};

// Writes data beside path and renames it over path only once all of it is on disk; on
// failure the old file stays whole and a warning names the file and the error. The folder
// must exist.
Result write(const QString &path, const QByteArray &data);

// Syncs the settings to their file and logs, as write() does, when that failed (QSettings
// keeps the old file then).
Result sync(QSettings &settings);

} // namespace KySaveFile

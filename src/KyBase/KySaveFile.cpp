/*
 * Writes files through QSaveFile with a flush of its own before the commit, so that a full disk
 * shows while the old file can still be kept. Failures of both write() and sync() go through
 * failed(), which logs the path and hands the error text back to the caller.
 */
#include "KySaveFile.h"

#include <QDebug>
#include <QSaveFile>
#include <QSettings>

namespace KySaveFile {

namespace {
Result failed(const QString &path, const QString &error)
{
    qWarning().noquote() << QStringLiteral("file not saved, the old one is kept: %1: %2").arg(path, error);
    return {false, error};
}
} // namespace

Result write(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(path, file.errorString());
    // The size comparison catches a short write, and flush() brings out errors of data still held
    // in the buffer.
    if (file.write(data) != data.size() || !file.flush()) {
        // Taken before cancelWriting(), which puts its own text in its place.
        const QString error = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return failed(path, error);
    }
    if (!file.commit())
        return failed(path, file.errorString());
    return {true, {}};
}

Result sync(QSettings &settings)
{
    // The status is read after sync(), because pending changes reach the file only there.
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return {true, {}};
    case QSettings::AccessError:
        return failed(settings.fileName(), QStringLiteral("cannot be written (full or read-only)"));
    case QSettings::FormatError:
        return failed(settings.fileName(), QStringLiteral("format error"));
    }
    return failed(settings.fileName(), QStringLiteral("unknown error"));
}

} // namespace KySaveFile

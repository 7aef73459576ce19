#pragma once

#include <QString>
#include <QTemporaryDir>

namespace KyTest {

// A small file system of its own (tmpfs, mounted in the test's private mount namespace that
// scripts/isolate gives every test) that can be filled to the last byte and freed again:
// writes on it fail as on a full disk, with "No space left on device".
class FullDisk
{
public:
    // folder empty: a temporary folder of its own; else that folder (made if missing) is
    // covered by the small file system until the end.
    explicit FullDisk(const QString &folder = {});
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Empty when mounted, else why not.
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    // Fills what is free with a filler file; true when nothing is left.
    bool fill();
    // Removes the filler.
    void free();

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
    bool m_mounted = false;
};

} // namespace KyTest

/*
 * Walks the archive's entries in order and recreates each as a folder, a link or a file below the
 * target folder. A failed check ends the walk through fail(), which fills the optional error text
 * and yields false; entries written until then stay on disk, so the caller has to clear the
 * folder. The archive and entry handles are closed by their unique_ptr deleters on each of these
 * early returns.
 */
#include "update/KyZipExtract.h"

#include "KySafePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace {

constexpr zip_uint64_t ChunkBytes = 1 << 20;

struct ZipCloser
{
    // Discarding closes the handle without writing anything back; the archive is opened read-only.
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct FileCloser
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// Unix mode bits of an entry, 0 when the archive was not made on Unix.
quint32 unixMode(zip_t *zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
        return 0;
    // The upper half holds the mode: 0x81ED0000 becomes 0x81ED, octal 100755, a regular file with
    // permissions 755.
    return attributes >> 16;
}

// Makes a single read of at most limit bytes; a failure gives an empty array, which the caller
// refuses as an empty link.
QByteArray readEntry(zip_t *zip, zip_uint64_t index, zip_uint64_t limit)
{
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(zip, index, 0));
    if (!file)
        return {};
    QByteArray data(int(limit), '\0');
    const zip_int64_t n = zip_fread(file.get(), data.data(), limit);
    return n < 0 ? QByteArray() : data.left(int(n));
}

} // namespace

namespace KyZipExtract {

bool extract(const QString &zipPath, const QString &folder, QString *error)
{
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code));
    if (!zip)
        return fail(error, QStringLiteral("cannot open archive (%1)").arg(code));
    if (!QDir().mkpath(folder))
        return fail(error, QStringLiteral("cannot create ") + folder);
    const QString root = QDir(folder).absolutePath();
    QByteArray buffer(int(ChunkBytes), '\0');
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return fail(error, QStringLiteral("unreadable entry"));
        const QString name = QString::fromUtf8(st.name);
        const auto target = KySafePath::inside(root, name);
        if (!target)
            return fail(error, QStringLiteral("entry leaves the folder: ") + name);
        const quint32 mode = unixMode(zip.get(), zip_uint64_t(i));
        if (name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(*target))
                return fail(error, QStringLiteral("cannot create ") + *target);
            continue;
        }
        // An archive may list a file without an entry for its folder. A failure here shows when
        // the file or link is created.
        QDir().mkpath(QFileInfo(*target).absolutePath());
        if (S_ISLNK(mode)) {
            // A link may point only at something inside the folder.
            const QString link = QString::fromUtf8(readEntry(zip.get(), zip_uint64_t(i), 4096));
            // The link text is relative to the link's own folder: in bin/x, ../lib/y resolves to
            // lib/y below the root and is accepted, while ../../y ends above it and is refused.
            const QString resolved = QDir::cleanPath(QFileInfo(*target).absolutePath() + QLatin1Char('/') + link);
            if (link.isEmpty() || QDir::isAbsolutePath(link) || !KySafePath::isInside(root, resolved))
                return fail(error, QStringLiteral("link leaves the folder: ") + name);
            if (!QFile::link(link, *target))
                return fail(error, QStringLiteral("cannot create link ") + *target);
            continue;
        }
        std::unique_ptr<zip_file_t, FileCloser> in(zip_fopen_index(zip.get(), zip_uint64_t(i), 0));
        QFile out(*target);
        if (!in || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(error, QStringLiteral("cannot write ") + *target);
        for (;;) {
            const zip_int64_t n = zip_fread(in.get(), buffer.data(), ChunkBytes);
            if (n < 0)
                return fail(error, QStringLiteral("damaged entry: ") + name);
            if (n == 0)
                break;
            if (out.write(buffer.constData(), n) != n)
                return fail(error, QStringLiteral("cannot write ") + *target);
        }
        // The last piece is still in the buffer; a full disk shows only here.
        if (!out.flush())
            return fail(error, QStringLiteral("cannot write %1: %2").arg(*target, out.errorString()));
        out.close();
        // Without permission bits, as for archives not made on Unix, the file keeps its default
        // permissions. The mask drops set-user-ID and similar bits.
        if (mode & 0777)
            ::chmod(QFile::encodeName(*target).constData(), mode & 0777);
    }
    return true;
}

} // namespace KyZipExtract

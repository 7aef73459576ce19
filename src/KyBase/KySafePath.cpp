/*
 * Decides in two passes whether an outside name may become a path. The first looks at text alone:
 * the segments of the name, then a prefix comparison of cleaned absolute paths. The second asks
 * the file system, comparing the resolved existing part of the path with the resolved folder.
 * Nothing is created here, so a name for a file still to be written passes through the same
 * checks.
 */
#include "KySafePath.h"

#include <QDir>
#include <QFileInfo>

namespace KySafePath {

namespace {

bool acceptableName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return false;
    const QStringList segments = name.split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        // "a//b" and "a/" both split into an empty segment and are refused here.
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

// Where the existing part of `path` really is: the nearest existing ancestor resolved
// through links, following dangling links too. Empty after too many hops (a link loop).
QString resolvedExistingPart(const QString &path)
{
    QString current = path;
    // Only link hops are counted. Climbing to a parent needs no limit, since it ends at the root,
    // where the parent equals the path itself.
    for (int hops = 0; hops < 16 && !current.isEmpty();) {
        const QFileInfo info(current);
        if (info.exists())
            return info.canonicalFilePath();
        if (info.isSymLink()) {
            current = info.symLinkTarget();
            ++hops;
            continue;
        }
        const QString parent = info.path();
        if (parent == current)
            break;
        current = parent;
    }
    return {};
}

} // namespace

bool isInside(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    QString base = absoluteClean(folder);
    const QString clean = QDir::cleanPath(path);
    // The closing "/" keeps "/data/ab" from counting as inside "/data/a". The root folder has one
    // already.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return clean.size() > base.size() && clean.startsWith(base);
}

std::optional<QString> inside(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || !acceptableName(name))
        return std::nullopt;
    const QString base = absoluteClean(folder);
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (!isInside(base, path))
        return std::nullopt;

    // Links: whatever part exists must resolve inside the folder as it resolves itself.
    const QString realBase = QFileInfo(base).canonicalFilePath();
    if (!realBase.isEmpty()) {
        const QString realPart = resolvedExistingPart(path);
        // The two are equal when nothing below the folder exists yet. An empty realPart, as a link
        // loop gives, fails isInside() and refuses the name.
        if (realPart != realBase && !isInside(realBase, realPart))
            return std::nullopt;
    }
    return path;
}

bool isPlainName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && acceptableName(name);
}

} // namespace KySafePath

/*
 * Sorts paths by what stat reports and refuses folders, devices and pipes before they are opened.
 * Both RequireRegularFile forms go through requireRegular, and the message is built by ReadFailure
 * so that it matches other opening errors.
 */
#include "RegularFile.h"
#include "ReadFailure.h"
#include <QFile>
#include <sys/stat.h>

namespace {

struct PathStatus {
    PathKind kind = PathKind::Missing;
    qint64 size = 0;
};

PathStatus statusOf(const QString& path)
{
    struct stat status {};
    // Any failure of stat counts as Missing, also when a parent folder denies access.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    if (S_ISREG(status.st_mode))
        return {PathKind::RegularFile, static_cast<qint64>(status.st_size)};
    return {S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::DeviceOrPipe, 0};
}

Failure cannotOpen(const QString& path, const QString& reason)
{
    return ReadFailure::cannotOpen(reason).naming(path);
}

PathStatus requireRegular(const QString& path)
{
    const PathStatus status = statusOf(path);
    // Missing passes with size 0, so it passes the size check below as well.
    if (status.kind == PathKind::Folder || status.kind == PathKind::DeviceOrPipe)
        throw cannotOpen(path, QStringLiteral("It is not a regular file."));
    return status;
}

}

PathKind KindOfPath(const QString& path)
{
    return statusOf(path).kind;
}

void RequireRegularFile(const QString& path)
{
    requireRegular(path);
}

void RequireRegularFile(const QString& path, qint64 limit, const QString& what)
{
    const qint64 size = requireRegular(path).size;
    // A file of exactly limit bytes is accepted.
    if (size > limit)
        throw cannotOpen(path,
                         QStringLiteral("It holds %1 bytes; a %2 holds at most %3.").arg(size).arg(what).arg(limit));
}

#include "AtomicFile.h"
#include "Failure.h"
#include "RegularFile.h"
#include <QDir>
#include <csignal>

namespace {

// Why the file a path leads to (its links followed) cannot be replaced by
// a written file, or the empty text when it can: it is a regular file or
// does not exist yet.
QString unreplaceableReason(const QString& path)
{
    switch (KindOfPath(path)) {
    case PathKind::Folder: return QStringLiteral("The name is that of a folder, not of a file.");
    case PathKind::DeviceOrPipe: return QStringLiteral("The name is that of a device or a pipe, not of a file.");
    default: return {};
    }
}

// A write beyond the user's file size limit (ulimit -f) would kill the
// program by a signal, with no message and the half-written file left to
// the system. Ignored, the write fails instead ("File too large"), and the
// failure is reported like that of a full disk.
void letWritesBeyondTheSizeLimitFail()
{
    static const bool ignored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
    (void)ignored;
}

}

AtomicFile::AtomicFile(const QString& path) : path_(path), file_(path)
{
    letWritesBeyondTheSizeLimitFail();
    if (const QString reason = unreplaceableReason(path); !reason.isEmpty())
        fail(reason);
    // Unbuffered: a piece the disk cannot take must fail in write(). A
    // buffered piece would only reach the disk when commit() closes the file,
    // and a short write there goes unnoticed: the commit would then put a
    // cut-off file in the target's place.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
}

void AtomicFile::write(const char* data, qsizetype size)
{
    while (size > 0) {
        const qint64 written = file_.write(data, size);
        if (written <= 0)
            fail();
        data += written;
        size -= written;
    }
}

void AtomicFile::commit()
{
    if (!file_.commit())
        fail();
}

void AtomicFile::fail() const
{
    fail(file_.errorString());
}

void AtomicFile::fail(const QString& reason) const
{
    throw Failure(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path_), reason));
}

void WriteFileWhole(const QString& path, const QByteArray& bytes)
{
    AtomicFile file(path);
    file.write(bytes.constData(), bytes.size());
    file.commit();
}

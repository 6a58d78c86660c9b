/*
 * Opens the file read-only and maps all of it; a failure to open or map throws.
 */
#include "MappedFile.h"
#include "Failure.h"

MappedFile::MappedFile(const QString& path) : path_(path), file_(path)
{
    if (!file_.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file_.errorString()));
    const qint64 size = file_.size();
    // An empty file is no error here: the span stays empty.
    if (size == 0)
        return;
    const uchar* data = file_.map(0, size);
    if (!data)
        throw Failure(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file_.errorString()));
    bytes_ = {data, static_cast<std::size_t>(size)};
}

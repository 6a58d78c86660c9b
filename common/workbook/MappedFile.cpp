/*
 * Maps a whole file and returns a view of it; an empty file gives an empty span without mapping.
 */
#include "MappedFile.h"
#include "ReadFailure.h"

std::span<const unsigned char> MappedBytes(QFile& file)
{
    const qint64 size = file.size();
    if (size == 0)
        return {};
    const uchar* data = file.map(0, size);
    if (!data)
        throw ReadFailure::cannotOpen(file.errorString());
    return {data, static_cast<std::size_t>(size)};
}

// Any bytes as a GIF or JPEG picture to digitize: a picture of 32 bits a
// pixel, or a message (cut short, too large, not valid). The walk over the
// blocks that tells a file cut short reads nothing beyond the file.
#include "Failure.h"
#include "FuzzInput.h"
#include "PictureDataWhole.h"
#include "PictureFile.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool whole = PictureDataWhole(bytes);
    QImage picture;
    try {
        picture = LoadPicture(inputFile(data, size, bytes.startsWith("GIF") ? ".gif" : ".jpg"));
    } catch (const Failure&) {
        return 0;
    }
    if (!whole || picture.isNull() || picture.depth() != 32)
        std::abort();
    return 0;
}

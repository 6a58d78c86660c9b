#include "BitmapPicture.h"
#include "BitmapLayout.h"
#include "Failure.h"
#include "ReadFailure.h"
#include "SixteenBitPixels.h"
#include <QFile>
#include <QImageReader>

namespace {

Failure notValid()
{
    return Failure(QStringLiteral("Bitmap image is not valid"));
}

}

Failure PictureTooLarge(qint64 width, qint64 height)
{
    return Failure(QStringLiteral("The picture is too large: %1 x %2 pixels; a picture may hold at most %3 pixels "
                                  "(16384 x 16384).")
                       .arg(width)
                       .arg(height)
                       .arg(kMostPicturePixels));
}

QImage LoadBitmapPicture(const QString& path)
{
    QFile file;
    OpenForReading(file, path);
    const QByteArray bytes = file.readAll();
    // A picture cut short is refused before any pixel is decoded, however
    // large its headers say it is.
    const std::optional<BitmapLayout> layout = ReadBitmapLayout(bytes);
    if (layout && !PixelDataWhole(bytes, *layout))
        throw notValid();
    if (layout && layout->width * layout->height > kMostPicturePixels)
        throw PictureTooLarge(layout->width, layout->height);
    if (layout && layout->bitsPerPixel == 16
        && (layout->compression == BitmapLayout::kUncompressed || layout->compression == BitmapLayout::kBitFields
            || layout->compression == BitmapLayout::kAlphaBitFields)) {
        QImage picture = SixteenBitPixels(bytes, *layout);
        if (picture.isNull())
            throw notValid();
        return picture;
    }
    // The toolkit refuses by default any picture whose pixels take more than
    // 128 MB, which a page scanned at 600 dpi already does; allow what a
    // 32-bit picture of 16384 by 16384 pixels takes.
    QImageReader::setAllocationLimit(kPictureMemoryLimitMB);
    QImage picture;
    if (!picture.loadFromData(bytes, "BMP"))
        throw notValid();
    // 32 bits a pixel and not premultiplied, so every colour is kept as the
    // file gives it.
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_ARGB32);
}

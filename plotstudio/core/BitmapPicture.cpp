#include "BitmapPicture.h"
#include "Failure.h"
#include <QFile>
#include <QImageReader>

namespace {
constexpr int kAllocationLimitMB = 1024;
}

QImage LoadBitmapPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // The toolkit refuses by default any picture whose pixels take more than
    // 128 MB, which a page scanned at 600 dpi already does; allow what a
    // 32-bit picture of 16384 by 16384 pixels takes.
    QImageReader::setAllocationLimit(kAllocationLimitMB);
    QImage picture;
    if (!picture.loadFromData(bytes, "BMP"))
        throw Failure(QStringLiteral("Bitmap image is not valid"));
    // 32 bits a pixel and not premultiplied, so every colour is kept as the
    // file gives it.
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_ARGB32);
}

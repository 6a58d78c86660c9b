#include "PictureFile.h"
#include "BitmapPicture.h"
#include "Failure.h"
#include "PictureDataWhole.h"
#include "ReadFailure.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

QImage LoadPicture(const QString& path)
{
    if (QFileInfo(path).suffix().compare(u"bmp", Qt::CaseInsensitive) == 0)
        return LoadBitmapPicture(path);
    QFile file;
    OpenForReading(file, path);
    // The size its header tells is checked before the file is read whole.
    const QSize size = QImageReader(&file).size();
    if (qint64{size.width()} * size.height() > kMostPicturePixels)
        throw PictureTooLarge(size.width(), size.height());
    file.seek(0);
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(kPictureMemoryLimitMB);
    QImageReader reader(&buffer);
    if (!PictureDataWhole(bytes))
        throw ReadFailure(QStringLiteral("The picture \"%1\" is damaged: the file ends before its picture does."))
            .naming(path);
    QImage picture = reader.read();
    if (picture.isNull())
        throw Failure(QStringLiteral("Bitmap image is not valid"));
    // A picture of 32 bits a pixel already is kept as decoded: a copy of a
    // picture at the size limit would take another gigabyte.
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    return std::move(picture).convertToFormat(QImage::Format_ARGB32);
}

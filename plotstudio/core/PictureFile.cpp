#include "PictureFile.h"
#include "BitmapPicture.h"
#include "Failure.h"
#include "ReadFailure.h"
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

QImage LoadPicture(const QString& path)
{
    if (QFileInfo(path).suffix().compare(u"bmp", Qt::CaseInsensitive) == 0)
        return LoadBitmapPicture(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReadFailure::cannotOpen(file.errorString()).naming(path);
    QImageReader::setAllocationLimit(kPictureMemoryLimitMB);
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (qint64{size.width()} * size.height() > kMostPicturePixels)
        throw Failure(QStringLiteral("Bitmap image is not valid"));
    const QImage picture = reader.read();
    if (picture.isNull())
        throw Failure(QStringLiteral("Bitmap image is not valid"));
    return picture.convertToFormat(QImage::Format_ARGB32);
}

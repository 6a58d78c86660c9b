#include "BitmapPicture.h"
#include "Failure.h"
#include <QFile>

QImage LoadBitmapPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    QImage picture;
    if (!picture.loadFromData(bytes, "BMP"))
        throw Failure(QStringLiteral("Bitmap image is not valid"));
    // Non-premultiplied, so no colour is changed by its alpha.
    return picture.convertToFormat(QImage::Format_ARGB32);
}

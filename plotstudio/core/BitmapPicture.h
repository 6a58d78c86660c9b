#pragma once
#include "Failure.h"
#include <QImage>
#include <QString>

// Loads a Windows bitmap (.bmp) file as a 32-bit image whose pixels keep
// their exact colours. Fails with "Cannot open file \"%s\". %s" when the file
// cannot be read (or is no regular file), with "Bitmap image is not valid"
// when it is no bitmap, and with a message naming the limit for a picture
// of more than 16384 x 16384 pixels.
QImage LoadBitmapPicture(const QString& path);

// What a picture may take, of any kind: the pixels of a 32-bit picture of
// 16384 by 16384.
constexpr int kPictureMemoryLimitMB = 1024;
constexpr qint64 kMostPicturePixels = qint64{kPictureMemoryLimitMB} * 1024 * 1024 / 4;

// A valid picture beyond that limit is told so, with the limit, not called
// invalid: "The picture is too large: W x H pixels; ...".
Failure PictureTooLarge(qint64 width, qint64 height);

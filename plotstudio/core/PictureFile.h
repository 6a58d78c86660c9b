#pragma once
#include <QImage>
#include <QString>

// Loads a picture to digitize, of any kind the toolkit reads (.bmp, .png,
// .jpg, .gif, ...), as a 32-bit image whose pixels keep the colours the file
// gives. A .bmp goes through the bitmap checks of LoadBitmapPicture; every
// kind is held to the same size limit. Fails with "Cannot open file
// \"%s\". %s" when the file cannot be read, with "The picture is too large:
// ..." beyond the limit (see PictureTooLarge), with "The picture \"%s\" is
// damaged: ..." for a GIF or JPEG cut short (see PictureDataWhole) and with
// "Bitmap image is not valid" when it holds no picture this program reads.
QImage LoadPicture(const QString& path);

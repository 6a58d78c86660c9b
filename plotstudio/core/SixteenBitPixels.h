#pragma once
#include "BitmapLayout.h"
#include <QByteArray>
#include <QImage>

// The pixels of a whole 16-bit bitmap (RGB565, X1R5G5B5 or other channel
// masks) as a 32-bit image, each channel widened so that its full scale
// reads 255: pure red in five bits is 255,0,0, not 248,0,0.
QImage SixteenBitPixels(const QByteArray& file, const BitmapLayout& layout);

#pragma once
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QSize>

// The curve of one colour read off a raster, column by column: for each
// column x of the area from the left, the first row y from the top whose
// pixel has the colour gives the value height - y, so the bottom row counts
// 1 and the top row the area's height. A column without such a pixel gives
// no value. A pixel has the colour when its red, green and blue each differ
// from the colour's by at most `tolerance` (0, exactly the colour; alpha is
// ignored), so the shades of an anti-aliased or compressed curve count too.
// The area starts at the image's top-left corner and must lie within it;
// the image must be in a 32-bit format.
QList<int> ColumnHeights(const QImage& image, QSize area, QRgb colour, int tolerance = 0);

// The same curve with each value's column: x the column from the left (the
// leftmost 0), y the height; columns without the colour are left out.
QList<QPoint> ColumnPoints(const QImage& image, QSize area, QRgb colour, int tolerance = 0);

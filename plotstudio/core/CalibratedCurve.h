#pragma once
#include "AxisCalibration.h"
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

// The curve read off a picture in the data's units: each column that holds
// the colour, as its column and height (ColumnPoints), becomes the pair of
// the horizontal axis' value at the column and the vertical axis' value at
// the height. The columns without the colour give no pair, and the others
// keep their own x, so the spacing of the picture stays.
QList<QPointF> CalibratedCurve(const QList<QPoint>& columnPoints, const AxisCalibration& horizontal,
                               const AxisCalibration& vertical);

// Writes the pairs as a CSV file of two named columns, "x" and "y": a header
// row, then one pair a line in the general number form with "." as the
// decimal mark, every line ending in CR LF. The file is replaced; it fails
// with "Cannot create file \"%s\". %s".
void WriteCurveCsv(const QString& path, const QList<QPointF>& points);

/*
 * Turns the column points of a scan into pairs of axis values and writes such pairs as CSV, the
 * two last steps of a calibrated digitize. Numbers are written with "." because the comma parts
 * the columns.
 */
#include "CalibratedCurve.h"
#include "ExtendedText.h"
#include "TextFileWriter.h"

QList<QPointF> CalibratedCurve(const QList<QPoint>& columnPoints, const AxisCalibration& horizontal,
                               const AxisCalibration& vertical)
{
    QList<QPointF> curve;
    curve.reserve(columnPoints.size());
    for (const QPoint& p : columnPoints)
        curve.append(QPointF(horizontal.valueAt(p.x()), vertical.valueAt(p.y())));
    return curve;
}

void WriteCurveCsv(const QString& path, const QList<QPointF>& points)
{
    TextFileWriter writer(path);
    writer.writeLine(u"x,y");
    for (const QPointF& p : points)
        writer.writeLine(ExtendedToText(p.x(), QLatin1Char('.')) + u',' + ExtendedToText(p.y(), QLatin1Char('.')));
    writer.commit();
}
